// Yttrium titanate and zirconate, the ytterbium garnet and silicates, and the
// zinc spinels and germanate (zDefineComplexOxidesP18) against
// well-established handbook values of each compound or its class, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& yttriumYtterbiumZinc() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(18, 18), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {9381, "CC(Y2TiO5)CC", RHO, 0, 1, 293, 4.52, 0.02},                // the Pnma titanate
    {17331, "CC(Y2Zr2O7)CC", E, 0, -1, 293.15, 238.0, 0.1},            // dense defect-fluorite zirconate
    {650, "CC(Yb3Al5O12)CC", RHO, 0, -1, 293, 6.62, 0.02},             // a = 11.93 A, Z = 8
    {650, "CC(Yb3Al5O12)CC", MTE, 0, -1, 1273, 7.6e-6, 0.15},          // the aluminium garnets
    {650, "CC(Yb3Al5O12)CC", K, 0, -1, 300, 0.07, 0.25},               // 7 W/m-K
    {651, "CC(Yb2SiO5)CC", K, 0, -1, 293, 0.017, 0.3},                 // 1.7 W/m-K
    {652, "CC(Yb2Si2O7)CC", RHO, 0, -1, 293, 6.15, 0.02},              // beta-Yb2Si2O7
    {652, "CC(Yb2Si2O7)CC", MTE, 0, -1, 1273, 4.2e-6, 0.15},           // 4.1e-6 /K
    {652, "CC(Yb2Si2O7)CC", K, 0, -1, 293, 0.035, 0.25},               // 3.5 W/m-K
    {654, "CC(ZnAl2O4)CC (Gahnite)", RHO, 0, -1, 293, 4.61, 0.01},     // gahnite
    {654, "CC(ZnAl2O4)CC (Gahnite)", MTE, 0, -1, 1273, 7.8e-6, 0.12},  // 20 to 1000 C
    {654, "CC(ZnAl2O4)CC (Gahnite)", HC, 0, -1, 298.15, 30.2, 0.04},   // 126 J/mol-K
    {655, "CC(ZnCr2O4)CC", RHO, 0, -1, 293, 5.37, 0.02},               // a = 8.33 A
    {656, "CC(ZnFe2O4)CC", RHO, 0, -1, 293, 5.32, 0.02},               // franklinite
    {656, "CC(ZnFe2O4)CC", HC, 0, -1, 298.15, 32.0, 0.05},             // 134 J/mol-K
    {657, "CC(ZnGa2O4)CC", RHO, 0, -1, 293, 6.17, 0.01},               // a = 8.34 A
};

}  // namespace

TEST(ComplexOxidesP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(yttriumYtterbiumZinc(), CASES, 16);
}

TEST(ComplexOxidesP18_HandbookValues, SuppliedCurvesHaveTheirSign) {
  yttriumYtterbiumZinc().expectNonNegative({RHO, K, CP, HC, CTE, MTE});
}

// Expansion coefficients rise; densities and conductivities fall.
TEST(ComplexOxidesP18_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CTE, MTE}) yttriumYtterbiumZinc().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K}) yttriumYtterbiumZinc().expectTrend(p, -1, 0.002, 1e9);
}
