// Ethane (zDefineOrganicsHydrocarbonsP001) against well-established values:
// the saturated liquid and vapour at the normal boiling point and at 250 K,
// the gas at 0 C, the heat capacity of the gas at 25 C and 1000 K and of
// the fluid at 1 atm and 300 K and 500 K, the conductivity of the liquid at
// the boiling point and of the fluid at 1 atm and 300 K and 500 K, the
// diffusivity at 1 atm and 300 K, the viscosity of the liquid at the
// boiling point and of the fluid at 1 atm and 300 K and 500 K, the surface
// tension at the boiling point; the vapour pressure there the source's own;
// and the supplied curves of sound sign.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;

// The class alone, loaded once at index 30, its record looked up by unique ID.
const HandbookCheck::Family& ethane() {
  static const HandbookCheck::Family f(OrganicsHydrocarbonsTest::classNames(1, 1), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

constexpr const char* C2H6 = "CC(C2H6)CC (ethane)";

const Case CASES[] = {
    // Saturated liquid: 544 kg/m^3 at the normal boiling point (184.6 K),
    // about 450 kg/m^3 at 250 K.
    {2105, C2H6, RHO, 1, -1, 184.6, 0.544, 0.005, Q},
    {2105, C2H6, RHO, 1, -1, 250, 0.450, 0.02, Q},
    // Saturated vapour: 2.05 kg/m^3 at the boiling point; at 250 K the
    // vapour pressure of 1.30 MPa with a compressibility factor near 0.80
    // gives 23.5 kg/m^3.
    {2105, C2H6, RHO, 3, -1, 184.6, 2.05e-3, 0.03, Q},
    {2105, C2H6, RHO, 3, -1, 250, 2.35e-2, 0.05, Q},
    // The gas at 0 C and 1 atm: 1.356 kg/m^3.
    {2105, C2H6, RHO, 2, -1, 273.15, 1.356e-3, 0.005, Q},
    // The ideal gas: 52.49 J/(mol-K) at 25 C, 122.6 at 1000 K; at 1 atm the
    // fluid 52.9 J/(mol-K) at 300 K and 77.9 at 500 K.
    {2105, C2H6, HC, 2, -1, 298.15, 52.49 / 4.184, 0.005, Q},
    {2105, C2H6, HC, 2, -1, 1000, 122.6 / 4.184, 0.005, Q},
    {2105, C2H6, HC, 4, 3, 300, 52.9 / 4.184, 0.01},
    {2105, C2H6, HC, 4, 3, 500, 77.9 / 4.184, 0.01},
    {2105, C2H6, CP, 4, 3, 300, 52.9 / 4.184 / 30.069, 0.01},
    // The conductivity: 0.167 W/(m-K) for the saturated liquid at the
    // boiling point; at 1 atm 21.3 mW/(m-K) at 300 K and 52 at 500 K.
    {2105, C2H6, K, 1, -1, 184.6, 1.67e-3, 0.02, Q},
    {2105, C2H6, K, 4, 3, 300, 2.13e-4, 0.02},
    {2105, C2H6, K, 4, 3, 500, 5.2e-4, 0.03},
    // The diffusivity of the gas at 1 atm and 300 K: k / (rho cp) =
    // 0.0213 / (1.22 x 1760) m^2/s = 0.099 cm^2/s.
    {2105, C2H6, DIF, 4, 3, 300, 0.099, 0.03},
    // The viscosity: 0.167 mPa-s for the saturated liquid at the boiling
    // point; at 1 atm 9.46 uPa-s at 300 K and 14.9 at 500 K.
    {2105, C2H6, VIS, 1, -1, 184.6, 1.67e-4, 0.03, Q},
    {2105, C2H6, VIS, 4, 3, 300, 9.46e-6, 0.02},
    {2105, C2H6, VIS, 4, 3, 500, 1.49e-5, 0.02},
    // The surface tension of the liquid at the boiling point, 16.2 mN/m.
    {2105, C2H6, ST, 1, -1, 183.16, 1.62e-2, 0.02, Q},
};

// The source's own: its vapour pressure gives 845 mm Hg at the boiling
// point of 184.57 K, 11 % above one atmosphere (760 mm Hg at 182.6 K).
const Case DEVIATIONS[] = {
    {2105, C2H6, VP, 2, -1, 184.57, 760, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP001_HandbookValues, BoilingPointAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, ethane().expectAgreeing(CASES));
}

TEST(OrganicsHydrocarbonsP001_HandbookValues, TheSourcesOwnDeviations) { ethane().expectSourcesOwnOf(DEVIATIONS); }

// Nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP001_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  ethane().expectNonNegative({RHO, HC, CP, K, DIF, VIS});
}
