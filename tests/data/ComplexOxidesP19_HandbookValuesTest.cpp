// Zinc orthosilicate and titanate, zircon and zirconium titanate
// (zDefineComplexOxidesP19) against well-established handbook values, and
// the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& zincZirconium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(19, 19), 5, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {659, "CC(Zn2SiO4)CC", RHO, 0, -1, 293, 4.25, 0.01},      // willemite
    {659, "CC(Zn2SiO4)CC", HC, 0, -1, 298.15, 29.5, 0.03},    // 123 J/mol-K
    {9256, "CC(Zn2TiO4)CC", RHO, 0, -1, 293.15, 5.31, 0.02},  // the inverse spinel
    {660, "CC(ZrSiO4)CC", RHO, 0, -1, 293, 4.65, 0.02},       // zircon
    {660, "CC(ZrSiO4)CC", MTE, 0, -1, 1273, 4.6e-6, 0.15},    // 20 to 1000 C
    {660, "CC(ZrSiO4)CC", K, 0, -1, 293, 0.050, 0.2},         // dense zircon, 5 W/m-K
    {660, "CC(ZrSiO4)CC", HC, 0, -1, 298.15, 23.5, 0.03},     // 98.3 J/mol-K
    {9257, "CC(ZrTiO4)CC", MTE, 0, 0, 873, 9.0e-6, 0.15},     // zirconium titanate ceramics
};

}  // namespace

TEST(ComplexOxidesP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(zincZirconium(), CASES, 8);
}

TEST(ComplexOxidesP19_HandbookValues, SuppliedCurvesHaveTheirSign) {
  zincZirconium().expectNonNegative({RHO, K, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise; densities and
// conductivities fall.
TEST(ComplexOxidesP19_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE}) zincZirconium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K}) zincZirconium().expectTrend(p, -1, 0.002, 1e9);
}
