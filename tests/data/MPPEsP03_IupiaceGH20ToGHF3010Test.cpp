// Iupiace GH20, GH30 and GHF3010 (zDefineMPPEsP03): records, the separator
// and counts, versions and references; the properties guide's values, the
// resistivity pairs and the expansion groups with the densities along
// them; GH30's data sheet curves: flexural strength and modulus over
// temperature, the flexural fatigue, the bending creep at 23 and 100 C and
// the creep strength with its two Larson-Miller master curves.
#include <gtest/gtest.h>

#include <string>

#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long GH20 = 12079, GH30 = 3340, GHF3010 = 12086;
constexpr int CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(3, 4); }

// clang-format off
const Record RECORDS[] = {
    {GH20,    "Iupiace GH20",    0, 0, 20, 10, 8},
    {GH30,    "Iupiace GH30",    0, 0, 30, 31, 6},
    {-1,      "-----",           0, 0, 0,  0,  0},
    {GHF3010, "Iupiace GHF3010", 0, 0, 10, 10, 8},
};
// clang-format on

// Three grades and a separator; the glass fibre grades noted on their
// breakdown strength, GHF3010 not.
TEST(MPPEsP03_IupiaceGH20ToGHF3010, AppendsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {GH20, GH30, GHF3010}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(uid != GHF3010, str(m.getMaterialNote()).find("kV/mm") != std::string::npos) << uid;
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% ";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
  }
}

// The properties guide's values and the resistivity pairs, a tensile
// strength in place of the yield strength; GH30 gives its flexural values
// as curves only.
TEST(MPPEsP03_IupiaceGH20ToGHF3010, GuideValuesAndResistivities) {
  const struct {
    long uid;
    double surface, e, uts, el, fs, fm, volume;
  } VALUES[] = {
      {GH20, 6e15, 6.6, 89, 1.5, 154, 6.4, 3e14},
      {GH30, 6e15, 8.9, 103, 1.3, 0, 0, 3e14},
      {GHF3010, 2e15, 9, 90, 1.8, 140, 9, 2e14},
  };
  for (const auto& v : VALUES) {
    expectGuideValues(run(), {v.uid, v.surface, v.e, 0, v.el, v.fs, v.fm});
    EXPECT_EQ(v.uts, valueAt(run().at(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(nullptr, run().find(v.uid, P::YIELD_STRENGTH, 0)) << v.uid;
    expectResistivityPair(run(), v.uid, v.volume);
    EXPECT_EQ(v.fs == 0, !run().at(v.uid, P::FLEXURAL_STRENGTH, 0).isSinglePointData()) << v.uid;
  }
  EXPECT_NEAR(1 / 3e14, run().value(GH20, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
}

// The expansion groups and densities (1.22, 1.31 and 1.37 g/cm3 at
// 293 K); GH30 and GHF3010 share their expansion but not their density.
TEST(MPPEsP03_IupiaceGH20ToGHF3010, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{GH20, 1.22}, {GH30, 1.31}, {GHF3010, 1.37}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(GH30, p, 0, o).getEquation(0)), str(run().at(GHF3010, p, 0, o).getEquation(0)));
    }
  }
  EXPECT_NE(str(run().at(GH30, P::DENSITY, 0).getEquation(0)), str(run().at(GHF3010, P::DENSITY, 0).getEquation(0)));
}

// GH30's flexural strength and modulus over 243 to 353.16 K at phase level
// from the data sheet, about 170 MPa and 8.4 GPa at room temperature and
// lower at 80 C; its fatigue in two pieces meeting at 1513561 cycles.
TEST(MPPEsP03_IupiaceGH20ToGHF3010, FlexuralAndFatigueCurvesOfGH30) {
  for (int p : {P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    const BlockOfData& d = run().at(GH30, p, 0);
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference())) << p;
    EXPECT_GT(run().value(GH30, p, 0, -1, 296), run().value(GH30, p, 0, -1, 353)) << p;
  }
  EXPECT_NEAR(170, run().value(GH30, P::FLEXURAL_STRENGTH, 0, -1, 296), 10);
  EXPECT_NEAR(8.4, run().value(GH30, P::FLEXURAL_MODULUS, 0, -1, 296), 0.1);
  expectSheetFatigue(run(), GH30, {200000, 1513561, 20000000});
}

// The bending creep in total strain at 23 C (phase 0) and 100 C (phase 1)
// after 10 to 1000 h.
TEST(MPPEsP03_IupiaceGH20ToGHF3010, BendingCreepOfGH30) {
  expectBendingCreep(run(), GH30,
                     {{0, 23, {0.0041, 0.00413, 0.00422, 0.0043, 0.00445}, {0.0015, 0.0015, 0.0016, 0.0017, 0.0019}},
                      {1, 100, {0.0053, 0.006, 0.0073, 0.00833, 0.00913}, {0.002, 0.0022, 0.00238, 0.0026, 0.003}}});
}

// The creep strength by total strain (phases 0.2 to 0.8 %) at 100 C
// (orientation 0), at 23 C for 0.2 and 0.4 % (orientation 1) and their
// master curves (orientation 2, C = 10 and 14, 296 to 374 K).
TEST(MPPEsP03_IupiaceGH20ToGHF3010, CreepStrengthOfGH30) {
  expectCreepStrength(run(), GH30,
                      {{0, 0, 0.2, 100, 10},
                       {1, 0, 0.4, 100, 10},
                       {2, 0, 0.6, 100, 30},
                       {3, 0, 0.8, 100, 300},
                       {0, 1, 0.2, 23, 10},
                       {1, 1, 0.4, 23, 10}},
                      {{0, 10, 296, 374, 10, 3.26, 4.86}, {1, 14, 296, 374, 10, 4.44, 6.35}});
  for (int q : {2, 3}) {
    EXPECT_EQ(nullptr, run().find(GH30, CS, q, 1)) << q;
  }
}

}  // namespace
