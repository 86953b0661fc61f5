// The doped mullites, aluminium borate, titanate and niobate and the barium
// aluminate and hollandite (zDefineComplexOxidesP01) against well-established
// handbook values, and their supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& aluminiumToBarium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(1, 1), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CR_MULLITE = "mullite + 11.5 CC(Cr2O3)CC";
const char* const FE_MULLITE = "mullite + 10.3 CC(Fe2O3)CC";
const char* const BORATE = "9 CC(Al2O3)CC - 2 CC(B2O3)CC (9A2B)";
const char* const AL2TIO5 = "CC(Al2TiO5)CC";
const char* const ALNBO4 = "CC(AlNbO4)CC";
const char* const BAAL2O4 = "CC(BaAl2O4)CC";
const char* const HOLLANDITE = "CC(BaAl2Ti5O14)CC (Hollandite)";

// The handbook value of each row is named in its comment.
const Case CASES[] = {
    {488, CR_MULLITE, MTE, 0, 0, 1173, 5.0e-6, 0.12},                       // mullite, 20 to 900 C
    {489, FE_MULLITE, CTE, 0, 0, 800, 5.3e-6, 0.1},                         // mullite
    {490, BORATE, RHO, 0, -1, 293, 2.93, 0.02},                             // Al18B4O33
    {490, BORATE, MTE, 0, 0, 1273, 4.2e-6, 0.1},                            // 20 to 1000 C
    {491, AL2TIO5, RHO, 0, -1, 293, 3.70, 0.01},                            // theoretical
    {491, AL2TIO5, MTE, 0, 1, 1200, 10.9e-6, 0.05},                         // a-axis, 25 to 1000 C
    {491, AL2TIO5, MTE, 0, 2, 1200, 20.5e-6, 0.05},                         // b-axis
    {491, AL2TIO5, MTE, 0, 3, 1200, -2.7e-6, 0.1},                          // c-axis
    {491, AL2TIO5, K, 0, 0, 293, 0.015, 0.35},                              // microcracked, W/cm-K
    {492, ALNBO4, DefinePropNames::HEAT_CAPACITY, 0, -1, 298, 25.2, 0.05},  // half of Al2O3 + Nb2O5, cal/mol-K
    {492, ALNBO4, K, 0, 0, 293, 0.020, 0.35},                               // W/cm-K
    {9259, BAAL2O4, RHO, 0, -1, 293, 4.0, 0.03},                            // hexagonal
    {494, HOLLANDITE, RHO, 0, -1, 293, 4.3, 0.03},                          // synroc hollandite
    {494, HOLLANDITE, MTE, 0, -1, 1273, 9.0e-6, 0.15},                      //
};

}  // namespace

TEST(ComplexOxidesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (aluminiumToBarium().expectAgrees(c)) ++checked;
  EXPECT_EQ(14, checked);
}

// Aluminium titanate's c-axis contracts: its expansion sets are left out.
TEST(ComplexOxidesP01_HandbookValues, SuppliedCurvesHaveTheirSign) {
  aluminiumToBarium().expectNonNegative({RHO, K, DIF, CP, DefinePropNames::HEAT_CAPACITY});
}

// Expansion coefficients and heat capacities rise, densities and
// diffusivities fall.  The chromia-doped mullite's a-axis follows its quoted
// dL/L, whose slope falls above 800 K, and so does the polycrystal; the
// barium aluminate's specific heat drops with its quoted heat capacity at
// the phase change.
TEST(ComplexOxidesP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {CTE, MTE}) aluminiumToBarium().expectTrend(p, 1, 0.002, 1e9, {488});
  aluminiumToBarium().expectTrend(CP, 1, 0.002, 1e9, {9259});
  for (int p : {RHO, DIF}) aluminiumToBarium().expectTrend(p, -1, 0.002, 1e9);
}
