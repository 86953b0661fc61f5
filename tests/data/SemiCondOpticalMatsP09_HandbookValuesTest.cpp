// zDefineSemiCondOpticalMatsP09's first fourteen records against
// well-established values: the selenides' heat capacities near three R per
// atom, GaSe's transparency; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& selenides() { return SemiCondOpticalMatsTest::handbookClass(9); }

const Case CASES[] = {
    // Near 6 cal/mol-K per atom at room temperature.
    {15880, "EuSe", HC, 0, -1, 298.15, 12.1, 0.03},
    {15895, "GaSe", HC, 0, -1, 298.15, 11.7, 0.03},
    {2504, "HgSe", HC, 0, -1, 298.15, 12.2, 0.03},
    {15896, "CC(Ga2Se3)CC", HC, 0, -1, 298.15, 28.5, 0.03},
    {15906, "InSe (Mn doped)", HC, 0, -1, 298.15, 11.9, 0.03},
    {2511, "CC(In2Se3)CC", HC, 0, -1, 298.15, 29.0, 0.04},
    {15922, "CC(La2Se3)CC", HC, 0, -1, 298.15, 30.4, 0.03},
    // GaSe: a plate of index 2.8 passes some 0.62 in the infrared; Ga2Se3's
    // index near 2.68 at 1 um.
    {15895, "GaSe", TR, 0, 0, 5000, 0.62, 0.05},
    {15896, "CC(Ga2Se3)CC", NRI, 0, 0, 1000, 2.68, 0.02},
};

}  // namespace

TEST(SemiCondOpticalMatsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, selenides().expectAgreeing(CASES));
}

// The heat capacities rise with temperature,
// the index falls with wavelength, GaSe's transmission rises through its
// band edge; nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP09_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  selenides().expectNonNegative({HC, CP, K, RES, NRI, TR});
  for (int p : {HC, CP, K}) selenides().expectTrend(p, +1, 1e-3, 1e4);
  // The metal's resistivity rises, the semiconducting In2Se3 films' and
  // MoSe2's fall.
  selenides().expectTrend(RES, +1, 1e-3, 1e4, {2511, 2526});
  selenides().expectTrend(RES, -1, 1e-3, 1e4, {}, {2511, 2526});
  selenides().expectTrend(NRI, -1, 1e-3, 1e5);
  selenides().expectTrend(TR, +1, 2e-3, 700, {18572});
  selenides().expectTrend(TR, +1, 2e-3, 1285, {}, {15895});
}
