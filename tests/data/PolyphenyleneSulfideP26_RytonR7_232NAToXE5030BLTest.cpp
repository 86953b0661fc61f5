// The Ryton grades of zDefinePolyphenyleneSulfideP26: R-7-232NA, the
// separator, and the XE grades XE3500BL and XE4500BL (unfilled), XE4050BL
// (glass fibre and mineral) and XE5030BL (30 % glass fibre): records and
// counts, sources and versions, values by test standard, resistivity,
// expansion and density, dielectric values, and the XE4050BL and XE5030BL
// curves over temperature, stress-strain curves and creep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long NA232 = 12858, XE3500 = 12339, XE4050 = 12860, XE4500 = 12859, XE5030 = 12340;
using namespace Ryton::Short;

const Run& run() { return classRun(26, 6); }

// clang-format off
const Record RECORDS[] = {
    {NA232,  "Ryton R-7-232NA", 361.15, 558.15, 0,  9,  12},
    {-1,     "-----",           0,      0,      0,  0,  0},
    {XE3500, "Ryton XE3500BL",  361.15, 553.15, 0,  5,  6},
    {XE4050, "Ryton XE4050BL",  361.15, 558.15, -1, 23, 13},
    {XE4500, "Ryton XE4500BL",  361.15, 558.15, 0,  5,  6},
    {XE5030, "Ryton XE5030BL",  361.15, 553.15, 30, 23, 11},
};
// clang-format on

// The unique IDs not ascending; R-7-232NA rated without a thickness, the
// unfilled grades' notes the breakdown strength alone.
TEST(PolyphenyleneSulfideP26_RytonR7_232NAToXE5030BL, AppendsAGradeASeparatorAndFourXEGrades) {
  expectRecords(run(), RECORDS);
  const std::string rated = str(UserLabels::getULFlammability("V-0", "1.6"));
  EXPECT_EQ(
      str(UserLabels::getULFlammability("V-0")) + ", hardness Rockwell M 101, breakdown strength = DS(13 kV/mm)DS",
      str(run().byId(NA232).getMaterialNote()));
  EXPECT_EQ(rated + ", hardness Rockwell M 74, breakdown strength = DS(20 kV/mm)DS",
            str(run().byId(XE4050).getMaterialNote()));
  EXPECT_EQ(rated + ", breakdown strength = DS(22 kV/mm)DS", str(run().byId(XE5030).getMaterialNote()));
  for (long uid : {XE3500, XE4500}) {
    EXPECT_EQ("unfilled PPS", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("breakdown strength = DS(24 kV/mm)DS", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ("30% glass fiber reinforced PPS", str(run().byId(XE5030).getComposition()));
}

TEST(PolyphenyleneSulfideP26_RytonR7_232NAToXE5030BL, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values: R-7-232NA and the unfilled grades to ISO in phase 0,
// XE3500BL a yield strength and its elongation noted to ASTM D638 (the
// data sheet's own); XE4050BL's flexural values by ASTM, ISO and their
// mean in phases 0 to 2, XE5030BL's by ASTM and ISO; the shear and bulk
// moduli from E and v.
TEST(PolyphenyleneSulfideP26_RytonR7_232NAToXE5030BL, ValuesByTestStandard) {
  // clang-format off
  const Value na232[] = {{E, 0, -1, "ISO 527", 21.5}, {P::POISSONS_RATIO, 0, -1, "solid", 0.34},
                         {UTS, 0, -1, "ISO 527", 150}, {EL, 0, 0, "ISO 527", 1}, {FM, 0, -1, "ISO 178", 20.5},
                         {FS, 0, -1, "ISO 178", 230}, {K, 0, -1, "ASTM E1530", 0.0031}};
  const Value xe3500[] = {{E, 0, -1, "ISO 527", 1.6}, {P::YIELD_STRENGTH, 0, -1, "ISO 527", 40},
                          {FM, 0, -1, "ISO 178", 1.5}, {FS, 0, -1, "ISO 178", 60}, {K, 0, -1, "solid", 0.002}};
  const Value xe4500[] = {{E, 0, -1, "ISO 527", 1.8}, {UTS, 0, -1, "ISO 527", 45}, {EL, 0, 0, "ISO 527", 20},
                          {FM, 0, -1, "ISO 178", 1.8}, {FS, 0, -1, "ISO 178", 80}, {K, 0, -1, "solid", 0.002}};
  const Value xe4050[] = {{P::POISSONS_RATIO, 0, -1, "ISO 527", 0.37}, {FM, 0, -1, "ASTM D790", 10.3},
                          {FM, 1, -1, "ISO 178", 10}, {FS, 0, -1, "ASTM D790", 186}, {FS, 1, -1, "ISO 178", 195},
                          {K, 0, -1, "ASTM E1530", 0.0037}};
  const Value xe5030[] = {{FM, 0, -1, "ASTM D790", 8.96}, {FM, 1, -1, "ISO 178", 9}, {FS, 0, -1, "ASTM D790", 193},
                          {FS, 1, -1, "ISO 178", 200}, {P::POISSONS_RATIO, 0, -1, "solid", 0.38},
                          {K, 0, -1, "solid", 0.0027}};
  // clang-format on
  Ryton::expectValues(run(), NA232, na232);
  Ryton::expectValues(run(), XE3500, xe3500);
  Ryton::expectValues(run(), XE4500, xe4500);
  Ryton::expectValues(run(), XE4050, xe4050);
  Ryton::expectValues(run(), XE5030, xe5030);
  EXPECT_EQ("ASTM(D638)ASTM, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(XE3500, EL, 0, 0).note));
  EXPECT_EQ(80.0, run().value(XE3500, EL, 0, 0, 293.15));
  EXPECT_EQ("ASTM(E1530)ASTM", str(run().at(XE4500, K, 0).note));
  const std::string average = str(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS);
  for (int p : {FM, FS}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(average, run().phaseLabel(XE4050, p, 2));
    EXPECT_EQ(average, str(run().at(XE4050, p, 2).note));
    EXPECT_NEAR((run().value(XE4050, p, 0, -1, 293.15) + run().value(XE4050, p, 1, -1, 293.15)) / 2,
                run().value(XE4050, p, 2, -1, 293.15), 1e-9);
    EXPECT_EQ(nullptr, run().find(XE5030, p, 2));
  }
  const double e = 21.5, v = 0.34;
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(NA232, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(NA232, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  // XE4050BL and XE5030BL: E from G and v near their modulus curves' 11
  // and 10 GPa, and the bulk modulus from the same E.
  const struct {
    long uid;
    double v;
  } xe[] = {{XE4050, 0.37}, {XE5030, 0.38}};
  for (const auto& c : xe) {
    const double g = run().value(c.uid, P::SHEAR_MODULUS, 0, -1, 293.15), ee = 2 * g * (1 + c.v);
    EXPECT_NEAR(run().value(c.uid, E, 0, -1, 296), ee, 0.05) << c.uid;
    EXPECT_NEAR(ee / (3 * (1 - 2 * c.v)), run().value(c.uid, P::BULK_MODULUS, 0, -1, 293.15), 0.02) << c.uid;
  }
  Ryton::expectResistivity(run(), NA232, 1.5e14, 5.2e15);
  Ryton::expectResistivity(run(), XE4050, 1e12, 1e16);
  Ryton::expectResistivity(run(), XE5030, 1e13, 1e16);
  for (long uid : {XE3500, XE4500}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// The expansion: the filled grades by flow direction, the unfilled ones
// of the solid at phase level, dL/L from 0 at 293 K to the mean
// coefficient times the rise, meeting at 361 K, XE3500BL's mean
// coefficient to ASTM E831 and XE4500BL's to ISO 11359-2 with the
// warning; the densities; the dielectric values.
TEST(PolyphenyleneSulfideP26_RytonR7_232NAToXE5030BL, ExpansionDensityAndDielectricValues) {
  Ryton::expectExpansion(run(), NA232, 1.97);
  Ryton::expectExpansion(run(), XE4050, 1.68);
  Ryton::expectExpansion(run(), XE5030, 1.51);
  const double rho[] = {1.20, 1.25}, mte[] = {8e-5, 7.5e-5};
  const long unfilled[] = {XE3500, XE4500};
  for (int i = 0; i < 2; ++i) {
    const long uid = unfilled[i];
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0));
    const BlockOfData& d = run().at(uid, P::DL_L, 0);
    EXPECT_EQ(293.0, d.getRefTemperatureK());
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, -1, 293), 1e-10);
    EXPECT_NEAR(mte[i], run().value(uid, P::MTE, 0, -1, 300), 1e-12);
    for (double t : {223.0, 330.0, 361.0, 400.0, 473.16}) {
      const double a = run().value(uid, P::MTE, 0, -1, t);
      EXPECT_NEAR(a * (t - 293), run().value(uid, P::DL_L, 0, -1, t), 1e-3 * std::fabs(a * (t - 293)) + 1e-9) << t;
      EXPECT_NEAR(rho[i], run().value(uid, P::DENSITY, 0, -1, t) * std::pow(1 + run().value(uid, P::DL_L, 0, -1, t), 3),
                  3e-3)
          << t;
    }
    for (int p : {(int)P::DL_L, (int)P::MTE}) {
      const BlockOfData& b = run().at(uid, p, 0);
      EXPECT_NEAR(DataTest::polynomialValue(b.getEquation(0), 361), DataTest::polynomialValue(b.getEquation(1), 361),
                  1e-8)
          << p;
    }
  }
  const std::string tg = str(ConstantsForPlasticsData::TG_WARNING);
  EXPECT_EQ("limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION) + ", ASTM(E831)ASTM",
            str(run().at(XE3500, P::MTE, 0).note));
  EXPECT_EQ("limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION) + ", ISO(11359-2)ISO, " + tg,
            str(run().at(XE4500, P::MTE, 0).note));
  Ryton::expectSameTexts(run(), XE4050, XE5030, {{P::DL_L, 0, 0}, {P::MTE, 0, 0}});
  Ryton::expectSameTexts(run(), XE3500, XE4500, {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0}});
  Ryton::expectSameTexts(run(), NA232, XE4500, {{P::DISSIPATION_FACTOR, 0, 0}});
  Ryton::expectDielectric(run(), NA232, {4.13, 4.16}, {0.002, 0.004});
  Ryton::expectDielectric(run(), XE3500, {3.1, 3.1}, {0.002, 0.005});
  Ryton::expectDielectric(run(), XE4050, {4.3, 4.2}, {0.003, 0.008});
  Ryton::expectDielectric(run(), XE5030, {3.8, 3.7}, {0.003, 0.009});
}

// XE4050BL and XE5030BL: the modulus, strength and elongation to ISO 527
// from 233 to 473.16 K, segments meeting, XE4050BL's strength read from
// the stress-strain diagrams at orientation level; the stress-strain
// curves from -40 to 200 C each ending at the strength and the
// elongation at break of its temperature; creep at 23 C under 5 and 10
// ksi and at 120 C under 5 and 7.5 ksi, XE4050BL's last ending at 500 h.
TEST(PolyphenyleneSulfideP26_RytonR7_232NAToXE5030BL, XEGradesCurves) {
  const std::string toBreak = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  EXPECT_EQ(toBreak, run().orientationLabel(XE4050, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(XE4050, UTS, 0));
  EXPECT_EQ(nullptr, run().find(XE5030, UTS, 0, 0));
  for (long uid : {XE4050, XE5030}) {
    SCOPED_TRACE(uid);
    const int o = uid == XE4050 ? 0 : -1;
    Ryton::expectCurvesOverTemperature(run(), uid, o);
    Ryton::expectStressStrain(
        run(), uid, {-40, 23, 50, 75, 100, 150, 200},
        [uid, o](double k) { return run().value(uid, UTS, 0, o, std::min(473.16, k)); },
        [uid](double k) { return run().value(uid, EL, 0, 0, std::min(473.16, k)); }, 0.12);
    Ryton::expectCreepModuli(run(), uid, 0, 23, 2);
    Ryton::expectCreepModuli(run(), uid, 1, 120, 2, {5, 7.5});
  }
  EXPECT_EQ(3, run().at(XE5030, P::ENG_STRESS_ENG_STRAIN, 0, 2).getNumOfEqu());
  EXPECT_EQ(500.0, run().at(XE4050, P::CREEP_MODULUS_PLASTICS, 1, 1).getTemperature(1));
  EXPECT_EQ(1000.0, run().at(XE5030, P::CREEP_MODULUS_PLASTICS, 1, 1).getTemperature(1));
  EXPECT_EQ(
      51.7125,
      run().at(XE4050, P::CREEP_MODULUS_PLASTICS, 1, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(10.0, run().value(XE5030, E, 0, -1, 300), 1e-5);
  EXPECT_NEAR(11.0, run().value(XE4050, E, 0, -1, 310), 1e-5);
}

}  // namespace
