// The dysprosium complex oxides and the erbium garnet
// (zDefineComplexOxidesP05) against well-established handbook values of each
// compound or its class, and their supplied curves sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& dysprosiumErbium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(5, 5), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {3251, "CC(Dy2Ce2O7)CC", HC, 0, -1, 298, 57.2, 0.03},       // Dy2O3 + 2 CeO2, 239.5 J/mol-K
    {3251, "CC(Dy2Ce2O7)CC", K, 0, 0, 293, 0.015, 0.25},        // rare-earth cerates, about 1.5 W/m-K
    {528, "CC(Dy2SiO5)CC", MTE, 0, -1, 1273, 7.5e-6, 0.15},     // rare-earth monosilicates, 7-8e-6 /K
    {528, "CC(Dy2SiO5)CC", K, 0, -1, 293, 0.018, 0.3},          // 1.5-2 W/m-K
    {529, "CC(Dy3Al5O12)CC", RHO, 0, -1, 293, 6.20, 0.02},      // DyAG, a = 12.04 A
    {529, "CC(Dy3Al5O12)CC", MTE, 0, -1, 1273, 7.9e-6, 0.1},    // as YAG, 20 to 1000 C
    {529, "CC(Dy3Al5O12)CC", K, 0, -1, 300, 0.06, 0.3},         // DyAG crystals, 5-6 W/m-K
    {530, "CC(Dy3TaO7)CC", HC, 0, -1, 298, 57.9, 0.04},         // 1.5 Dy2O3 + 0.5 Ta2O5, 242 J/mol-K
    {9382, "CC(Dy2TiO5)CC", RHO, 0, 1, 293, 6.95, 0.03},        // orthorhombic Dy2TiO5
    {17329, "CC(Dy2Zr2O7)CC", RHO, 0, -1, 293, 7.2, 0.03},      // defect fluorite, a = 5.22 A
    {17329, "CC(Dy2Zr2O7)CC", MTE, 0, -1, 1273, 10.3e-6, 0.1},  // the zirconate pyrochlores, 10-11e-6 /K
    {533, "CC(Er3Al5O12)CC", RHO, 0, -1, 293, 6.39, 0.02},      // ErAG, a = 11.99 A
    {533, "CC(Er3Al5O12)CC", K, 0, -1, 300, 0.055, 0.3},        // ErAG crystals
};

}  // namespace

TEST(ComplexOxidesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (dysprosiumErbium().expectAgrees(c)) ++checked;
  EXPECT_EQ(13, checked);
}

TEST(ComplexOxidesP05_HandbookValues, SuppliedCurvesHaveTheirSign) {
  dysprosiumErbium().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise; densities,
// conductivities and diffusivities fall.  The zirconate's coefficients and
// the titanate's hexagonal ones follow their quoted dL/L, whose CTE falls
// with temperature (the sources' own).
TEST(ComplexOxidesP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) dysprosiumErbium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {CTE, MTE}) dysprosiumErbium().expectTrend(p, 1, 0.002, 1e9, {17329, 9382});
  for (int p : {RHO, K, DIF}) dysprosiumErbium().expectTrend(p, -1, 0.002, 1e9);
}
