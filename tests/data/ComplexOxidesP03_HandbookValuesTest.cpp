// The calcium compounds (zDefineComplexOxidesP03) against well-established
// handbook values, and their supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& calciumCompounds() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(3, 3), 18, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K).
const Case CASES[] = {
    {6248, "CC(CaSiO3)CC", HC, 0, -1, 298, 20.4, 0.02},         // wollastonite, 85.3 J/mol-K
    {15688, "CC(Ca3SiO5)CC", HC, 0, -1, 298, 41.1, 0.03},       // 171.9 J/mol-K
    {15847, "CC(Ca3Si2O7)CC", HC, 0, -1, 298, 50.4, 0.03},      // rankinite, 210.7 J/mol-K
    {15689, "CC(Ca2Al2SiO7)CC", HC, 0, -1, 298, 49.1, 0.03},    // gehlenite, 205.4 J/mol-K
    {15690, "CC(CaAl2Si2O8)CC", HC, 0, -1, 298, 50.5, 0.03},    // anorthite, 211.4 J/mol-K
    {15841, "CC(Ca3Al2O6)CC", HC, 0, -1, 298, 50.1, 0.03},      // 209.8 J/mol-K
    {15842, "CC(Ca12Al14O33)CC", HC, 0, -1, 298, 259, 0.03},    // mayenite, 1084 J/mol-K
    {502, "CC(Ca3Al2Si3O12)CC", HC, 0, -1, 298, 79.0, 0.02},    // grossular, 330.2 J/mol-K
    {502, "CC(Ca3Al2Si3O12)CC", CP, 0, -1, 298, 0.1753, 0.02},  // 0.733 J/g-K
    {505, "CC(CaZrTi2O7)CC", RHO, 0, -1, 293, 4.44, 0.02},      // zirconolite
    {505, "CC(CaZrTi2O7)CC", MTE, 0, 0, 1273, 10.0e-6, 0.15},   // 20 to 1000 C
};

}  // namespace

TEST(ComplexOxidesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (calciumCompounds().expectAgrees(c)) ++checked;
  EXPECT_EQ(11, checked);
}

TEST(ComplexOxidesP03_HandbookValues, SuppliedCurvesHaveTheirSign) {
  calciumCompounds().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise, densities fall.
TEST(ComplexOxidesP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE}) calciumCompounds().expectTrend(p, 1, 0.002, 1e9);
  calciumCompounds().expectTrend(RHO, -1, 0.002, 1e9);
}
