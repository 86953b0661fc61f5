// The iron titanates and the gadolinium compounds (zDefineComplexOxidesP07)
// against well-established handbook values of each compound or its class,
// and their supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& ironToGadolinium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(7, 7), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, specific heats in cal/g-K, conductivities in W/cm-K).
const Case CASES[] = {
    {15721, "CC(Fe2TiO4)CC", HC, 0, -1, 298, 34.0, 0.03},                // ulvospinel, 142 J/mol-K
    {541, "CC(Fe2TiO5)CC", HC, 0, -1, 298, 39.4, 0.03},                  // pseudobrookite, 165 J/mol-K
    {541, "CC(Fe2TiO5)CC", K, 0, 0, 293, 0.03, 0.25},                    // dense pseudobrookite, about 3 W/m-K
    {543, "CC(Gd3Al5O12)CC", K, 0, -1, 300, 0.09, 0.25},                 // GdAG crystals
    {2723, "CC(GdCa4O(BO3)3)CC (GdCOB)", CP, 0, -1, 293, 0.1434, 0.03},  // GdCOB, 0.60 J/g-K
    {546, "CC(Gd3Fe5O12)CC (GdIG)", RHO, 0, -1, 293, 7.08, 0.02},        // a = 12.47 A
    {546, "CC(Gd3Fe5O12)CC (GdIG)", MTE, 0, -1, 1273, 11.0e-6, 0.1},     // iron garnets, as YIG
    {547, "CC(Gd3Ga5O12)CC", RHO, 0, -1, 293, 7.09, 0.01},               // GGG
    {547, "CC(Gd3Ga5O12)CC", CTE, 0, -1, 293, 7.8e-6, 0.1},              // GGG, 7.6-8.0e-6 /K
    {547, "CC(Gd3Ga5O12)CC", HC, 0, -1, 298, 92.2, 0.02},                // GGG, 386 J/mol-K
    {547, "CC(Gd3Ga5O12)CC", K, 0, 0, 300, 0.085, 0.15},                 // GGG crystals, 8-9 W/m-K
    {1739, "CC(Gd3Sc2Ga3O12)CC", K, 0, 0, 300, 0.055, 0.25},             // GSGG crystals, 5-6 W/m-K
    {17453, "CC(Gd2Hf2O7)CC", RHO, 0, -1, 293, 8.94, 0.03},              // pyrochlore cell, a = 10.52 A
    {17453, "CC(Gd2Hf2O7)CC", HC, 0, -1, 310, 54.4, 0.03},               // Gd2O3 + 2 HfO2, 228 J/mol-K
    {544, "CC(Gd2SiO5)CC", RHO, 0, -1, 293, 6.75, 0.02},                 // GSO crystals
    {548, "CC(Gd3TaO7)CC", HC, 0, -1, 298, 54.0, 0.04},                  // 1.5 Gd2O3 + 0.5 Ta2O5, 226 J/mol-K
    {549, "CC(Gd2Zr2O7)CC", RHO, 0, -1, 293, 6.93, 0.02},                // pyrochlore cell, a = 10.53 A
    {549, "CC(Gd2Zr2O7)CC", MTE, 0, -1, 1273, 10.5e-6, 0.1},             // the zirconate pyrochlores
    {549, "CC(Gd2Zr2O7)CC", K, 0, 2, 293, 0.016, 0.2},                   // dense Gd2Zr2O7, 1.6 W/m-K
    {545, "CC(Gd2.58Zr1.57O7)CC", K, 0, 0, 293, 0.013, 0.25},            // gadolinia-zirconia fluorites
};

}  // namespace

TEST(ComplexOxidesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (ironToGadolinium().expectAgrees(c)) ++checked;
  EXPECT_EQ(20, checked);
}

TEST(ComplexOxidesP07_HandbookValues, SuppliedCurvesHaveTheirSign) {
  ironToGadolinium().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, E});
}

// Heat capacities and expansion coefficients rise; densities,
// conductivities and diffusivities fall.  The garnet crystals' conductivities
// rise to their peak near 15 K first (checked with the records), and the
// microcracked pseudobrookite's modulus rises as its cracks close.
TEST(ComplexOxidesP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE}) ironToGadolinium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, DIF}) ironToGadolinium().expectTrend(p, -1, 0.002, 1e9);
  ironToGadolinium().expectTrend(K, -1, 0.002, 1e9, {547, 1739});
}
