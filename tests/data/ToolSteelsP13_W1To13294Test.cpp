// After a separator the water-hardening steels W1, W2 and W210 and, after
// another, the powder cobalt high-speed steels 1.3241, 1.3253, 1.3292 and
// 1.3294 of zDefineToolSteelsP13: their records and sets, W1's quoted
// curves beside the shared steel curves, W2's stated values, W210's lot
// conductivity and constant-density diffusivity, the powder grades' sets
// with the texts they share, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

// zDefineToolSteelsP10 first, for the shared cobalt high-speed curves.
const ToolSteels& w1To13294() {
  static const ToolSteels s(10, 13, 40, 36);
  return s;
}

constexpr int FIRST = 27;  // the first record of the class in the run
constexpr long M35 = 11647, W1 = 2888, W2 = 11661, W210 = 2983, G3241 = 11717, G3253 = 11713, G3292 = 11716,
               G3294 = 11710;
constexpr double CAL_TO_J = 4.184;

}  // namespace

TEST(ToolSteelsP13, TwoGroupsBehindSeparators) {
  const ToolSteels& r = w1To13294();
  const long ids[] = {-1, W1, W2, W210, -1, G3241, G3253, G3292, G3294};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ids[i], r.record(FIRST + i).getUniqueID()) << i;
  EXPECT_EQ(r.start() + FIRST + 9, r.end());
  for (int i : {0, 4}) EXPECT_EQ(0, DataTest::countDataSets(r.record(FIRST + i)));
  expectSetsByProperty(r.byId(W1), {{P::COMP_TRUE_STRESS_STRAIN, 2, 0}, {P::SHEAR_MODULUS, 1, 0}}, 13, {}, "");
  expectSetsByProperty(r.byId(W2), {{P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::DL_L, 1, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(W210), {{P::DENSITY, 0, 1}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 8, {}, "");
  for (long uid : {G3241, G3253, G3292, G3294}) expectSetsByProperty(r.byId(uid), {{P::MTE, 1, 0}}, 8, {}, "");
}

// W1's quoted group starts at 100 K; W1 and W210 carry the shared steel
// specific heat and elastic constants; W2's resistivity is stored for both
// electrical properties and its expansion group holds together; W1's
// quoted split-bar curve stands above its slow one (it softens a little
// beyond 0.23 strain, the sample heating).
TEST(ToolSteelsP13, WaterHardeningSteels) {
  const ToolSteels& r = w1To13294();
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE}) EXPECT_EQ(100.0, r.at(W1, p, 0).getTemperature(0)) << p;
  for (int p : {P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    FeAlloysTest::expectSameCurve(r.at(W1, p, 0), r.at(W210, p, 0));
  const BlockOfData& cond = r.at(W2, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectTwin(r.at(W2, P::ELECTRICAL_RESISTIVITY, 0), cond, "");
  EXPECT_NEAR(5e6, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 5e3);
  expectExpansionGroup(r, W2, 773.16, 323, 0.002);
  expectSplitBarAboveQuasiStatic(r, W1, 0.26, false);
}

// W210's conductivity was measured on a lot of its own composition; its
// diffusivity is k / (rho cp) with the stated density held constant.
TEST(ToolSteelsP13, W210ConstantDensityDiffusivity) {
  const ToolSteels& r = w1To13294();
  const BlockOfData& k = r.at(W210, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.byId(W210).getComposition()), str(k.getComposition()));
  const double rho = valueAt(r.at(W210, P::DENSITY, 0), P::DENSITY, 293.15);
  for (double T = 293; T <= 973; T += 34) {
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (rho * valueAt(r.at(W210, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J);
    EXPECT_NEAR(expected, valueAt(r.at(W210, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.004 * expected)
        << T;
  }
}

// The powder grades: expansion groups that hold together, the conductivity
// and specific heat of the maker's cobalt grades (M35's texts), each
// diffusivity k / (rho cp) with its own density; 1.3292 repeats all eight
// texts of 1.3241.
TEST(ToolSteelsP13, PowderCobaltGrades) {
  const ToolSteels& r = w1To13294();
  for (long uid : {G3241, G3253, G3292, G3294}) {
    SCOPED_TRACE(uid);
    expectExpansionGroup(r, uid, 873.16, 323, 0.002);
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT})
      ElementTest::expectSameSegments(r.at(M35, p, 0), r.at(uid, p, 0));
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0),
                             r.at(uid, P::DENSITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0), 873.16, 0.002);
  }
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::THERMAL_DIFFUSIVITY, P::ELASTIC_MODULUS})
    FeAlloysTest::expectSameCurve(r.at(G3241, p, 0), r.at(G3292, p, 0));
  EXPECT_FALSE(FeAlloysTest::sameCurve(r.at(G3241, P::MTE, 0), r.at(G3253, P::MTE, 0)));
}

TEST(ToolSteelsP13, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = w1To13294();
  for (int i = FIRST; i < FIRST + 9; ++i) expectSegmentsMeet(r.record(i), 2e-3, {{P::SPECIFIC_HEAT, 0, -1}});
}
