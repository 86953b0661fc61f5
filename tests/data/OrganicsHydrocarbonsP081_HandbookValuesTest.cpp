// HFC-134a (zDefineOrganicsHydrocarbonsP081) against well-established
// values: the saturated liquid's density, specific heat, conductivity,
// viscosity and surface tension, the vapour pressure at the normal boiling
// point, 25 C and 60 C, the saturated vapour's and the ideal gas's heat,
// the gas's conductivity and viscosity; the sources' own deviations; and
// every supplied set of sound trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p081::handbook;

constexpr const char* R134A = "CC(C2H2F4)CC (HFC-134a)";
constexpr double MMHG_PER_MPA = 7500.62;

const Case CASES[] = {
    // The saturated liquid: 1.2253 g/cm^3 at 20 C and 1.0529 at 60 C;
    // 1.42 J/(g-K) at 25 C; 0.0811 W/(m-K) at 25 C and 0.066 at 60 C;
    // 0.207 mPa-s at 20 C; 8.05 mN/m at 25 C.
    {3008, R134A, RHO, 2, -1, 293.15, 1.2253, 0.005},
    {3008, R134A, RHO, 2, -1, 333.15, 1.0529, 0.005},
    {3008, R134A, CP, 2, -1, 298.15, 1.425 / 4.184, 0.02},
    {3008, R134A, K, 2, -1, 298.15, 8.11e-4, 0.03},
    {3008, R134A, K, 2, -1, 333.15, 6.6e-4, 0.03},
    {3008, R134A, VIS, 2, -1, 293.15, 2.07e-4, 0.05},
    {3008, R134A, ST, 2, -1, 298.15, 8.05e-3, 0.03},
    // The vapour pressure: one atmosphere at the normal boiling point of
    // 247.08 K, 0.6654 MPa at 25 C and 1.6818 MPa at 60 C.
    {3008, R134A, VP, 2, -1, 247.08, 760, 0.005},
    {3008, R134A, VP, 2, -1, 298.15, 0.6654 * MMHG_PER_MPA, 0.01},
    {3008, R134A, VP, 2, -1, 333.15, 1.6818 * MMHG_PER_MPA, 0.01},
    // The saturated vapour: 0.8972 J/(g-K) at 0 C and 1.1445 at 40 C; the
    // ideal gas 87.0 J/(mol-K) at 25 C.
    {3008, R134A, CP, 4, 16, 273.15, 0.8972 / 4.184, 0.01},
    {3008, R134A, CP, 4, 16, 313.15, 1.1445 / 4.184, 0.01},
    {3008, R134A, HC, 3, -1, 298.15, 87.0 / 4.184, 0.02},
    // The gas at 1 atm: 13.8 mW/(m-K) at 300 K; the dilute gas 11.9 uPa-s
    // at 300 K.
    {3008, R134A, K, 3, 0, 300, 1.38e-4, 0.06},
    {3008, R134A, VIS, 3, -1, 300, 11.9e-6, 0.03},
    // The compressed liquid at 20 MPa and 293 K about 1.33 g/cm^3.
    {3008, R134A, RHO, 1, 4, 293, 1.33, 0.01},
    // The sources' own: the supercritical fluid at 0.1 MPa gives
    // 29.2 mW/(m-K) at 420 K, where the dilute gas has 23.1.
    {3008, R134A, K, 6, 0, 420, 2.31e-4, 0.1, Q},
    // The datasheet's liquid at 1 atm, past the boiling point the saturated
    // liquid, gives 0.194 mPa-s at 20 C, where the handbook has 0.207.
    {3008, R134A, VIS, 1, 0, 293.15, 2.07e-4, 0.05, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP081_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP081_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied densities, the liquid's conductivities and viscosities fall
// with temperature, the dL/L, the gas's conductivity and the ideal gas's
// and saturated vapour's heat rise; the vapour's conductivity rises to
// 2.2 MPa and falls from 2.4 MPa, where the isobars near saturation; none
// goes below zero.
TEST(OrganicsHydrocarbonsP081_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  using OrganicsHydrocarbonsTest::valueAt;
  handbook().forEachSuppliedCurve({RHO, DLL, K, VIS, CP, HC}, [&](const Material&, int p, int phase, int o, const BlockOfData& d) {
    int direction = 0;
    if (p == RHO || ((p == K || p == VIS) && phase == 1)) direction = -1;
    if (p == DLL || (p == K && phase == 3) || ((p == CP || p == HC) && (phase == 3 || o == 16))) direction = +1;
    if (p == K && phase == 4) direction = o <= 8 ? +1 : -1;
    if (direction == 0) return;
    SCOPED_TRACE(testing::Message() << p << "|" << phase << "|" << o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double before = valueAt(d, p, lo);
    for (int j = 1; j <= 40; ++j) {
      const double T = lo + (hi - lo) * j / 40, v = valueAt(d, p, T);
      EXPECT_GT(direction * v, direction * before) << T << " K";
      before = v;
    }
  });
  handbook().expectNonNegative({RHO, K, HC, CP, DIF, VIS, VP, ST});
}
