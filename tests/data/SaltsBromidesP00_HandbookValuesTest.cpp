// The first bromide salts against well-established handbook values: heat
// capacities of the solids near room temperature, the melts' densities,
// conductivities, viscosities and surface tensions a little above their
// melting points, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsBromidesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using SaltsBromidesP00::P;

constexpr int CPM = P::HEAT_CAPACITY;
constexpr int SIGMA = P::ELECTRICAL_CONDUCTIVITY;
constexpr int VISC = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int VP = P::VAPOR_PRESSURE;

const HandbookCheck::Family& p00() {
  static const HandbookCheck::Family f = SaltsBromidesP00::handbookFamily(0, 6);
  return f;
}

const Case CASES[] = {
    // AlBr3: 100.6 J/mol-K at 298 K, 125 J/mol-K as a melt; 2.64 g/cm3
    // molten at 380 K.
    {3463, "CC(AlBr3)CC", CPM, 0, -1, 298.15, 100.6 / 4.184, 0.02},
    {3463, "CC(AlBr3)CC", CPM, 1, -1, 500, 125.0 / 4.184, 0.02},
    {3463, "CC(AlBr3)CC", RHO, 1, -1, 380, 2.64, 0.03},
    // AgBr: 52.4 J/mol-K at 298 K; about 1 W/m-K at room temperature;
    // molten at 773 K 5.50 g/cm3, 3.0 S/cm, 2.6 mPa-s and 0.149 N/m.
    {2438, "AgBr", CPM, 0, -1, 298.15, 52.4 / 4.184, 0.02},
    {2438, "AgBr", K, 0, 0, 300, 0.0100, 0.10},
    {2438, "AgBr", RHO, 1, -1, 773, 5.50, 0.02},
    {2438, "AgBr", SIGMA, 1, -1, 773, 300, 0.05},
    {2438, "AgBr", VISC, 1, -1, 773, 2.6e-3, 0.10},
    {2438, "AgBr", ST, 1, -1, 773, 0.149, 0.05},
    // BaBr2 molten at 1150 K: 3.97 g/cm3; 1.4 S/cm at 1200 K.
    {3877, "CC(BaBr2)CC", RHO, 1, -1, 1150, 3.97, 0.02},
    {3877, "CC(BaBr2)CC", SIGMA, 1, -1, 1200, 140, 0.10},
    // BiBr3 molten at 600 K: 4.57 g/cm3.
    {3464, "CC(BiBr3)CC", RHO, 1, -1, 600, 4.57, 0.03},
    // CaBr2 molten at 1050 K: 3.09 g/cm3, 1.6 S/cm at 1073 K.
    {4028, "CC(CaBr2)CC", RHO, 1, -1, 1050, 3.09, 0.03},
    {4028, "CC(CaBr2)CC", SIGMA, 1, -1, 1073, 160, 0.10},
    // CdBr2 molten at 873 K: 4.13 g/cm3, 0.75 S/cm.
    {3485, "CC(CdBr2)CC", RHO, 1, -1, 873, 4.13, 0.02},
    {3485, "CC(CdBr2)CC", SIGMA, 1, -1, 873, 75, 0.10},
};

}  // namespace

TEST(SaltsBromidesP00_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES / sizeof CASES[0]), p00().expectAgreeing(CASES));
}

TEST(SaltsBromidesP00_HandbookValues, SuppliedCurvesArePositive) {
  // dL/L starts from 0 at its reference temperature (within rounding) and
  // rises from there (below).
  p00().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, RES, SIGMA, VISC, ST, VP});
}

// The melts' densities, surface tensions, viscosities and resistivities
// fall with temperature and their expansion rises.
TEST(SaltsBromidesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p00();
  for (int p : {RHO, ST, VISC, RES}) f.expectTrend(p, -1, 0.0, 1e9);
  f.expectTrend(DLL, 1, 0.0, 1e9);
}
