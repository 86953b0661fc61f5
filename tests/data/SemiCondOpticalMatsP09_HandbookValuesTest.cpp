// zDefineSemiCondOpticalMatsP09 against well-established values: the
// selenides' heat capacities near three R per atom, GaSe's transparency,
// PbSe's conductivity and diffusivity, SnSe's heat capacity; every supplied
// set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& selenides() { return SemiCondOpticalMatsTest::handbookClass(9); }

const Case CASES[] = {
    // Near 6 cal/mol-K per atom at room temperature.
    {15895, "GaSe", HC, 0, -1, 298.15, 11.7, 0.03},
    {2504, "HgSe", HC, 0, -1, 298.15, 12.2, 0.03},
    {15896, "CC(Ga2Se3)CC", HC, 0, -1, 298.15, 28.5, 0.03},
    {15906, "InSe (Mn doped)", HC, 0, -1, 298.15, 11.9, 0.03},
    {2511, "CC(In2Se3)CC", HC, 0, -1, 298.15, 29.0, 0.04},
    {15922, "CC(La2Se3)CC", HC, 0, -1, 298.15, 30.4, 0.03},
    {16036, "CC(RuSe2)CC", HC, 0, -1, 298.15, 17.2, 0.04},
    {15555, "CC(Sb2Se3)CC", HC, 0, 0, 298.15, 29.3, 0.03},
    // GaSe: a plate of index 2.8 passes some 0.62 in the infrared; Ga2Se3's
    // index near 2.68 at 1 um.
    {15895, "GaSe", TR, 0, 0, 5000, 0.62, 0.05},
    {15896, "CC(Ga2Se3)CC", NRI, 0, 0, 1000, 2.68, 0.02},
    // PbSe: 50.2 J/mol-K at room temperature; a lattice conductivity of
    // 0.017 W/cm-K at 300 K falling as 1/T; 0.0117 cm2/s (1.7 W/m-K over
    // 8.27 g/cm3 and 0.176 J/g-K).
    {2513, "PbSe", HC, 0, -1, 298.15, 12.0, 0.03},
    {2513, "PbSe", HC, 0, -1, 1000, 13.0, 0.05},
    {2513, "PbSe", K, 0, 0, 300, 0.017, 0.05},
    {2513, "PbSe", K, 0, 0, 700, 0.0073, 0.1},
    {2513, "PbSe", K, 2, -1, 300, 0.016, 0.1},
    {2513, "PbSe", DIF, 0, 0, 300, 0.0117, 0.05},
    // SnSe: 50.0 J/mol-K at room temperature, some 55 J/mol-K at 700 K.
    {2518, "SnSe", HC, 0, -1, 298.15, 11.95, 0.03},
    {2518, "SnSe", HC, 0, -1, 700, 13.2, 0.05},
};

// EuSe's set is its source's, 11.68 cal/mol-K at 298.15 K, 3.5 % below.
const Case DEPARTING[] = {
    {15880, "EuSe", HC, 0, -1, 298.15, 12.1, 0.03, Q},
};

}  // namespace

TEST(SemiCondOpticalMatsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, selenides().expectAgreeing(CASES));
  selenides().expectSourcesOwnOf(DEPARTING);
}

// The heat capacities rise with temperature,
// the index falls with wavelength, GaSe's transmission rises through its
// band edge; nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP09_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  selenides().expectNonNegative({HC, CP, K, DIF, RES, NRI, TR, SEEBECK, VP});
  for (int p : {HC, CP}) selenides().expectTrend(p, +1, 1e-3, 1e4);
  // PbSe's conductivities go both ways by phase (its own test follows
  // each); its diffusivities fall or stay; its p-type Seebeck rises.
  selenides().expectTrend(K, +1, 1e-3, 1e4, {2513});
  selenides().expectTrend(DIF, -1, 1e-3, 1e4);
  // SnSe's p-type Seebeck coefficients peak before bipolar conduction sets
  // in (its own test follows the fall); all rise to 330 K.
  selenides().expectTrend(SEEBECK, +1, 1e-3, 1e4, {2518});
  selenides().expectTrend(SEEBECK, +1, 1e-3, 330, {}, {2518});
  selenides().expectTrend(VP, +1, 1e-3, 1e4);
  // The metal's and PbSe's resistivity rises, the semiconducting In2Se3
  // films', MoSe2's and SnSe's fall.
  selenides().expectTrend(RES, +1, 1e-3, 1e4, {2511, 2526, 2518});
  selenides().expectTrend(RES, -1, 1e-3, 1e4, {}, {2511, 2526, 2518});
  selenides().expectTrend(NRI, -1, 1e-3, 1e5);
  selenides().expectTrend(TR, +1, 2e-3, 700, {18572});
  selenides().expectTrend(TR, +1, 2e-3, 1285, {}, {15895});
}
