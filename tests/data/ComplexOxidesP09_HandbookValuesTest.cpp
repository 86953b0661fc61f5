// The lanthanum and lithium complex oxides (zDefineComplexOxidesP09)
// against well-established handbook values of each compound or its class,
// and their supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& lanthanumLithium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(9, 9), 18, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {563, "CC(La3Ga5SiO14)CC", RHO, 0, -1, 293, 5.75, 0.01},   // langasite
    {563, "CC(La3Ga5SiO14)CC", CTE, 0, 1, 293, 5.1e-6, 0.15},  // langasite's a-axis
    {3373, "CC(LaNbO4)CC", HC, 0, -1, 298, 29.0, 0.03},        // the source's, 121 J/mol-K
    {565, "CC(La3TaO7)CC", HC, 0, -1, 298, 55.1, 0.03},        // 1.5 La2O3 + 0.5 Ta2O5, 231 J/mol-K
    {566, "CC(La2Zr2O7)CC", RHO, 0, -1, 293, 6.04, 0.02},      // pyrochlore cell, a = 10.80 A
    {566, "CC(La2Zr2O7)CC", HC, 0, -1, 298, 57.1, 0.03},       // 239 J/mol-K
    {566, "CC(La2Zr2O7)CC", K, 0, 0, 473, 0.016, 0.2},         // dense La2Zr2O7, 1.5-1.8 W/m-K
    {567, "CC(LiAlO2)CC", RHO, 0, -1, 293, 2.615, 0.01},       // gamma-LiAlO2
    {567, "CC(LiAlO2)CC", HC, 0, -1, 298, 16.2, 0.03},         // 67.7 J/mol-K
    {567, "CC(LiAlO2)CC", MTE, 0, -1, 1000, 11.3e-6, 0.15},    // gamma-LiAlO2, 20 to 730 C
    {568, "CC(LiAlSiO4)CC", RHO, 0, -1, 293, 2.66, 0.02},      // alpha eucryptite
    {15924, "CC(LiAlSi2O6)CC", HC, 0, 0, 298, 37.9, 0.02},     // alpha spodumene, 158.4 J/mol-K
    {569, "CC(LiAl5O8)CC", RHO, 0, 0, 293, 3.61, 0.02},        // a = 7.908 A
};

}  // namespace

TEST(ComplexOxidesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (lanthanumLithium().expectAgrees(c)) ++checked;
  EXPECT_EQ(13, checked);
}

TEST(ComplexOxidesP09_HandbookValues, SuppliedCurvesHaveTheirSign) {
  lanthanumLithium().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise; densities,
// conductivities and diffusivities fall.  The niobate's specific heat
// follows its quoted heat capacity, which dips past its phase change near
// 775 K.
TEST(ComplexOxidesP09_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) lanthanumLithium().expectTrend(p, 1, 0.002, 1e9, {3373});
  for (int p : {CTE, MTE}) lanthanumLithium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF}) lanthanumLithium().expectTrend(p, -1, 0.002, 1e9);
}
