// DuPont's Delrin 900P, 911AL, 1700 and 1700P, the grades of
// zDefineAcetalsP21: records and counts, sources and versions, the single
// values with the elastic constants from the tensile modulus curves, 900P's
// melt values, the expansion several Delrin grades share, 911AL's values
// to ISO and expansion by direction, the tensile and flexural curves noted
// by the base resin's melt flow rate, and 900P's dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;

constexpr long D900P = 18, AL = 18762, D1700 = 19, D1700P = 20, D900 = 17, D100P = 3, D500 = 7;

const Run& run() { return classRun(21, 4); }
const Run& delrin900() { return classRun(20, 2); }
const Run& delrin100P() { return classRun(15, 4); }
const Run& delrin500() { return classRun(17, 1); }

const Record RECORDS[] = {
    {D900P, "Delrin 900P", 0, 451.15, 0, 15, 6},
    {AL, "Delrin 911AL", 0, 451.15, 0, 10, 5},
    {D1700, "Delrin 1700", 0, 448.15, 0, 6, 5},
    {D1700P, "Delrin 1700P", 0, 450.15, 0, 9, 7},
};

// Whether `uid` holds any set of property `p`.
bool holds(long uid, int p) {
  bool found = false;
  DataTest::forEachDataSet(run().byId(uid), [&](int q, int, int, const BlockOfData&) { found = found || q == p; });
  return found;
}

// The remark on moisture that the design guide's flexural and tensile
// modulus notes end with, as Delrin 500's flexural-modulus curve carries it.
const std::string& moisture() {
  static const std::string head = str(UserLabels::getCrossHeadSpeedNote(1.3)) + ", ASTM(D790)ASTM, ",
                           remark = str(delrin500().at(D500, P::FLEXURAL_MODULUS, 0, 0).note).substr(head.size());
  return remark;
}

// Four grades, no separator, their unique IDs out of load order (911AL's
// 18762 between 18 and 19); 900P is Delrin 900's resin, 1700P 1700's;
// 911AL has no material note, the others give the melt flow rate.
TEST(AcetalsP21_Delrin900PTo1700P, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(delrin900().byId(D900).getComposition()), str(run().byId(D900P).getComposition()));
  EXPECT_EQ(str(run().byId(D1700).getComposition()), str(run().byId(D1700P).getComposition()));
  EXPECT_EQ("POM polyoxymethylene POM-S", str(run().byId(AL).getOtherNames()));
  EXPECT_EQ("", str(run().byId(AL).getMaterialNote()));
  const struct {
    long uid;
    const char *flow, *end;
  } notes[] = {{D900P, "= 11 g/10 min, ", "breakdown strength (short time) = DS(32 kV/mm)DS"},
               {D1700, "= 16 g/10 min, ", "= at 1 MHz: Dk = 4.7, Df = 0.011"},
               {D1700P, "= 16 g/10 min, ", "= at 1 MHz: Dk = 3.3, Df = 0.005"}};
  for (const auto& n : notes) {
    SCOPED_TRACE(n.uid);
    const std::string note = str(run().byId(n.uid).getMaterialNote()), end = n.end;
    EXPECT_NE(std::string::npos, note.find(std::string("melt flow rate at 1.05 kg and $$190C$$ ") + n.flow)) << note;
    EXPECT_EQ(note.size() - end.size(), note.rfind(end)) << note;
  }
  EXPECT_EQ(0u, str(run().byId(D900P).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.75")) + ", "));
}

// 900P, 1700 and 1700P: the design guide's under the default version but
// for the design information's melt values and resistivities, the solid
// conductivities (1700's from the design information, the others' from
// the polyester guide), the report's dielectric lines and 1700P's surface
// resistivity ("992").  911AL: the gear brochure's and the data sheet's,
// every set "992".
TEST(AcetalsP21_Delrin900PTo1700P, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF,
                 crastin = ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF,
                 sheet = ReferencesDupont::DUPONT_DATA_SHEET, gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF;
  const std::vector<Delrin::SourceRule> electrical = {{P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                                                      {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948}};
  std::vector<Delrin::SourceRule> p900 = {
      {P::THERMAL_CONDUCTIVITY, 0, -2, crastin, v948},
      {P::DENSITY, 1, -2, info, v948},
      {P::SPECIFIC_HEAT, -1, -2, info, v948},
      {P::THERMAL_CONDUCTIVITY, 1, -2, info, v948},
      {P::THERMAL_DIFFUSIVITY, -1, -2, info, v948},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, -1, -2, ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF,
       v948},
      {P::DISSIPATION_FACTOR, -1, -2, ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF, v948}};
  p900.insert(p900.end(), electrical.begin(), electrical.end());
  EXPECT_EQ(21, Delrin::expectSources(run(), D900P, p900, {-1, -1, -2, guide, v948}));
  EXPECT_EQ(15, Delrin::expectSources(run(), AL,
                                      {{P::PERCENT_ELONGATION, 0, 1, sheet, "992"},
                                       {P::DL_L, -1, -2, sheet, "992"},
                                       {P::CTE, -1, -2, sheet, "992"},
                                       {P::MTE, -1, -2, sheet, "992"},
                                       {P::DENSITY, -1, -2, sheet, "992"}},
                                      {-1, -1, -2, gears, "992"}));
  std::vector<Delrin::SourceRule> p1700 = {{P::THERMAL_CONDUCTIVITY, -1, -2, info, v948}};
  p1700.insert(p1700.end(), electrical.begin(), electrical.end());
  EXPECT_EQ(11, Delrin::expectSources(run(), D1700, p1700, {-1, -1, -2, guide, v948}));
  std::vector<Delrin::SourceRule> p1700P = {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, guide, "992"},
                                            {P::THERMAL_CONDUCTIVITY, -1, -2, crastin, v948}};
  p1700P.insert(p1700P.end(), electrical.begin(), electrical.end());
  EXPECT_EQ(16, Delrin::expectSources(run(), D1700P, p1700P, {-1, -1, -2, guide, v948}));
}

// The resistivities stored twice at phase level (900P's to IEC 60093
// alone, 1700's and 1700P's at 2 % water); the solid conductivities 0.0033
// W/(cm-K) without a note; Poisson's ratio dry as moulded; 900P's and
// 1700P's shear and bulk moduli from their tensile modulus curves at 293 K
// (3.5213 and 3.4955 GPa) and v = 0.35, K = 3 G; 1700P's surface
// resistivity 1e14 ohm.
TEST(AcetalsP21_Delrin900PTo1700P, SingleValuesAndElasticConstants) {
  const struct {
    long uid;
    const char* test;
  } pairs[] = {{D900P, "IEC(60093)IEC"}, {D1700, "at 2% water, IEC(60093)IEC"}, {D1700P, "at 2% water, IEC(60093)IEC"}};
  for (const auto& r : pairs) {
    SCOPED_TRACE(r.uid);
    PolymerGradesTest::expectResistivityPairOf(run(), r.uid, 1e12, -1);
    EXPECT_EQ(r.test, str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ("", str(run().at(r.uid, P::THERMAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ("dry as molded (DAM)", str(run().at(r.uid, P::POISSONS_RATIO, 0, 0).note));
  }
  Delrin::expectSingles(run(), {{D900P, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.0033},
                                {D1700, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.0033},
                                {D1700P, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.0033},
                                {D900P, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                {D1700, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                {D1700P, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                {D1700P, {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1}, nullptr, 1e14}});
  EXPECT_EQ("IEC(60093)IEC", str(run().at(D1700P, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  const double nu = 0.35;
  for (long uid : {D900P, D1700P}) {
    SCOPED_TRACE(uid);
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, 0, 293),
                 g = run().value(uid, P::SHEAR_MODULUS, 0, -1, 293), k = run().value(uid, P::BULK_MODULUS, 0, -1, 293);
    EXPECT_NEAR(e / (2 * (1 + nu)), g, 1e-5 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 1e-5 * e);
    EXPECT_NEAR(3 * g, k, 1e-8 * k);
  }
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_FALSE(holds(D1700, p)) << p;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::POISSONS_RATIO, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_FALSE(holds(AL, p)) << p;
  }
}

// 900P's melt values over the 10 K above its melting point, the
// diffusivity from them; no other grade of the class holds melt data.
// The expansion several Delrin grades share, as Delrin 900 holds it.
TEST(AcetalsP21_Delrin900PTo1700P, MeltAndBaseExpansion) {
  Delrin::expectMeltValues(run(), D900P, 451.15, 1.16, 0.7409, 0.0015, 4.1713e-4);
  for (long uid : {AL, D1700, D1700P}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
    EXPECT_FALSE(holds(uid, P::SPECIFIC_HEAT)) << uid;
    EXPECT_FALSE(holds(uid, P::THERMAL_DIFFUSIVITY)) << uid;
  }
  for (long uid : {D900P, D1700, D1700P}) {
    Delrin::expectBaseExpansion(run(), uid);
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
      Delrin::expectSameSet(delrin900(), D900, run(), uid, {p, 0, -1});
    }
  }
}

// 911AL's values to ISO at phase level: yield strength and tensile
// modulus under "ISO 527", flexural modulus under "ISO 178", the
// elongations at yield and break under "ISO 178" too though their notes
// name ISO 527; its expansion alike in every direction from 233 to
// 373.15 K, the density 1.42 g/cm3 at 293 K along the weighted average.
TEST(AcetalsP21_Delrin900PTo1700P, Delrin911ALValuesAndExpansion) {
  const int EL = P::PERCENT_ELONGATION;
  Delrin::expectSingles(run(), {{AL, {P::YIELD_STRENGTH, 0, -1}, "ISO 527", 70},
                                {AL, {EL, 0, 0}, "ISO 178", 9},
                                {AL, {EL, 0, 1}, "ISO 178", 22},
                                {AL, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 3.3},
                                {AL, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 3.2}});
  const FXString at[] = {ConstantsForPlasticsData::AT_YIELD, ConstantsForPlasticsData::AT_BREAK};
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(str(at[o]), run().orientationLabel(AL, EL, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + str(at[o]), str(run().at(AL, EL, 0, o).note));
  }
  EXPECT_EQ("ISO(527)ISO", str(run().at(AL, P::YIELD_STRENGTH, 0).note));
  EXPECT_EQ("ISO(178)ISO", str(run().at(AL, P::FLEXURAL_MODULUS, 0).note));
  Delrin::expectAlikeDirections(run(), AL, 233, 373.15, 1.42);
  const FXString named[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string mean = "limited data, ISO(11359-1/-2)ISO, " + str(named[o]) + ", " +
                             str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS());
    EXPECT_EQ(mean, str(run().at(AL, P::MTE, 0, o).note));
    for (int p : {P::DL_L, P::CTE}) {
      EXPECT_EQ(mean + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(run().at(AL, p, 0, o).note))
          << p;
    }
    for (double t : {233.0, 260.0, 330.0, 373.15}) {
      EXPECT_NEAR(run().value(AL, P::MTE, 0, o, t) * (t - 293), run().value(AL, P::DL_L, 0, o, t), 1e-12) << t;
    }
  }
}

// The tensile and flexural curves over temperature: phase by standard,
// orientation by cross-head speed (5 mm/min for the tensile moduli, 1.3
// for the flexural, 5.1 for the strengths and elongations), each note
// naming the base resin's melt flow rate (900P's "900", 1700P's "1700");
// 900P's and 1700P's moduli at 293 K those the elastic constants are made
// from; 1700's flexural modulus at 5.1 mm/min a single value whose note
// does not name it; 1700P's elongation at break the constant 10 %.
TEST(AcetalsP21_Delrin900PTo1700P, TensileAndFlexuralCurves) {
  const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH,
            YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string n5 = str(UserLabels::getCrossHeadSpeedNote(5)), n13 = str(UserLabels::getCrossHeadSpeedNote(1.3)),
                    n51 = str(UserLabels::getCrossHeadSpeedNote(5.1)), brk = str(ConstantsForPlasticsData::AT_BREAK);
  const struct {
    long uid;
    int p;
    const char* mfr;
    double t0, t1;
  } curves[] = {
      {D900P, E, "900", 233, 373.16},     {D900P, FM, "900", 233, 373.16},   {D900P, UTS, "900", 233, 373.16},
      {D900P, YS, "900", 233, 373.16},    {D900P, EL, "900", 233, 296},      {D1700, FM, "1700", 218, 395},
      {D1700, UTS, "1700", 218, 395},     {D1700P, E, "1700", 233, 373.16},  {D1700P, FM, "1700", 233, 373.16},
      {D1700P, UTS, "1700", 233, 373.16}, {D1700P, YS, "1700", 233, 373.16}, {D1700P, EL, "1700", 233, 296}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.p);
    const std::string mfr = std::string(c.mfr) + " melt flow rate";
    const BlockOfData& d = run().at(c.uid, c.p, 0, 0);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(c.t0, d.getTemperature(0));
    EXPECT_EQ(c.t1, d.getTemperature(1));
    std::string phase = "ASTM D638", orientation = str(UserLabels::getCrossHeadSpeedLabel(5.1)), note;
    if (c.p == E) {
      orientation = str(UserLabels::getCrossHeadSpeedLabel(5));
      note = mfr + ", " + n5 + ", ASTM(D638)ASTM, " + moisture();
    } else if (c.p == FM) {
      phase = "ASTM D790";
      orientation = str(UserLabels::getCrossHeadSpeedLabel(1.3));
      note = n13 + ", " + mfr + ", ASTM(D790)ASTM, " + moisture();
    } else if (c.p == EL) {
      phase = "ASTM D638, " + orientation;
      orientation = brk;
      note = n51 + ", " + mfr + ", ASTM(D638)ASTM, " + brk;
    } else {
      note = n51 + ", " + mfr + ", ASTM(D638)ASTM";
    }
    EXPECT_EQ(phase, run().phaseLabel(c.uid, c.p, 0));
    EXPECT_EQ(orientation, run().orientationLabel(c.uid, c.p, 0, 0));
    EXPECT_EQ(note, str(d.note));
  }
  EXPECT_NEAR(3.5213, run().value(D900P, E, 0, 0, 293), 1e-4);
  EXPECT_NEAR(3.4955, run().value(D1700P, E, 0, 0, 293), 1e-4);
  Delrin::expectSingles(run(), {{D1700, {FM, 0, 1}, "ASTM D790", 3.1}});
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)), run().orientationLabel(D1700, FM, 0, 1));
  EXPECT_EQ(n51 + ", ASTM(D790)ASTM, " + moisture(), str(run().at(D1700, FM, 0, 1).note));
  for (double t : {233.0, 260.0, 296.0}) {
    EXPECT_EQ(10.0, run().value(D1700P, EL, 0, 0, t)) << t;
  }
  for (long uid : {D900P, D1700P}) EXPECT_EQ(nullptr, run().find(uid, FM, 0, 1)) << uid;
}

// 900P's dielectric lines dry as moulded at 23 C are Delrin 100P's in every
// argument: the permittivity 3.40 from 100 Hz to 1 MHz, the dissipation
// factor in ln-ln from 0.020 at 1 kHz to 0.0070 at 1 MHz.
TEST(AcetalsP21_Delrin900PTo1700P, DielectricLinesOf900P) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) Delrin::expectSameSet(delrin100P(), D100P, run(), D900P, {p, 0, 0});
  EXPECT_EQ(7, run().at(D900P, DK, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(D900P, DF, 0, 0).getEquationType());
  EXPECT_EQ(TempConversion::convertCtoK(23), run().at(D900P, DK, 0, 0).getRefTemperatureK());
  for (double f : {100.0, 1e4, 1e6}) EXPECT_NEAR(3.40, run().value(D900P, DK, 0, 0, f), 1e-9) << f;
  EXPECT_NEAR(0.020, run().value(D900P, DF, 0, 0, 1000), 2e-4);
  EXPECT_NEAR(0.0070, run().value(D900P, DF, 0, 0, 1e6), 1e-4);
  EXPECT_EQ(1000.0, run().at(D900P, DF, 0, 0).getTemperature(0));
  EXPECT_EQ(100.0, run().at(D900P, DK, 0, 0).getTemperature(0));
}

}  // namespace
