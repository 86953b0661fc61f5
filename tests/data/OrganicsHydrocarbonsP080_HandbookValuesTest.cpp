// Pentafluoroethane (zDefineOrganicsHydrocarbonsP080) against
// well-established values: one atmosphere at the normal boiling point and
// the vapour pressure at 25 C, the saturated liquid's density at 20 C, the
// ideal gas's heat capacity at 25 C, the surface tension, the liquid's
// conductivity and the gas's viscosity at room temperature and the fluid's
// density at 20 MPa; the sources' own deviations; and every supplied set of
// sound trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP079_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p079::handbook;

constexpr const char* R125 = "CC(C2HF5)CC (HCFC-125)";

const Case CASES[] = {
    // 1.219 g/cm^3 at 20 C; 95.9 J/(mol-K) as an ideal gas at 25 C; 3.9
    // mN/m at 25 C; the liquid about 0.06 W/(m-K) at 25 C, the gas 12.9
    // uPa-s.
    {3007, R125, RHO, 2, -1, 293.15, 1.219, 0.005},
    {3007, R125, HC, 3, -1, 298.15, 95.9 / 4.184, 0.01},
    {3007, R125, ST, 2, -1, 298.15, 3.9e-3, 0.06},
    {3007, R125, K, 2, -1, 298.15, 6.0e-4, 0.1},
    {3007, R125, VIS, 3, -1, 298.15, 12.9e-6, 0.05},
    // The compressed liquid at 20 MPa and 300 K about 1.36 g/cm^3.
    {3007, R125, RHO, 4, 10, 300, 1.36, 0.03},
    // The source's own: its vapour-pressure curve gives 753 mm Hg at the
    // boiling point of 224.7 K and 1.43 MPa at 25 C, where the handbooks
    // have 1.377 MPa.
    {3007, R125, VP, 1, -1, 224.7, 760, 0.005, Q},
    {3007, R125, VP, 1, -1, 298.15, 1.377 * 7500.62, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP080_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP080_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The densities, diffusivities and the liquid's conductivities and
// viscosities fall with temperature (the fluid's at 3.5 MPa through the
// boiling too), the gas's viscosity, the specific heat and the dL/L rise
// (the solid's quoted conductivity rises, as its source gives it); none of
// the supplied sets goes below zero.
TEST(OrganicsHydrocarbonsP080_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  namespace p079 = OrganicsHydrocarbonsTest::p079;
  using OrganicsHydrocarbonsTest::valueAt;
  const Material& m = p079::hfc125Run().record(0);
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    int direction = 0;
    if (p == RHO || p == DIF || (p == K && phase != p079::R125_GAS && phase != p079::R125_SOLID) ||
        (p == VIS && phase != p079::R125_GAS)) {
      direction = -1;
    }
    if (p == CP || p == DLL || (p == VIS && phase == p079::R125_GAS)) direction = +1;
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
