// The layered ternary carbides against well-established handbook values:
// room temperature and one elevated temperature of the M2AX and M3AX2
// phases, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& ternaries() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const NB2ALC = "CC(Nb2AlC)CC";
const char* const NB2SNC = "CC(Nb2SnC)CC";
const char* const TINBALC = "CC((Ti,Nb)2AlC)CC";
const char* const TI2ALC = "CC(Ti2AlC)CC";
const char* const TI3ALC2 = "CC(Ti3AlC2)CC";
const char* const TI3SIC2 = "CC(Ti3SiC2)CC";
const char* const TI3GEC2 = "CC(Ti3GeC2)CC";

const Case CASES[] = {
    // Nb2AlC: about 23 W/m-K and near 3R per atom (100 J/mol-K) at room
    // temperature, 8.7e-6 /K mean to 900 C.
    {211, NB2ALC, K, 0, 0, 293, 0.23, 0.15},
    {211, NB2ALC, CPM, 0, -1, 293, 94.0 / 4.184, 0.06},
    {211, NB2ALC, MTE, 0, -1, 1173, 8.7e-6, 0.1},
    // Nb2SnC: 8.4 g/cm3, about 17.5 W/m-K at room temperature.
    {212, NB2SNC, RHO, 0, -1, 293, 8.38, 0.02},
    {212, NB2SNC, K, 0, -1, 293, 0.175, 0.15},
    {212, NB2SNC, CPM, 0, -1, 1000, 108.0 / 4.184, 0.06},
    // (Ti,Nb)2AlC: about 5.2 g/cm3, about 20 W/m-K.
    {213, TINBALC, RHO, 0, -1, 293, 5.2, 0.03},
    {213, TINBALC, K, 0, 0, 293, 0.20, 0.2},
    // Ti2AlC: 4.11 g/cm3, 46 W/m-K and 0.36 uohm-m at room temperature,
    // 8.2e-6 /K mean to 1000 C.
    {214, TI2ALC, RHO, 0, -1, 293, 4.11, 0.01},
    {214, TI2ALC, K, 0, 0, 293, 0.46, 0.1},
    {214, TI2ALC, RES, 0, 0, 300, 3.6e-7, 0.15},
    {214, TI2ALC, MTE, 0, -1, 1273, 8.2e-6, 0.1},
    // Ti3AlC2: 4.2 g/cm3, E 297 GPa, G 124 GPa, v 0.2.
    {215, TI3ALC2, E, 0, -1, 300, 297.0, 0.03},
    {215, TI3ALC2, G, 0, -1, 300, 124.0, 0.03},
    {215, TI3ALC2, NU, 0, -1, 300, 0.20, 0.05},
    // Ti3SiC2: 4.52 g/cm3, 9.1e-6 /K mean to 1000 C, 37 W/m-K and about
    // 110 J/mol-K at room temperature, E 340 GPa, G 142 GPa, v 0.2.
    {216, TI3SIC2, RHO, 0, -1, 293, 4.52, 0.01},
    {216, TI3SIC2, MTE, 0, 0, 1273, 9.1e-6, 0.08},
    {216, TI3SIC2, K, 0, -1, 293, 0.37, 0.1},
    {216, TI3SIC2, CPM, 0, -1, 298, 110.0 / 4.184, 0.05},
    {216, TI3SIC2, E, 0, -1, 300, 340.0, 0.03},
    {216, TI3SIC2, G, 0, -1, 300, 142.0, 0.03},
    {216, TI3SIC2, E, 0, -1, 1200, 310.0, 0.05},
    // Ti3GeC2: 5.29 g/cm3, E 340 GPa, G 142 GPa at room temperature.
    {217, TI3GEC2, RHO, 0, -1, 293.15, 5.29, 0.01},
    {217, TI3GEC2, E, 0, -1, 293, 340.0, 0.03},
    {217, TI3GEC2, G, 0, -1, 293, 142.0, 0.03},
};

}  // namespace

TEST(CarbidesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (ternaries().expectAgrees(c)) ++checked;
  EXPECT_EQ(25, checked);
}

TEST(CarbidesP05_HandbookValues, SuppliedCurvesArePositive) {
  ternaries().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, UTS});
}

// Densities and moduli fall with temperature; heat capacities, expansions
// and resistivities rise.  The conductivities are left out: the niobium
// phases' rise, the titanium phases' fall.
TEST(CarbidesP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  ternaries().expectTrend(RHO, -1, 0.0005, 1e9);
  ternaries().expectTrend(CP, 1, 0.002, 1e9);
  ternaries().expectTrend(CPM, 1, 0.002, 1e9);
  ternaries().expectTrend(DLL, 1, 0.001, 1e9);
  ternaries().expectTrend(MTE, 1, 0.002, 1e9);
  ternaries().expectTrend(CTE, 1, 0.002, 1e9);
  ternaries().expectTrend(E, -1, 0.002, 1e9);
  ternaries().expectTrend(G, -1, 0.002, 1e9);
  ternaries().expectTrend(B, -1, 0.002, 1e9);
  ternaries().expectTrend(RES, 1, 0.002, 1e9);
  ternaries().expectTrend(UTS, -1, 0.002, 1e9);
}
