// The Crastin grades of zDefinePBTsP35: records and counts (no separator),
// references and versions, the resistivities, the values by colour, the
// expansion and density from it, the modulus and strength against
// temperature, SK605's stress-strain series, the flexural fatigue and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long SK603 = 2186, SK605 = 2187, SK608 = 9803;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, E = P::ELASTIC_MODULUS,
              UTS = P::ULTIMATE_TENSILE_STRENGTH;

const PBTs& run() { return classRun(35, 3); }

// clang-format off
const Record RECORDS[] = {
    {SK603, "Crastin SK603", 0, 498.15, 20, 15, 11},
    {SK605, "Crastin SK605", 0, 498.15, 30, 25, 9},
    {SK608, "Crastin SK608", 0, 498.15, 45, 12, 9},
};
// clang-format on

// Three glass grades, no separator; single values at phase level stored
// with 8 decimals, the elongations at orientation level with 6.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {SK603, SK605, SK608}) EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_NE(std::string::npos, str(run().byId(SK605).getOtherNames()).find("PBT-GF30"));
  EXPECT_NE(std::string::npos, str(run().byId(SK608).getOtherNames()).find("PBT-GF45"));
  EXPECT_EQ(0u, str(run().byId(SK603).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.75"))));
  EXPECT_EQ(0u, str(run().byId(SK608).getMaterialNote()).find("Vicat softening temperature (50 N)"));
  EXPECT_EQ("1.25000000E+02", str(run().at(SK603, P::YIELD_STRENGTH, 0).getEquation(0)));
  EXPECT_EQ("3.200000E+00", str(run().at(SK603, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
}

// SK603 cites the design guide but for its surface resistivity (the data
// sheet), expansion and density (the resin guide); SK605 and SK608 the
// data sheet but for their conductivity and volume pair (and SK605's
// curves, SK608's surface resistivity: the design guide).  The dielectric
// lines cite the electrical-tests report; the surface resistivity alone
// carries "992".
TEST(PBTsP35_CrastinSK603ToCrastinSK608, ReferencesAndVersions) {
  std::vector<P31Line::PropertyReference> sk603 = {
      {DK, electricalReport()}, {DF, electricalReport()}, {SR, dupontBrochure()}};
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) sk603.push_back({p, crastinGuide()});
  std::vector<P31Line::PropertyReference> sk608 = {{DK, electricalReport()},
                                                   {DF, electricalReport()},
                                                   {P::THERMAL_CONDUCTIVITY, designGuide()},
                                                   {RES, designGuide()},
                                                   {COND, designGuide()}};
  std::vector<P31Line::PropertyReference> sk605 = sk608;
  for (int p : {E, UTS, SS, (int)P::FATIGUE_S_N_CURVE}) sk605.push_back({p, designGuide()});
  sk608.push_back({SR, designGuide()});
  P31Line::expectReferencesByProperty(run(), SK603, designGuide(), sk603);
  P31Line::expectReferencesByProperty(run(), SK605, dupontBrochure(), sk605);
  P31Line::expectReferencesByProperty(run(), SK608, dupontBrochure(), sk608);
  for (long uid : {SK603, SK605, SK608}) P23Line::expectVersions(run(), uid);
}

// Surface resistivities: SK603's 1e15 ohm with the plain standard, SK605's
// 1e15 a minimum value under the solid phase (the resistivity's label
// alone), SK608's 1e14 a minimum to IEC 60093; the volume pairs of NC010,
// 1e13, 1e14 and 1e13 ohm-m, minimum and maximum values.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, Resistivities) {
  const std::string minimum =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC"));
  struct Row {
    long uid;
    double surface, volume;
    std::string phase, note;
  };
  for (const Row& r :
       {Row{SK603, 1e15, 1e13, "NC010", "IEC(60093)IEC"},
        Row{SK605, 1e15, 1e14, str(PhaseOrientationNames::SOLID_PHASE), str(ConstantsForEstimatedFrom::MINIMUM_VALUE)},
        Row{SK608, 1e14, 1e13, "NC010", minimum}}) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.phase, run().phaseLabel(r.uid, SR, 0));
    EXPECT_EQ(r.note, str(run().at(r.uid, SR, 0).note));
    EXPECT_NEAR(r.surface, run().value(r.uid, SR, 0, -1, 293.15), 1e-6 * r.surface);
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
    EXPECT_EQ("NC010", run().phaseLabel(r.uid, RES, 0));
    EXPECT_EQ(minimum, str(run().at(r.uid, RES, 0).note));
  }
}

// SK603 and SK605 by colour, NC010 and BK851; SK608's tensile, flexural
// and conductivity values for the black BK509 alone, at phase 0.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, ValuesByColour) {
  expectColourValues(run(), SK603,
                     {{P::YIELD_STRENGTH, "BK851", 125, 113},
                      {P::PERCENT_ELONGATION, "BK851", 3.2, 3},
                      {P::FLEXURAL_STRENGTH, "BK851", 180, 175},
                      {P::FLEXURAL_MODULUS, "", 6.2, 0},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0027, 0}});
  expectColourValues(run(), SK605,
                     {{P::PERCENT_ELONGATION, "BK851", 2.7, 2.5},
                      {P::FLEXURAL_MODULUS, "", 9, 0},
                      {P::FLEXURAL_STRENGTH, "BK851", 200, 200},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0028, 0}});
  struct Row {
    int p, o;
    double value;
  };
  for (const Row& r :
       {Row{UTS, -1, 140}, Row{P::PERCENT_ELONGATION, 0, 2}, Row{E, -1, 14.2}, Row{P::FLEXURAL_MODULUS, -1, 13.3},
        Row{P::FLEXURAL_STRENGTH, -1, 210}, Row{P::THERMAL_CONDUCTIVITY, -1, 0.0032}}) {
    EXPECT_EQ("BK509", run().phaseLabel(SK608, r.p, 0)) << r.p;
    EXPECT_TRUE(run().at(SK608, r.p, 0, r.o).isSinglePointData()) << r.p;
    EXPECT_NEAR(r.value, run().value(SK608, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
    EXPECT_EQ(nullptr, run().find(SK608, r.p, 1, r.o)) << r.p;
  }
  EXPECT_EQ("ASTM(C177)ASTM", str(run().at(SK608, P::THERMAL_CONDUCTIVITY, 0).note));
}

// One mean coefficient per direction, the weighted average (parallel + 2
// transverse) / 3: SK603 4e-5, 1e-4 and 8e-5 1/K in the resin guide's
// layout (its dL/L 0.0014064, 0.003516 and 0.0028128 at 328.16 K), SK605
// 3e-5, 9e-5 and 7e-5 and SK608 2e-5, 8e-5 and 6e-5 in the data sheet's
// (SK605's CTE in the flow labelled as dry as moulded); the densities
// 1.45, 1.53 and 1.66 g/cm3 at 293 K along it within 2.1e-8, 1.437833,
// 1.518758 and 1.649538 at 328.16 K.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, ExpansionAndDensity) {
  P31Line::expectConstantExpansion(run(), {SK603, 4e-5, 1e-4, 8e-5, 8e-5}, 293, 328.16);
  P31Line::expectSheetExpansion(run(), SK605, {3e-5, 9e-5, 7e-5}, true);
  P31Line::expectSheetExpansion(run(), SK608, {2e-5, 8e-5, 6e-5}, false);
  EXPECT_NEAR(0.0014064, run().value(SK603, P::DL_L, 0, 0, 328.16), 1e-10);
  EXPECT_NEAR(0.0028128, run().value(SK603, P::DL_L, 0, 2, 328.16), 1e-10);
  struct Row {
    long uid;
    double rho, at328;
    std::string label;
  };
  for (const Row& r : {Row{SK603, 1.45, 1.437833, "NC010"}, Row{SK605, 1.53, 1.518758, "DAM, NC010"},
                       Row{SK608, 1.66, 1.649538, "DAM, NC010"}}) {
    P31Line::expectDensityAlongWeightedMte(run(), r.uid, r.rho, 2.1e-8, r.label);
    EXPECT_NEAR(r.at328, run().value(r.uid, P::DENSITY, 0, 0, 328.16), 1e-6) << r.uid;
  }
}

// Modulus and strength from 233 to 433.16 K, their segments meeting: SK603
// 9.55071 to 2.24503 GPa (6.13697 at 315 K, 3.77147 at 341 K) and 158.64
// to 38.66 MPa (118.400 at 293 K, 67.1705 at 339 K); SK605 13.01 to 3.318
// GPa (7.68796 at 325 K, 5.38201 at 342 K) and 203.2 to 51.40 MPa (112.892
// at 315 K).
TEST(PBTsP35_CrastinSK603ToCrastinSK608, ModulusAndStrength) {
  P31Line::expectIso527Curves(run(), SK603, {{E, 3, 9.55071, 2.24503, 1e-4}, {UTS, 3, 158.64, 38.66, 1e-3}});
  P31Line::expectIso527Curves(run(), SK605, {{E, 3, 13.01, 3.318, 1e-4}, {UTS, 2, 203.2, 51.40, 1e-3}});
  P31Line::expectCurveValues(run(),
                             {{SK603, E, 315, 6.13697},
                              {SK603, E, 341, 3.77147},
                              {SK603, UTS, 293, 118.400},
                              {SK603, UTS, 339, 67.1705},
                              {SK605, E, 325, 7.68796},
                              {SK605, E, 342, 5.38201},
                              {SK605, UTS, 315, 112.892}},
                             1e-5);
}

// SK605's ten curves at 5 mm/min (no 140 C): to fracture up to 23 C, ending
// at 0.0218, 0.0226, 0.0244 and 0.0251, the others stopped at 3.5 %; the
// 40 C curve in two pieces meeting at 89.1192 MPa at 0.014.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, Sk605StressStrainSeries) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  const double ends[] = {0.0218, 0.0226, 0.0244, 0.0251, 0.035, 0.035, 0.035, 0.035, 0.035, 0.035};
  expectStressStrainAtSpeed(run(), SK605, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
                            celsius);
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(SK605, SS, 0, o);
    const std::string stop = str(o < 4 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                       : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                      label = run().orientationLabel(SK605, SS, 0, o);
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
    EXPECT_NE(std::string::npos, str(d.note).find(stop));
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(o == 4 ? 2 : 1, d.getNumOfEqu());
  }
  const BlockOfData& split = run().at(SK605, SS, 0, 4);
  EXPECT_EQ(0.014, split.getTemperature(1));
  EXPECT_NEAR(89.1192, DataChecker::value(split, SS, 0.014 - 1e-12), 1e-3);
  EXPECT_NEAR(89.1192, DataChecker::value(split, SS, 0.014 + 1e-12), 1e-3);
}

// Flexural fatigue: SK603 71.4535 to 42.8862 MPa from 5000 to 1e7 cycles,
// SK605 103.202 to 49.1504 MPa from 1000.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, FlexuralFatigue) {
  P31Line::expectFlexuralFatigue(run(), SK603, 5000, 71.4535, 1e7, 42.8862);
  P31Line::expectFlexuralFatigue(run(), SK605, 1000, 103.202, 1e7, 49.1504);
  EXPECT_EQ(nullptr, run().find(SK608, P::FATIGUE_S_N_CURVE, 0, 0));
}

// Permittivity 4.2, 4.4 and 4.1 at 50 Hz, 3.6, 3.8 and 3.9 at 1 MHz;
// dissipation 0.0022044, 0.0026111 and 0.0051064 at 50 Hz, 0.019, 0.018
// and 0.013 at 1 MHz.
TEST(PBTsP35_CrastinSK603ToCrastinSK608, DielectricLines) {
  P31Line::expectDamDielectrics(run(), SK603, 4.2, 3.6, 0.0022044, 0.019);
  P31Line::expectDamDielectrics(run(), SK605, 4.4, 3.8, 0.0026111, 0.018);
  P31Line::expectDamDielectrics(run(), SK608, 4.1, 3.9, 0.0051064, 0.013);
}

}  // namespace
