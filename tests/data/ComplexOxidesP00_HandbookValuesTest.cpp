// The silver oxides, aluminium oxynitride, the 94 % alumina and the two
// mullites (zDefineComplexOxidesP00) against well-established handbook
// values, and their supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& silverToMullite() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(0, 0), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const AGSNO2 = "CC(AgSnO2)CC";
const char* const ALON = "CC(Al7NO9)CC";
const char* const ALUMINA94 = "CC(Al2O3)CC - 4 CC(SiO2)CC - 2 MgO";
const char* const MULLITE32 = "3 CC(Al2O3)CC - 2 CC(SiO2)CC (mullite)";
const char* const MULLITE25 = "2.5 CC(Al2O3)CC - CC(SiO2)CC (mullite)";

// The handbook value of each row is named in its comment.
const Case CASES[] = {
    {10217, AGSNO2, RHO, 0, -1, 293, 9.9, 0.02},       // silver-tin oxide 88/12 contacts, g/cm3
    {10217, AGSNO2, CP, 0, -1, 298, 0.0597, 0.03},     // 0.25 J/g-K
    {10217, AGSNO2, K, 0, -1, 293, 3.3, 0.1},          // W/cm-K
    {10217, AGSNO2, CTE, 0, -1, 293, 17.5e-6, 0.1},    // /K
    {484, ALON, RHO, 0, -1, 293, 3.69, 0.01},          // aluminium oxynitride
    {484, ALON, MTE, 0, -1, 473, 5.65e-6, 0.08},       // 30 to 200 C
    {485, ALUMINA94, RHO, 0, -1, 293, 3.69, 0.02},     // 94 % alumina
    {485, ALUMINA94, MTE, 0, -1, 1273, 8.1e-6, 0.08},  // 25 to 1000 C
    {485, ALUMINA94, G, 0, -1, 293, 124, 0.1},         // GPa
    {485, ALUMINA94, NU, 0, -1, 293, 0.22, 0.1},       //
    {486, MULLITE32, RHO, 0, -1, 293, 3.16, 0.01},     // 3:2 mullite, theoretical
    {486, MULLITE32, MTE, 0, 0, 1173, 5.0e-6, 0.1},    // 20 to 900 C
    {486, MULLITE32, CP, 0, -1, 298, 0.1826, 0.01},    // 325.4 J/mol-K
    {486, MULLITE32, K, 0, 0, 293, 0.060, 0.1},        // dense, W/cm-K
    {486, MULLITE32, K, 0, 0, 1273, 0.036, 0.15},      // dense, 1000 C
    {486, MULLITE32, DIF, 0, 0, 293, 0.026, 0.1},      // dense, cm2/s
    {486, MULLITE32, E, 0, -1, 293, 205, 0.1},         // 5 % porous, GPa
    {486, MULLITE32, UTS, 0, -1, 293, 200, 0.25},      // dense, flexural, MPa
    {487, MULLITE25, RHO, 0, -1, 293, 3.17, 0.01},     // 2.5:1 mullite
    {487, MULLITE25, E, 0, -1, 293, 225, 0.05},        // Voigt-Reuss-Hill of the crystal
    {487, MULLITE25, G, 0, -1, 293, 88, 0.05},         //
    {487, MULLITE25, B, 0, -1, 293, 173, 0.05},        //
    {487, MULLITE25, NU, 0, -1, 293, 0.28, 0.05},      //
};

}  // namespace

TEST(ComplexOxidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (silverToMullite().expectAgrees(c)) ++checked;
  EXPECT_EQ(23, checked);
}

TEST(ComplexOxidesP00_HandbookValues, SuppliedCurvesHaveTheirSign) {
  silverToMullite().expectNonNegative({RHO, K, DIF, CP, DefinePropNames::HEAT_CAPACITY, E, G, NU, B, UTS, CTE, MTE});
}

// Expansion coefficients and heat capacities rise; densities, moduli and the
// oxide and silver conductivities fall as the materials warm.  The 94 %
// alumina's shear and bulk moduli follow its quoted modulus, which rises
// by 3.5 % between 650 and 1010 K.
TEST(ComplexOxidesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {int(DefinePropNames::HEAT_CAPACITY), CP, CTE, MTE}) silverToMullite().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, E, K, UTS}) silverToMullite().expectTrend(p, -1, 0.002, 1e9);
  for (int p : {G, B}) silverToMullite().expectTrend(p, -1, 0.002, 1e9, {485});
}
