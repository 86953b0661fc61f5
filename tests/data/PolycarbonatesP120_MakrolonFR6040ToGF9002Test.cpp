// Covestro's flame-retardant Makrolon FR6040 and FR6065, a separator and
// the glass-fibre-reinforced Makrolon GF8001 and GF9002
// (zDefinePolycarbonatesP120): counts, identities, notes, single values,
// sources, expansion, dielectric lines, GF9002's melts and isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long FR6040 = 13879, FR6065 = 13880, GF8001 = 13916, GF9002 = 13689;

const Polycarbonates& run() {
  static const Polycarbonates n(120, 120, 4, 5);
  return n;
}

std::string designationOf(long uid) {
  return str(run().byId(uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2));
}

// Two grades, a separator and two glass-filled grades, the last of the
// smallest unique ID; the filled ones hold their filler content, the
// others none, and none a glass transition.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, AppendsFourGradesAroundASeparator) {
  // clang-format off
  expectRecordCounts(run(), {{FR6040, 10, 10},
                             {FR6065, 10, 6},
                             {-1, 0, 0},
                             {GF8001, 12, 6},
                             {GF9002, 22, 9}});
  // clang-format on
  const Material& separator = run().record(2);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getComposition()).empty());
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  const struct {
    long uid;
    const char* name;
    double filler;
  } grades[] = {{FR6040, "Makrolon FR6040", 0},
                {FR6065, "Makrolon FR6065", 0},
                {GF8001, "Makrolon GF8001", 20},
                {GF9002, "Makrolon GF9002", 10}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.name);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    const std::string composition = str(m.getComposition()), others = str(m.getOtherNames());
    EXPECT_EQ(g.filler > 0, composition.find(std::to_string((int)g.filler) + "% glass fiber reinforced") == 0);
    EXPECT_EQ(g.filler > 0, others.find(std::to_string((int)g.filler) + "% glass fiber reinforced") == 0);
    EXPECT_EQ(g.uid != GF8001, composition.find("flame retardant") != std::string::npos);
  }
  // The designations read back with their blanks closed up.
  EXPECT_EQ("PC-IFR(40)", designationOf(FR6040));
  EXPECT_EQ("", designationOf(FR6065));
  EXPECT_EQ("PC-GF20", designationOf(GF8001));
  EXPECT_EQ("PC-GF10FR", designationOf(GF9002));
}

// The two FR grades and GF9002 are rated V-0 (GF9002 V-0/V-1 with its
// RTIe entry); GF8001's note gives no rating; the filled grades give their
// breakdown strength.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, Notes) {
  expectRatedNotes(run(), {{FR6040, "V-0", "1.5", "", 0, 135},
                           {FR6065, "V-0", "1.5", "", 0, 138},
                           {GF9002, "V-0/V-1", "1.2/0.75", "0.75 mm", 80, 141}});
  const std::string gf8001 = str(run().byId(GF8001).getMaterialNote());
  EXPECT_EQ(0u, gf8001.find("Vicat softening temperature (50N) = $$144C$$"));
  for (long uid : {GF8001, GF9002}) {
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("DS(36 kV/mm)DS")) << uid;
  }
}

// The sheets' single values, the minimum note of FR6040's elongation at
// break, and the sets each grade lacks.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, SingleValues) {
  // clang-format off
  expectSingleValues(run(), {
      {FR6040, P::ELASTIC_MODULUS, 0, 2.2}, {FR6040, P::YIELD_STRENGTH, 0, 55},
      {FR6040, P::PERCENT_ELONGATION, 0, 50}, {FR6040, P::PERCENT_ELONGATION, 1, 5.6},
      {FR6040, P::FLEXURAL_MODULUS, 0, 2.3}, {FR6040, P::FLEXURAL_STRENGTH, 0, 90},
      {FR6040, P::FLEXURAL_STRENGTH, 1, 70},
      {FR6065, P::ELASTIC_MODULUS, 0, 2.4}, {FR6065, P::YIELD_STRENGTH, 0, 61},
      {FR6065, P::PERCENT_ELONGATION, 0, 80}, {FR6065, P::PERCENT_ELONGATION, 1, 6},
      {FR6065, P::FLEXURAL_MODULUS, 0, 2.5}, {FR6065, P::FLEXURAL_STRENGTH, 0, 98},
      {GF8001, P::ELASTIC_MODULUS, 0, 6.0}, {GF8001, P::ULTIMATE_TENSILE_STRENGTH, 0, 105},
      {GF8001, P::PERCENT_ELONGATION, 0, 3},
      {GF9002, P::ELASTIC_MODULUS, 0, 3.9}, {GF9002, P::YIELD_STRENGTH, 0, 60},
      {GF9002, P::PERCENT_ELONGATION, 0, 10}, {GF9002, P::PERCENT_ELONGATION, 1, 4.5},
      {GF9002, P::FLEXURAL_STRENGTH, 0, 105}, {GF9002, P::FLEXURAL_STRENGTH, 1, 90}});
  // clang-format on
  const struct {
    long uid;
    double surface, volume;
  } electrical[] = {{FR6040, 1e17, 1e16}, {GF8001, 1e16, 1e14}, {GF9002, 1e16, 1e14}};
  for (const auto& e : electrical) {
    EXPECT_EQ(e.surface, valueOf(run(), e.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << e.uid;
    expectResistivityPair(run(), e.uid, 0, e.volume);
  }
  for (long uid : {FR6040, FR6065, GF8001, GF9002}) {
    expectBreakElongationIsMinimum(run(), uid, uid == FR6040);
    EXPECT_FALSE(DataTest::dataSet(run().byId(uid), P::DL_L, 0, -1)) << uid;
  }
  // GF9002's tensile values are at 5 mm/min without the humidity.
  const std::string yield = str(run().at(GF9002, P::YIELD_STRENGTH, 0, 0).getNote());
  EXPECT_EQ(std::string::npos, yield.find("humidity")) << yield;
  EXPECT_EQ(0u, yield.find("5 mm/min")) << yield;
  expectNoSets(run().byId(FR6065), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                    P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  EXPECT_FALSE(DataTest::dataSet(run().byId(FR6065), P::FLEXURAL_STRENGTH, 0, 1));
  expectNoSets(run().byId(GF8001), {P::YIELD_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::APPARENT_VISCOSITY,
                                    P::SPECIFIC_VOLUME});
  EXPECT_FALSE(DataTest::dataSet(run().byId(GF8001), P::PERCENT_ELONGATION, 0, 1));
  expectNoSets(run().byId(GF9002), {P::FLEXURAL_MODULUS, P::ULTIMATE_TENSILE_STRENGTH});
  expectNoSets(run().byId(FR6040), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR,
                                    P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
}

// FR6040, FR6065 and GF9002 cite the data sheet throughout; GF8001 the
// product range but for its surface resistivity, from the data sheet.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, Sources) {
  expectMakrolonSheetSources(run(), FR6040, {FR6040, FR6065, GF9002});
  const std::string sheet = referenceOf(run(), FR6040, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(run(), GF8001, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, range);
  DataTest::forEachDataSet(run().byId(GF8001), [&](int p, int, int r, const BlockOfData& d) {
    const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
    EXPECT_EQ(surface ? sheet : range, str(d.getReference())) << p << ", " << r;
    EXPECT_EQ(surface ? "992" : "944", str(d.getAddEditHistoryVersionStr())) << p << ", " << r;
  });
}

// The expansion triples with their weighted averages and density lines of
// 1.20, 1.34 and 1.27 g/cm3; GF8001 and GF9002 share one weighted average.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, ExpansionAndDensityLines) {
  expectFlowExpansions(run(), FR6040,
                       {{FR6040, 1.2, 6.3e-5, 6.8e-5},
                        {FR6065, 1.2, 7.4e-5, 7.4e-5},
                        {GF8001, 1.34, 3.0e-5, 6.5e-5},
                        {GF9002, 1.27, 4.0e-5, 6.0e-5}});
  for (int p : {(int)P::DL_L, (int)P::MTE}) {
    EXPECT_EQ(str(run().at(GF8001, p, 0, 2).getEquation(0)), str(run().at(GF9002, p, 0, 2).getEquation(0))) << p;
  }
}

// The filled grades' permittivity is flat (3.3 and 3.2), their dissipation
// factor runs from 0.001 at 100 Hz to 0.009 at 1 MHz, at 23 C.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, DielectricLines) {
  expectDataSheetElectrical(run(), {GF8001, 1e14, 3.3, 3.3, 1e-3, 9e-3});
  expectDataSheetElectrical(run(), {GF9002, 1e14, 3.2, 3.2, 1e-3, 9e-3});
  for (long uid : {GF8001, GF9002}) {
    EXPECT_NEAR(296.15, run().at(uid, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK(), 1e-9);
  }
}

// GF9002's melts from 260 to 320 C meet at 1300 1/s at 387.2, 241.5, 146.3
// and 88.8 Pa-s and give 36.5, 27.3, 21.5 and 17.0 at 50000 1/s (the sheet's
// curves give about 1089, 446, 209 and 110 Pa-s at 25 1/s); they thin with
// shear rate and temperature.  The six smoothed isobars from 0.1 to 160 MPa
// give 0.7967 to 0.7688 cm3/g at 293 K.
TEST(PolycarbonatesP120_MakrolonFR6040ToGF9002, MeltsAndIsobars) {
  const double melts[4][3] = {{1088.9, 387.2, 36.5}, {445.9, 241.5, 27.3}, {208.6, 146.3, 21.5}, {109.7, 88.8, 17.0}};
  expectNotelessMeltsThin(run(), GF9002, melts, 3e-3, 533.15, 20);
  const double pressures[] = {0.1, 20, 40, 80, 120, 160}, at293[] = {0.7967, 0.7929, 0.7883, 0.7830, 0.7770, 0.7688};
  std::vector<Isobar> isobars;
  for (int k = 0; k < 6; ++k) {
    isobars.push_back({pressures[k], {}});
    EXPECT_NEAR(at293[k], valueOf(run(), GF9002, P::SPECIFIC_VOLUME, k, -1, 293), 5e-5) << k;
    const BlockOfData& d = run().at(GF9002, P::SPECIFIC_VOLUME, k);
    EXPECT_EQ("data was smoothed", str(d.getNote()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    expectSegmentDegrees(d, {k >= 4 ? 5 : 4, 4, 4});
  }
  expectIsobars(run(), GF9002, isobars, 1e-4);
}

}  // namespace
