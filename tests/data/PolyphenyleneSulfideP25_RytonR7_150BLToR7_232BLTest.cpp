// The glass fibre and mineral filled Ryton grades of
// zDefinePolyphenyleneSulfideP25, R-7-150BL, R-7-190BL, R-7-190NA,
// R-7-220BL and R-7-232BL: records and counts, sources and versions,
// values by test standard, resistivity, expansion and density, dielectric
// values, and R-7-220BL's curves over temperature, stress-strain curves
// and creep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideP20_Support.h"

namespace {

using namespace PolyphenyleneSulfideTest;
using Ryton::Value;

constexpr long BL150 = 12335, BL190 = 12336, NA190 = 12337, BL220 = 12338, BL232 = 12857;
using namespace Ryton::Short;

const Run& run() { return classRun(25, 5); }

// clang-format off
const Record RECORDS[] = {
    {BL150, "Ryton R-7-150BL", 361.15, 553.15, 65, 9,  7},
    {BL190, "Ryton R-7-190BL", 361.15, 553.15, -1, 10, 7},
    {NA190, "Ryton R-7-190NA", 361.15, 553.15, -1, 10, 7},
    {BL220, "Ryton R-7-220BL", 361.15, 553.15, 58, 23, 11},
    {BL232, "Ryton R-7-232BL", 361.15, 558.15, -1, 12, 11},
};
// clang-format on

// The estimated loadings say so in the composition; R-7-232BL melts at
// 285 C and gives its hardness.
TEST(PolyphenyleneSulfideP25_RytonR7_150BLToR7_232BL, AppendsFiveFilledGrades) {
  expectRecords(run(), RECORDS);
  const std::string estimated = str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
                    rated = str(UserLabels::getULFlammability("V-0", "1.6"));
  EXPECT_EQ("65% glass fiber and mineral filled PPS" + estimated, str(run().byId(BL150).getComposition()));
  EXPECT_EQ("35% glass fiber, 23% mineral filled PPS" + estimated, str(run().byId(BL220).getComposition()));
  EXPECT_EQ("glass fiber and mineral filled PPS", str(run().byId(NA190).getComposition()));
  EXPECT_EQ("glass fiber and mineral reinforced PPS", str(run().byId(BL232).getComposition()));
  for (long uid : {BL150, BL190, NA190, BL220}) {
    EXPECT_EQ(rated + ", breakdown strength = DS(18 kV/mm)DS", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(rated + ", hardness Rockwell M 101, breakdown strength = DS(12 kV/mm)DS",
            str(run().byId(BL232).getMaterialNote()));
}

TEST(PolyphenyleneSulfideP25_RytonR7_150BLToR7_232BL, SourcesAndVersions) { Ryton::expectSources(run()); }

// The values: to ISO in phase 0, R-7-220BL's flexural values by ASTM in
// phase 0 and ISO in phase 1; the R-7-190 grades' elongation labelled to
// ISO 527 but noted to ASTM D638 (the data sheet's own); the shear and
// bulk moduli from E and v; the surface resistivity of R-7-220BL and
// R-7-232BL alone.
TEST(PolyphenyleneSulfideP25_RytonR7_150BLToR7_232BL, ValuesByTestStandard) {
  // clang-format off
  const Value bl150[] = {{UTS, 0, -1, "ISO 527", 165}, {EL, 0, 0, "ISO 527", 1.1}, {FM, 0, -1, "ISO 178", 19},
                         {FS, 0, -1, "ISO 178", 255}, {K, 0, -1, "ASTM E1530", 0.0053}};
  const Value bl190[] = {{UTS, 0, -1, "ISO 527", 140}, {FM, 0, -1, "ISO 178", 18}, {FS, 0, -1, "ISO 178", 220},
                         {K, 0, -1, "solid", 0.0064}};
  const Value na190[] = {{UTS, 0, -1, "ISO 527", 150}, {FM, 0, -1, "ISO 178", 18}, {FS, 0, -1, "ISO 178", 230},
                         {K, 0, -1, "ASTM E1530", 0.0064}};
  const Value bl220[] = {{FM, 0, -1, "ASTM D790", 19.3}, {FM, 1, -1, "ISO 178", 19}, {FS, 0, -1, "ASTM D790", 234},
                         {FS, 1, -1, "ISO 178", 240}, {P::POISSONS_RATIO, 0, -1, "ISO 527", 0.35},
                         {P::SHEAR_MODULUS, 0, -1, "solid", 6.3}, {P::BULK_MODULUS, 0, -1, "solid", 18.89},
                         {K, 0, -1, "solid", 0.0051}};
  const Value bl232[] = {{E, 0, -1, "ISO 527", 21.4}, {P::POISSONS_RATIO, 0, -1, "solid", 0.34},
                         {UTS, 0, -1, "ISO 527", 150}, {EL, 0, 0, "ISO 527", 0.9}, {FM, 0, -1, "ISO 178", 20.8},
                         {FS, 0, -1, "ISO 178", 230}};
  // clang-format on
  Ryton::expectValues(run(), BL150, bl150);
  Ryton::expectValues(run(), BL190, bl190);
  Ryton::expectValues(run(), NA190, na190);
  Ryton::expectValues(run(), BL220, bl220);
  Ryton::expectValues(run(), BL232, bl232);
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {BL190, NA190}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, EL, 0)) << uid;
    EXPECT_EQ("ASTM(D638)ASTM, " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
    EXPECT_EQ(1.0, run().value(uid, EL, 0, 0, 293.15)) << uid;
  }
  EXPECT_EQ("ISO(527-1)ISO", str(run().at(BL232, E, 0).note));
  EXPECT_EQ("ISO(527-2)ISO", str(run().at(BL232, UTS, 0).note));
  const double e = 21.4, v = 0.34;
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(BL232, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(BL232, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  // R-7-220BL's G and B give one E with v = 0.35, its modulus curve's 17 GPa.
  const double g = run().value(BL220, P::SHEAR_MODULUS, 0, -1, 293.15),
               b = run().value(BL220, P::BULK_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(2 * g * 1.35, 3 * b * 0.3, 0.01);
  EXPECT_NEAR(run().value(BL220, E, 0, -1, 293.15), 2 * g * 1.35, 0.02);
  Ryton::expectResistivity(run(), BL150, 1e14, 0);
  Ryton::expectResistivity(run(), BL190, 1e14, 0);
  Ryton::expectResistivity(run(), NA190, 1e14, 0);
  Ryton::expectResistivity(run(), BL220, 1e13, 1e16);
  Ryton::expectResistivity(run(), BL232, 1.5e14, 5.2e15);
}

// The expansion: R-7-150BL and R-7-220BL in the flow through the glass
// transition, the R-7-190 grades and R-7-232BL one straight segment with
// its coefficient; R-7-232BL the coefficient in every direction, the
// weighted one the average of the others; the R-7-190 grades sharing
// theirs; the dielectric values.
TEST(PolyphenyleneSulfideP25_RytonR7_150BLToR7_232BL, ExpansionDensityAndDielectricValues) {
  const double rho[] = {1.95, 2.0, 2.0, 1.95, 1.98};
  const long uids[] = {BL150, BL190, NA190, BL220, BL232};
  for (int i = 0; i < 5; ++i) Ryton::expectExpansion(run(), uids[i], rho[i]);
  Ryton::expectLinearInTheFlow(run(), BL190, 1.5e-5);
  std::vector<Ryton::Key> keys = Ryton::expansionAndDielectricKeys();
  keys.resize(keys.size() - 2);
  keys.push_back({P::CTE, 0, 0});
  keys.push_back({P::DISSIPATION_FACTOR, 0, 0});
  Ryton::expectSameTexts(run(), BL190, NA190, keys);
  for (long uid : {BL150, BL220}) {
    EXPECT_EQ(2, run().at(uid, P::DL_L, 0, 0).getNumOfEqu()) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::CTE, 0, 0)) << uid;
  }
  const std::string tg = str(ConstantsForPlasticsData::TG_WARNING);
  EXPECT_EQ(std::string::npos, str(run().at(BL150, P::DL_L, 0, 0).note).find(tg));
  EXPECT_NE(std::string::npos, str(run().at(BL220, P::DL_L, 0, 0).note).find(tg));
  EXPECT_NE(std::string::npos, str(run().at(BL150, P::MTE, 0, 1).note).find("ISO(11359-2)ISO"));
  EXPECT_NE(std::string::npos, str(run().at(BL220, P::MTE, 0, 1).note).find("ASTM(E831)ASTM"));
  for (double t : {223.0, 300.0, 361.0, 420.0, 473.16}) {
    EXPECT_NEAR(1.2e-5, run().value(BL232, P::CTE, 0, 0, t), 1e-15) << t;
    EXPECT_NEAR((run().value(BL232, P::CTE, 0, 0, t) + 2 * run().value(BL232, P::CTE, 0, 1, t)) / 3,
                run().value(BL232, P::CTE, 0, 2, t), 1e-9)
        << t;
  }
  EXPECT_NEAR(2.6e-5, run().value(BL232, P::CTE, 0, 1, 293), 1e-6);
  EXPECT_EQ(0, str(run().at(BL232, P::CTE, 0, 1).note).find("limited data, approximate value, "));
  Ryton::expectDielectric(run(), BL150, {5.1, 5.1}, {0.002, 0.002});
  Ryton::expectDielectric(run(), BL190, {5.2, 5.0}, {0.002, 0.002});
  Ryton::expectDielectric(run(), NA190, {4.9, 4.9}, {0.002, 0.002});
  Ryton::expectDielectric(run(), BL220, {5.0, 4.9}, {0.02, 0.01});
  Ryton::expectDielectric(run(), BL232, {4.24, 4.2}, {0.002, 0.001});
}

// R-7-220BL: modulus, strength and elongation to ISO 527 from 233 to
// 473.16 K, segments meeting; the stress-strain curves from -40 to 200 C,
// each ending at the strength and the elongation at break of its
// temperature; creep at 23 and 120 C under 5 and 10 ksi.
TEST(PolyphenyleneSulfideP25_RytonR7_150BLToR7_232BL, R7_220BLCurves) {
  Ryton::expectCurvesOverTemperature(run(), BL220);
  EXPECT_EQ(5, run().at(BL220, E, 0).getNumOfEqu());
  EXPECT_NEAR(17.0, run().value(BL220, E, 0, -1, 260), 1e-6);
  EXPECT_NEAR(16.0, run().value(BL220, E, 0, -1, 335), 1e-6);
  Ryton::expectStressStrain(
      run(), BL220, {-40, 23, 50, 75, 100, 150, 200},
      [](double k) { return run().value(BL220, UTS, 0, -1, std::min(473.16, k)); },
      [](double k) { return run().value(BL220, EL, 0, 0, std::min(473.16, k)); }, 0.12);
  EXPECT_NEAR(116.0, run().value(BL220, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.00513), 0.1);
  Ryton::expectCreepModuli(run(), BL220, 0, 23, 2);
  Ryton::expectCreepModuli(run(), BL220, 1, 120, 2);
  for (long uid : {BL150, BL190, NA190, BL232}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
}

}  // namespace
