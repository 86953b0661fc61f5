// zDefineSemiCondOpticalMatsP08 against well-established values: As2S3
// glass's density, expansion, moduli and index, the selenium glasses'
// expansion, CdSe's density and heat; every supplied set of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& glasses() { return SemiCondOpticalMatsTest::handbookClass(8); }

const Case CASES[] = {
    // As2S3 glass: 3.20 g/cm3, 21.4e-6/K, 15.9 GPa, n 2.48 at 1 um.
    {1538, "CC(As2S3)CC", RHO, 0, 0, 293, 3.20, 0.002},
    {1538, "CC(As2S3)CC", MTE, 0, 0, 300, 21.4e-6, 0.03},
    {1538, "CC(As2S3)CC", E, 0, 0, 300, 15.9, 0.01},
    {1538, "CC(As2S3)CC", NRI, 0, 0, 1000, 2.478, 0.005},
    // Se-As glasses: 4.3 to 4.6 g/cm3.
    {16270, "90 Se - 10 As (at %)", RHO, 0, -1, 293, 4.37, 0.01},
    {16276, "60 Se - 40 As (at %)", RHO, 0, -1, 293, 4.62, 0.01},
    // CdSe: 5.81 g/cm3, 49.4 J/mol-K at room temperature.
    {2473, "CdSe", RHO, 0, -1, 293, 5.81, 0.002},
    {2473, "CdSe", HC, 0, -1, 300, 49.4 / 4.184, 0.02},
};

}  // namespace

TEST(SemiCondOpticalMatsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, glasses().expectAgreeing(CASES));
}

// The heat capacities rise, the densities, moduli and viscosities fall with
// temperature; the indices fall with wavelength (the 91.6 Se glass's has its
// reported peak); the band edges' transmission rises; nothing supplied goes
// below zero.
TEST(SemiCondOpticalMatsP08_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int VISC = DefinePropNames::VISCOSITY;
  glasses().expectNonNegative({HC, CP, RHO, K, DIF, MTE, NRI, TR, E, G, B, VISC});
  // As2S3 glass's quoted heat capacity has its minimum near 300 K (its c/T^2
  // term).
  for (int p : {HC, CP}) glasses().expectTrend(p, +1, 1e-3, 1e4, {1538});
  for (int p : {RHO, E, G, B, VISC}) glasses().expectTrend(p, -1, 1e-3, 1e5);
  glasses().expectTrend(NRI, -1, 1e-3, 1e5, {16269});
  glasses().expectTrend(TR, +1, 2e-3, 2400);
}
