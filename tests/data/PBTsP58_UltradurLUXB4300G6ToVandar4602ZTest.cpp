// The grades of zDefinePBTsP58, Ultradur LUX B 4300 G6 and the Vandar
// grades 2100, 2100UV, 2500 and 4602Z: records and counts, references and
// versions, their tensile and flexural values, the yield strength against
// temperature, the electrical values, the expansion with the density from
// it, the stress-strain curves, the dielectric lines and the texts grades
// share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;

constexpr long LUX = 9856, V2100 = 3352, V2100UV = 13066, V2500 = 13067, V4602Z = 3353, G4 = 9854;
constexpr long VANDARS[] = {V2100, V2100UV, V2500, V4602Z};
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, YS = P::YIELD_STRENGTH,
              EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(58, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {LUX, "Ultradur LUX B 4300 G6", 0, 493.15, 30, 2, 9},
    {-1, "-----", 0, 0, 0, 0, 0},
    {V2100, "Vandar 2100", 333.15, 498.15, 0, 10, 8},
    {V2100UV, "Vandar 2100UV", 333.15, 498.15, 0, 7, 9},
    {V2500, "Vandar 2500", 343.15, 498.15, 0, 10, 6},
    {V4602Z, "Vandar 4602Z", 333.15, 498.15, 0, 16, 8},
};
// clang-format on

// A BASF group and a Celanese one behind a separator each; every grade
// but Vandar 2500 rated UL 94 HB first in its note, the Vandar grades
// non-reinforced of no filler content.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6")), str(run().byId(LUX).getMaterialNote()));
  struct Rating {
    long uid;
    const char* thickness;
  };
  for (const Rating& r : {Rating{V2100, "1.6"}, Rating{V2100UV, "1.6"}, Rating{V4602Z, "0.85"}}) {
    EXPECT_EQ(0u, str(run().byId(r.uid).getMaterialNote())
                      .find(str(UserLabels::getULFlammability("HB", r.thickness)) + ", hardness Rockwell M "))
        << r.uid;
  }
  EXPECT_EQ(std::string::npos, str(run().byId(V2500).getMaterialNote()).find("UL 94"));
  for (long uid : VANDARS) EXPECT_NE(std::string::npos, str(run().byId(uid).getComposition()).find("non-reinforced"));
}

// LUX B 4300 G6 cites the 2013 product range but for its flexural, density,
// volume and dielectric values (the older edition); the Vandar grades the
// data sheet, their surface resistivity the 2013 BASF range, the yield
// curves, 2100's and 4602Z's dielectric lines and 4602Z's volume pair the
// polyester manual, 2100's stress-strain curves the manual at 23 and 60 C
// and its own data sheet at 120 C, 4602Z's all three its own data sheet.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, ReferencesAndVersions) {
  const std::string r13 = P57Line::range2013(), old = P57Line::range(), sheet = P23Line::sheet(),
                    manual = P23Line::manual();
  P31Line::expectReferencesByProperty(run(), LUX, r13,
                                      {{P::FLEXURAL_MODULUS, old},
                                       {P::FLEXURAL_STRENGTH, old},
                                       {P::DENSITY, old},
                                       {RES, old},
                                       {COND, old},
                                       {DK, old},
                                       {DF, old}});
  const std::string own2100 = str(run().at(V2100, SS, 0, 2).getReference()),
                    own4602 = str(run().at(V4602Z, SS, 0, 0).getReference());
  for (const std::string& own : {own2100, own4602}) {
    EXPECT_NE(sheet, own);
    EXPECT_NE(manual, own);
  }
  EXPECT_NE(std::string::npos, own2100.find("Vandar 2100"));
  EXPECT_NE(std::string::npos, own4602.find("Vandar 4602Z"));
  P31Line::expectReferencesByProperty(
      run(), V2100, sheet, {{SR, r13}, {YS, manual}, {SS, manual}, {SS, own2100, 2}, {DK, manual}, {DF, manual}});
  P31Line::expectReferencesByProperty(run(), V2100UV, sheet, {{SR, r13}});
  P31Line::expectReferencesByProperty(run(), V2500, sheet, {});
  P31Line::expectReferencesByProperty(
      run(), V4602Z, sheet,
      {{SR, r13}, {YS, manual}, {RES, manual}, {COND, manual}, {SS, own4602}, {DK, manual}, {DF, manual}});
  for (long uid : {LUX, V2100, V2100UV, V2500, V4602Z}) P23Line::expectVersions(run(), uid);
  for (long uid : VANDARS) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << p; });
  }
}

// The tensile and flexural values: LUX B 4300 G6's of the 2013 range at
// 5 mm/min; the Vandar moduli at 1 mm/min (2100, 4602Z) or at phase level,
// the single yield strengths at 50 mm/min, the elongations at break a
// minimum 50 % (2500's a nominal value, the others' a nominal strain) and
// at yield, all at 50 mm/min.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, TensileAndFlexuralValues) {
  P57Line::expectUltradurTensile(run(), LUX, 10, 145, 3.1);
  struct Grade {
    long uid;
    double e, ys, elYield, fm, fs;
    bool modulusAt1;
    const char* nominal;
  };
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  for (const Grade& g :
       {Grade{LUX, 10, 0, 0, 9.3, 235, false, ""}, Grade{V2100, 1.7, 0, 4, 1.65, 53, true, "nominal strain"},
        Grade{V2100UV, 1.75, 38, 4.4, 1.67, 47, false, "nominal strain"},
        Grade{V2500, 1.45, 35, 5, 1.5, 50, false, "nominal value"},
        Grade{V4602Z, 1.4, 0, 5.5, 1.4, 41, true, "nominal strain"}}) {
    SCOPED_TRACE(g.uid);
    for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, p, 0)) << p;
      EXPECT_EQ("ISO(178)ISO", str(run().at(g.uid, p, 0).note)) << p;
    }
    EXPECT_NEAR(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
    EXPECT_NEAR(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
    if (g.uid == LUX) continue;
    const int o = g.modulusAt1 ? 0 : -1;
    EXPECT_NEAR(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, o, 293.15), 1e-12);
    EXPECT_EQ(g.modulusAt1 ? "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(1)) : "ISO(527)ISO",
              str(run().at(g.uid, P::ELASTIC_MODULUS, 0, o).note));
    if (g.modulusAt1) {
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(g.uid, P::ELASTIC_MODULUS, 0, 0));
    }
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(g.uid, YS, 0, 0));
    EXPECT_EQ(g.ys == 0, !run().at(g.uid, YS, 0, 0).isSinglePointData());
    if (g.ys > 0) {
      EXPECT_NEAR(g.ys, run().value(g.uid, YS, 0, 0, 293.15), 1e-12);
      EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(g.uid, YS, 0, 0).note));
    }
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(g.uid, EL, 0));
    EXPECT_NEAR(50, run().value(g.uid, EL, 0, 0, 293.15), 1e-12);
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " +
                  g.nominal + ", " + speed50 + ", ISO(527)ISO",
              str(run().at(g.uid, EL, 0, 0).note));
    EXPECT_NEAR(g.elYield, run().value(g.uid, EL, 0, 1, 293.15), 1e-12);
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + speed50 + ", ISO(527)ISO",
              str(run().at(g.uid, EL, 0, 1).note));
    EXPECT_EQ(nullptr, run().find(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  }
}

// 2100's and 4602Z's yield strength at 50 mm/min from 233 to 353.16 K,
// three segments meeting within 1e-5 MPa and falling through the glass
// transition: 73.0, 43.7, 30.9 and 19.9 MPa, and 65.5, 33.7, 23.8 and
// 12.6 MPa at the breakpoints.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, YieldStrengthAgainstTemperature) {
  struct Curve {
    long uid;
    double at[4];
  };
  const double xs[] = {233, 296, 311, 353.16};
  for (const Curve& c :
       {Curve{V2100, {72.975, 43.707, 30.937, 19.911}}, Curve{V4602Z, {65.499, 33.678, 23.814, 12.621}}}) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& d = run().at(c.uid, YS, 0, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)), str(d.note));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(xs[i], d.getTemperature(i));
      EXPECT_NEAR(c.at[i], run().value(c.uid, YS, 0, 0, xs[i]), 1e-3) << xs[i];
    }
    for (int i = 1; i < 3; ++i) {
      EXPECT_NEAR(run().value(c.uid, YS, 0, 0, xs[i] - 1e-7), run().value(c.uid, YS, 0, 0, xs[i] + 1e-7), 1e-5);
    }
  }
}

// LUX B 4300 G6's surface resistivity 1e15 ohm to IEC 60093, its volume pair
// 1e14 ohm-m with no note of its own; the Vandar surface resistivities 1e14
// ohm, their volume pairs 1e12 ohm-m to IEC 60093 at phase level, 2100UV's
// to IEC 62631-3-1 at orientation 0; 2500 has no electrical value.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, ElectricalValues) {
  P57Line::expectSurfaceTo60093(run(), LUX, 1e15);
  P57Line::expectPlainResistivityPair(run(), LUX, 1e14);
  for (long uid : {V2100, V2100UV, V4602Z}) P57Line::expectSurfaceTo60093(run(), uid, 1e14);
  for (long uid : {V2100, V4602Z}) {
    expectResistivityValuePair(run(), uid, 1e12, -1);
    EXPECT_EQ("IEC(60093)IEC", str(run().at(uid, RES, 0).note)) << uid;
  }
  expectResistivityValuePair(run(), V2100UV, 1e12, 0);
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(V2100UV, RES, 0, 0));
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(V2100UV, RES, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(V2100UV, RES, 0));
  P23Line::expectNoSetsOf(run(), V2500, {SR, RES, COND, DK, DF, SS});
}

// 2100 and 2100UV give the flow direction alone, 1.3e-4 1/K, and their
// densities from it (1.2301 and 1.2201 g/cm3 at 293 K); 2500 and 4602Z
// all three directions (1.3e-4 and 1.34e-4, 1.2e-4 and 1.14e-4) and the
// density from the weighted average (1.2501 and 1.2500).
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, ExpansionAndDensity) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (long uid : {V2100, V2100UV}) {
    expectConstantDirection(run(), uid, 0, lo, hi, 1.3e-4, true);
    for (int o : {1, 2}) EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, o)) << uid;
  }
  expectDensityFromExpansion(run(), V2100, 1.2301, 0);
  expectDensityFromExpansion(run(), V2100UV, 1.2201, 0);
  expectDataSheetExpansion(run(), V2500, 1.3e-4, 1.34e-4, 1.2501);
  expectDataSheetExpansion(run(), V4602Z, 1.2e-4, 1.14e-4, 1.25);
  P23Line::expectNoSetsOf(run(), LUX, {P::DL_L, P::MTE, P::CTE});
  P23Line::expectSingleDensity(run(), LUX, 1.39, "");
}

// The stress-strain curves to ISO 527 at an unstated speed: 2100's and
// 4602Z's at 23, 60 and 120 C stopped before fracture, 2100UV's at 23 C
// to the yield; two segments for 2100UV and for 4602Z at 23 C.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, StressStrainCurves) {
  const std::string notToBreak = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  P57Line::expectIso527StressStrain(
      run(), V2100,
      {{0, 23, notToBreak, 0.034, 40.39}, {1, 60, notToBreak, 0.22, 20.61}, {2, 120, notToBreak, 0.255, 12.87}});
  P57Line::expectIso527StressStrain(run(), V2100UV,
                                    {{0, 23, str(ConstantsForPlasticsData::TESTED_TO_YIELD), 0.0386, 40.07}});
  P57Line::expectIso527StressStrain(
      run(), V4602Z,
      {{0, 23, notToBreak, 0.055, 32.10}, {1, 60, notToBreak, 0.22, 16.72}, {2, 120, notToBreak, 0.27, 10.63}});
  EXPECT_EQ(2, run().at(V2100UV, SS, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(V4602Z, SS, 0, 0).getNumOfEqu());
  for (int o = 1; o < 3; ++o) EXPECT_EQ(1, run().at(V4602Z, SS, 0, o).getNumOfEqu()) << o;
}

// The dielectric lines at 23 C: LUX B 4300 G6 3.8 to 3.6 and 0.0027 to
// 0.017, 2100 and 2100UV 4.0 to 3.6 and 0.007 to 0.020, 4602Z 4.4 to 3.9
// and 0.0075 to 0.031 from 100 Hz to 1 MHz.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, DielectricLines) {
  expectDielectricAt23C(run(), LUX, 3.8, 3.6, 0.0027, 0.017);
  expectDielectricAt23C(run(), V2100, 4.0, 3.6, 0.007, 0.020);
  expectDielectricAt23C(run(), V2100UV, 4.0, 3.6, 0.007, 0.020);
  expectDielectricAt23C(run(), V4602Z, 4.4, 3.9, 0.0075, 0.031);
}

// 2100 and 2100UV share their dielectric lines and, with 2500, the
// expansion in the flow; LUX B 4300 G6 the permittivity of Ultradur
// B 4406 G4.
TEST(PBTsP58_UltradurLUXB4300G6ToVandar4602Z, SharedTexts) {
  for (int p : {DK, DF}) P57Line::expectSameText(run(), V2100, V2100UV, p, 0);
  for (long uid : {V2100UV, V2500}) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) P57Line::expectSameText(run(), V2100, uid, p, 0);
  }
  EXPECT_EQ(str(run().at(LUX, DK, 0, 0).getEquation(0)), str(classRun(57, 11).at(G4, DK, 0, 0).getEquation(0)));
}

}  // namespace
