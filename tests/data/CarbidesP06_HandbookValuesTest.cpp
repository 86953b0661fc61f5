// The titanium and zirconium layered carbides against well-established
// handbook values: room temperature and one elevated temperature, and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& ternaries() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const TISIAL = "CC(Ti3Si0.5Al0.5C2)CC";
const char* const TI2SNC = "CC(Ti2SnC)CC";
const char* const ZR2PBC = "CC(Zr2PbC)CC";
const char* const ZR2SNC = "CC(Zr2SnC)CC";
const char* const ZR3AL3C5 = "CC(Zr3Al3C5)CC";
const char* const ZR2ALSI = "CC(Zr2[Al(Si)]4C5)CC";
const char* const ZR3ALSI = "CC(Zr3[Al(Si)]4C6)CC";

const Case CASES[] = {
    // Ti3Si0.5Al0.5C2: E about 320 GPa, G about 134 GPa, v 0.2.
    {218, TISIAL, E, 0, -1, 293, 322.0, 0.03},
    {218, TISIAL, G, 0, -1, 293, 134.0, 0.04},
    {218, TISIAL, NU, 0, -1, 293, 0.20, 0.05},
    // Ti2SnC: 6.36 g/cm3; the M2AX phases' coefficients near 8e-6 to
    // 1e-5 /K.
    {219, TI2SNC, RHO, 0, -1, 293, 6.36, 0.02},
    {220, ZR2PBC, RHO, 0, -1, 293, 9.2, 0.03},
    {220, ZR2PBC, MTE, 0, -1, 1000, 8.2e-6, 0.05},
    {221, ZR2SNC, RHO, 0, -1, 293, 7.3, 0.03},
    {221, ZR2SNC, MTE, 0, -1, 1000, 8.3e-6, 0.05},
    // Zr3Al3C5: 5.29 g/cm3, about 15.5 W/m-K and 184 J/mol-K at room
    // temperature, E about 364 GPa.
    {222, ZR3AL3C5, RHO, 0, -1, 293, 5.29, 0.02},
    {222, ZR3AL3C5, K, 0, 0, 293, 0.155, 0.15},
    {222, ZR3AL3C5, CPM, 0, -1, 293, 184.0 / 4.184, 0.05},
    {222, ZR3AL3C5, E, 0, -1, 293, 364.0, 0.04},
    {222, ZR3AL3C5, E, 0, -1, 1273, 340.0, 0.05},
    // The Zr-Al-Si-C phases: near 16.7 J/mol-K per atom at room
    // temperature, E about 375 GPa, 6.5e-6 /K mean to 1000 C.
    {223, ZR2ALSI, CPM, 0, -1, 293, 13 * 16.7 / 4.184, 0.06},
    {223, ZR2ALSI, E, 0, -1, 293, 375.0, 0.04},
    {224, ZR3ALSI, CPM, 0, -1, 293, 15 * 16.7 / 4.184, 0.06},
    {224, ZR3ALSI, E, 0, -1, 293, 380.0, 0.04},
    {224, ZR3ALSI, MTE, 0, -1, 1273, 7.7e-6, 0.1},
};

}  // namespace

TEST(CarbidesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (ternaries().expectAgrees(c)) ++checked;
  EXPECT_EQ(18, checked);
}

TEST(CarbidesP06_HandbookValues, SuppliedCurvesArePositive) {
  ternaries().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, E, G, NU, B});
}

// Densities, moduli, conductivities and diffusivities fall with
// temperature; heat capacities and expansions rise.
TEST(CarbidesP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  ternaries().expectTrend(RHO, -1, 0.0005, 1e9);
  ternaries().expectTrend(CP, 1, 0.002, 1e9);
  ternaries().expectTrend(CPM, 1, 0.002, 1e9);
  ternaries().expectTrend(DLL, 1, 0.001, 1e9);
  ternaries().expectTrend(MTE, 1, 0.002, 1e9);
  ternaries().expectTrend(CTE, 1, 0.002, 1e9);
  ternaries().expectTrend(E, -1, 0.002, 1e9);
  ternaries().expectTrend(G, -1, 0.002, 1e9);
  ternaries().expectTrend(B, -1, 0.002, 1e9);
  ternaries().expectTrend(K, -1, 0.002, 1e9);
  ternaries().expectTrend(DIF, -1, 0.002, 1e9);
}
