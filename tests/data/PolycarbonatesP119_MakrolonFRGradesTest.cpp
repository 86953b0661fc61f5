// Covestro's flame-retardant Makrolon FR grades (zDefinePolycarbonatesP119):
// a separator and FR6002, FR6005, FR6005 HF, FR6005 RE, FR6020 and FR6020
// RE: counts, identities, their notes, the sheets the twins share, the
// single values, expansion and dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long FR6002 = 13678, FR6005 = 13874, FR6005HF = 13875, FR6005RE = 13876, FR6020 = 13877, FR6020RE = 13878;

const Polycarbonates& run() {
  static const Polycarbonates n(119, 119, 6, 7);
  return n;
}

std::string designationOf(const Material& m) {
  return str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2));
}

// A separator, then six grades whose IDs do not follow the load order; the
// separator holds its name and family "C" alone.
TEST(PolycarbonatesP119_MakrolonFRGrades, AppendsASeparatorAndSixGrades) {
  // clang-format off
  expectRecordCounts(run(), {{-1, 0, 0},
                             {FR6002, 2, 8},
                             {FR6005, 10, 9},
                             {FR6005HF, 10, 6},
                             {FR6005RE, 10, 9},
                             {FR6020, 10, 7},
                             {FR6020RE, 10, 6}});
  // clang-format on
  const Material& separator = run().record(0);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getOtherNames()).empty());
  EXPECT_TRUE(str(separator.getComposition()).empty());
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  EXPECT_TRUE(designationOf(separator).empty());
  EXPECT_EQ(0, (int)separator.getGenericPolymerType());
}

// Every grade is a flame-retardant PC of type 45 without glass transition,
// filler or molecular weight, designated PC-FR or, the two FR6020, PC-I
// FR(40); the variants share their grade's names and composition.
TEST(PolycarbonatesP119_MakrolonFRGrades, Identities) {
  const struct {
    long uid;
    const char* name;
    long sameAs;
    bool impact;
  } grades[] = {{FR6002, "Makrolon FR6002", FR6002, false},     {FR6005, "Makrolon FR6005", FR6005, true},
                {FR6005HF, "Makrolon FR6005 HF", FR6005, true}, {FR6005RE, "Makrolon FR6005 RE", FR6005, true},
                {FR6020, "Makrolon FR6020", FR6020, true},      {FR6020RE, "Makrolon FR6020 RE", FR6020, true}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.name);
    const Material& m = run().byId(g.uid);
    const Material& model = run().byId(g.sameAs);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    const std::string composition = str(m.getComposition());
    EXPECT_NE(std::string::npos, composition.find("flame retardant"));
    EXPECT_EQ(g.impact, composition.find("impact modified") != std::string::npos);
    EXPECT_EQ(str(model.getComposition()), composition);
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
    const bool fr6020 = g.sameAs == FR6020;
    // The designation reads back with its blanks closed up.
    EXPECT_EQ(fr6020 ? "PC-IFR(40)" : "PC-FR", designationOf(m));
    EXPECT_EQ(fr6020, composition.find("UV-stabilized") == 0);
  }
  EXPECT_NE(str(run().byId(FR6002).getOtherNames()), str(run().byId(FR6005).getOtherNames()));
}

// All six are rated V-0; FR6005 HF and FR6020 RE carry no RTIe entry;
// FR6002 alone gives its breakdown strength.
TEST(PolycarbonatesP119_MakrolonFRGrades, FlammabilityNotes) {
  expectRatedNotes(run(), {{FR6002, "V-0", "0.75-3", "1.5 mm", 120, 143},
                           {FR6005, "V-0", "1.5-3", "0.75 mm", 115, 142},
                           {FR6005HF, "V-0", "1.5-3", "", 0, 138},
                           {FR6005RE, "V-0", "1.5-3", "0.75 mm", 115, 142},
                           {FR6020, "V-0", "1.5-2", "1.5 mm", 125, 134},
                           {FR6020RE, "V-0", "1.5-2", "", 0, 134}});
  EXPECT_EQ(str(run().byId(FR6005).getMaterialNote()), str(run().byId(FR6005RE).getMaterialNote()));
  for (long uid : {FR6002, FR6005, FR6005HF, FR6005RE, FR6020, FR6020RE}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(uid == FR6002, note.find("breakdown strength (LL(1 mm)LL) = DS(34 kV/mm)DS") != std::string::npos) << uid;
  }
}

// The single values of the sheets, the minimum notes of the elongations at
// break, and the data sets each grade lacks.
TEST(PolycarbonatesP119_MakrolonFRGrades, SingleValues) {
  // clang-format off
  expectSingleValues(run(), {
      {FR6002, P::ELASTIC_MODULUS, 0, 2.35}, {FR6002, P::YIELD_STRENGTH, 0, 64},
      {FR6002, P::PERCENT_ELONGATION, 0, 120}, {FR6002, P::PERCENT_ELONGATION, 1, 6},
      {FR6005, P::ELASTIC_MODULUS, 0, 2.3}, {FR6005, P::YIELD_STRENGTH, 0, 62},
      {FR6005, P::PERCENT_ELONGATION, 0, 50}, {FR6005, P::PERCENT_ELONGATION, 1, 6},
      {FR6005, P::FLEXURAL_MODULUS, 0, 2.4}, {FR6005, P::FLEXURAL_STRENGTH, 0, 90},
      {FR6005HF, P::ELASTIC_MODULUS, 0, 2.31}, {FR6005HF, P::YIELD_STRENGTH, 0, 60},
      {FR6005HF, P::PERCENT_ELONGATION, 0, 100}, {FR6005HF, P::PERCENT_ELONGATION, 1, 5.7},
      {FR6005HF, P::FLEXURAL_MODULUS, 0, 2.32}, {FR6005HF, P::FLEXURAL_STRENGTH, 0, 92},
      {FR6005RE, P::PERCENT_ELONGATION, 0, 135},
      {FR6020, P::ELASTIC_MODULUS, 0, 2.38}, {FR6020, P::YIELD_STRENGTH, 0, 58},
      {FR6020, P::PERCENT_ELONGATION, 0, 100}, {FR6020, P::PERCENT_ELONGATION, 1, 6},
      {FR6020, P::FLEXURAL_MODULUS, 0, 2.43}, {FR6020, P::FLEXURAL_STRENGTH, 0, 90},
      {FR6020, P::FLEXURAL_STRENGTH, 1, 74}});
  // clang-format on
  EXPECT_EQ(1.2, valueOf(run(), FR6002, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(FR6002, P::DENSITY, 0, -1).isSinglePointData());
  EXPECT_EQ(4.2e16, valueOf(run(), FR6002, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : {FR6005, FR6005RE}) {
    EXPECT_EQ(4e17, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectResistivityPair(run(), uid, 0, 9e16);
    EXPECT_EQ("IEC 60093", str(DataTest::orientationLabel(run().byId(uid), P::ELECTRICAL_RESISTIVITY, 0, 0)));
  }
  EXPECT_EQ(str(DataTest::phaseLabel(run().byId(FR6002), P::SURFACE_ELECTRICAL_RESISTIVITY, 0)),
            str(DataTest::orientationLabel(run().byId(FR6002), P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
  for (long uid : {FR6002, FR6005, FR6005HF, FR6005RE, FR6020, FR6020RE}) {
    expectBreakElongationIsMinimum(run(), uid, uid == FR6005 || uid == FR6020 || uid == FR6020RE);
  }
  expectNoSets(run().byId(FR6002), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::DL_L, P::MTE, P::CTE});
  for (long uid : {FR6005HF, FR6020, FR6020RE}) {
    expectNoSets(run().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                   P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  }
  EXPECT_FALSE(DataTest::dataSet(run().byId(FR6020RE), P::FLEXURAL_STRENGTH, 0, 1));
}

// FR6005 RE holds FR6005's sheet but for the elongation at break, FR6020 RE
// FR6020's but for the strength at 3.5 % strain; every set cites the data
// sheet, with the history 944 and the surface resistivities 992.
TEST(PolycarbonatesP119_MakrolonFRGrades, TwinsShareTheirSheets) {
  expectSetsOf(run().byId(FR6005), run().byId(FR6005RE), {{P::PERCENT_ELONGATION, 0}});
  expectSetsOf(run().byId(FR6020), run().byId(FR6020RE));
  EXPECT_TRUE(DataTest::dataSet(run().byId(FR6020), P::FLEXURAL_STRENGTH, 0, 1));
  expectMakrolonSheetSources(run(), FR6002, {FR6002, FR6005, FR6005HF, FR6005RE, FR6020, FR6020RE});
}

// The expansion triples from 293 to 328.16 K with their weighted averages
// and density lines of 1.20 g/cm3; FR6005's of 7.0e-5 1/K in every
// direction.
TEST(PolycarbonatesP119_MakrolonFRGrades, ExpansionAndDensityLines) {
  expectFlowExpansions(run(), FR6005HF,
                       {{FR6005, 1.2, 7e-5, 7e-5},
                        {FR6005HF, 1.2, 6.1e-5, 6.6e-5},
                        {FR6005RE, 1.2, 7e-5, 7e-5},
                        {FR6020, 1.2, 4.9e-5, 5.8e-5},
                        {FR6020RE, 1.2, 4.9e-5, 5.8e-5}});
  const struct {
    long uid;
    double at293, at328;
  } lines[] = {{FR6005, 1.200014, 1.191131}, {FR6005HF, 1.200012, 1.191849}, {FR6020, 1.200009, 1.193033}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l.at293, valueOf(run(), l.uid, P::DENSITY, 0, -1, 293), 5e-7) << l.uid;
    EXPECT_NEAR(l.at328, valueOf(run(), l.uid, P::DENSITY, 0, -1, 328.16), 5e-7) << l.uid;
    for (int p : {(int)P::DL_L, (int)P::MTE}) {
      EXPECT_EQ(293.0, run().at(l.uid, p, 0, 2).getRefTemperatureK()) << p;
    }
    EXPECT_EQ(0.0, run().at(l.uid, P::CTE, 0, 2).getRefTemperatureK());
  }
}

// FR6002's permittivity runs from 3.0 at 100 Hz to 2.9 at 1 MHz, its
// dissipation factor from 0.0008 to 0.0088, at 23 C; its resistivity pair
// holds 1e15 ohm-m.
TEST(PolycarbonatesP119_MakrolonFRGrades, DielectricLines) {
  expectDataSheetElectrical(run(), {FR6002, 1e15, 3.0, 2.9, 8e-4, 8.8e-3});
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run().at(FR6002, p, 0, 0);
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
  }
}

}  // namespace
