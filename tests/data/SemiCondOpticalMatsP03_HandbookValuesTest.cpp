// zDefineSemiCondOpticalMatsP03 against well-established values: InP's
// density, expansion, specific heat, diffusivity, index and transmission,
// the monophosphides' heat capacities of two atoms near 3R each, GdP's heat
// capacity; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& phosphides() { return SemiCondOpticalMatsTest::handbookClass(3); }

const Case CASES[] = {
    // InP: 4.81 g/cm3, 4.6e-6/K, 0.68 W/cm-K and 0.31 J/g-K at room
    // temperature, so 0.46 cm2/s (0.155 at 600 K with 0.25 W/cm-K and
    // 0.34 J/g-K); 5.9e-6/K at 800 K; n 3.17 at 1.55 um; a
    // 1 mm plate passes some 0.5 past the edge, short of a lossless plate's
    // 2n / (n^2 + 1) = 0.56.
    {2509, "InP", RHO, 0, -1, 293, 4.81, 0.002},
    {2509, "InP", RHO, 0, -1, 1000, 4.75, 0.005},
    {2509, "InP", CTE, 0, -1, 300, 4.6e-6, 0.05},
    {2509, "InP", CTE, 0, -1, 800, 5.9e-6, 0.08},
    {2509, "InP", MTE, 0, -1, 800, 5.4e-6, 0.08},
    {2509, "InP", K, 0, -1, 300, 0.68, 0.03, Q},
    {2509, "InP", CP, 0, -1, 300, 0.31 * J, 0.03},
    {2509, "InP", CP, 0, -1, 100, 0.17 * J, 0.1},
    {2509, "InP", DIF, 0, -1, 300, 0.46, 0.05},
    {2509, "InP", DIF, 0, -1, 600, 0.155, 0.05},
    {2509, "InP", NRT, 0, 0, 293.15, 3.17, 0.005, Q},
    {2509, "InP", TR, 0, 6, 1200, 0.5, 0.1},
    {2509, "InP", TR, 2, 7, 1200, 0.47, 0.1},
    // The monophosphides: two atoms near 3R each at room temperature.
    {2501, "GeP", HC, 0, -1, 300, 11.3, 0.05},
    {2516, "SiP", HC, 0, -1, 300, 10.6, 0.05},
    {15898, "GdP", HC, 0, -1, 298.15, 11.6, 0.01, Q},
};

}  // namespace

TEST(SemiCondOpticalMatsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, phosphides().expectAgreeing(CASES));
}

// The heat capacities and specific heats rise and the densities fall with
// temperature, the transmission rises through the band edge, the
// resistivities of the metallic crystals and samples rise; the copper
// germanium phosphides' conductivities fall past their peak, InP's
// expansion coefficient rises from 100 K on; nothing supplied goes below
// zero.
TEST(SemiCondOpticalMatsP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  phosphides().expectNonNegative({HC, CP, RHO, K, DIF, MTE, TR, RES});
  for (int p : {HC, CP}) phosphides().expectTrend(p, +1, 1e-3, 1e4);
  phosphides().expectTrend(RHO, -1, 1e-4, 1e4);
  phosphides().expectTrend(TR, +1, 2e-3, 1e5);
  phosphides().expectTrend(RES, +1, 1e-3, 1e4);
  int falling = 0;
  phosphides().forEachSuppliedCurve({K, CTE}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    const int direction = p == K ? -1 : +1;
    double last = DataChecker::value(d, p, 100);
    for (double T = 105; T <= d.getTemperature(d.getNumOfEqu()); T += 5) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_GT(direction * (v - last), 0.0) << m.getUniqueID() << " " << p << " orientation " << r << " at " << T;
      last = v;
    }
    ++falling;
  });
  EXPECT_EQ(3, falling);
}
