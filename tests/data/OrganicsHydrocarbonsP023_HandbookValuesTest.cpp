// Benzene and cyclohexene (zDefineOrganicsHydrocarbonsP023) against
// well-established values: benzene's density at 293 K and 298 K,
// compressed to 60 MPa, its expansion, the saturated liquid and vapour,
// transport, caloric data, surface tension and vapour pressure up to the
// critical point; cyclohexene's density, boiling point and index; the
// source's own deviation (benzene's index of the 1964 measurements); and
// the supplied isobars and index curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP023_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Aromatics::handbook;

constexpr long BENZENE = 2116;
constexpr const char* C6H6 = "CC(C6H6)CC (benzene)";
constexpr long CYCLOHEXENE = 17586;
constexpr const char* C6H10 = "CC(C6H10)CC (cyclohexene)";
constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // One atmosphere: 0.8790 g/cm^3 at 293 K, 0.8737 at 298 K; volume
    // expansion 1.21e-3/K at 293 K.  Compressed at 298 K: 0.8887 at
    // 20 MPa, 0.902 at 40 MPa, 0.914 at 60 MPa.
    {BENZENE, C6H6, RHO, 1, 0, 293.15, 0.8790, 0.002},
    {BENZENE, C6H6, RHO, 1, 0, 298.15, 0.8737, 0.002},
    {BENZENE, C6H6, CTE, 1, 0, 293.15, 1.21e-3 / 3, 0.04},
    {BENZENE, C6H6, RHO, 1, 1, 298.15, 0.8887, 0.004},
    {BENZENE, C6H6, RHO, 1, 2, 298.15, 0.902, 0.005},
    {BENZENE, C6H6, RHO, 1, 3, 298.15, 0.914, 0.005},
    // The saturated liquid 0.8145 g/cm^3 at 353 K; the saturated vapour
    // at the boiling point about the ideal gas's 2.70 kg/m^3.
    {BENZENE, C6H6, RHO, 1, 4, 353.15, 0.8145, 0.004},
    {BENZENE, C6H6, RHO, 2, -1, 353.2, 2.70e-3, 0.03},
    // Viscosity 0.604 mPa-s at 298 K, 0.436 at 323 K, the saturated liquid
    // 0.316 at 353 K; the vapour 10 uPa-s at 400 K.
    {BENZENE, C6H6, VIS, 1, 0, 298.15, 0.604e-3, 0.02},
    {BENZENE, C6H6, VIS, 1, 0, 323.15, 0.436e-3, 0.03},
    {BENZENE, C6H6, VIS, 1, 28, 353.15, 0.316e-3, 0.03},
    {BENZENE, C6H6, VIS, 2, -1, 400, 1.00e-5, 0.05},
    // Conductivity 0.141 W/(m-K) at 298 K, 0.126 at 350 K; k / (rho cp) =
    // 9.3e-4 cm^2/s at 298 K.
    {BENZENE, C6H6, K, 1, -1, 298.15, 1.41e-3, 0.03},
    {BENZENE, C6H6, K, 1, -1, 350, 1.26e-3, 0.04},
    {BENZENE, C6H6, DIF, 1, -1, 298.15, 9.3e-4, 0.04},
    // The liquid 135.7 J/(mol-K) and 1.738 J/(g-K) at 298 K; the ideal gas
    // 82.4 J/(mol-K) at 298 K.
    {BENZENE, C6H6, HC, 1, -1, 298.15, 135.7 / 4.184, 0.025},
    {BENZENE, C6H6, CP, 1, -1, 298.15, 1.738 / 4.184, 0.025},
    {BENZENE, C6H6, HC, 2, -1, 298.15, 82.4 / 4.184, 0.02},
    // 28.9 mN/m at 293 K and 22.6 at 343 K; 95.2 mm Hg at 298 K, one
    // atmosphere at 353.2 K, 4.89 MPa at the critical point.
    {BENZENE, C6H6, ST, 1, -1, 293.15, 0.0289, 0.01},
    {BENZENE, C6H6, ST, 1, -1, 343.15, 0.0226, 0.03},
    {BENZENE, C6H6, VP, 1, -1, 298.15, 95.2, 0.01},
    {BENZENE, C6H6, VP, 1, -1, 353.2, 760, 0.01},
    {BENZENE, C6H6, VP, 1, -1, 562.1, 4.89e6 / 133.322, 0.03},
    // Cyclohexene: 0.8110 g/cm^3 at 293 K, one atmosphere at 356.1 K, nD
    // 1.4465 at 293 K and 1.4437 at 298 K.
    {CYCLOHEXENE, C6H10, RHO, 1, -1, 293.15, 0.8110, 0.002},
    {CYCLOHEXENE, C6H10, VP, 1, -1, 356.1, 760, 0.01},
    {CYCLOHEXENE, C6H10, RI_T, 0, 2, 293.15, 1.4465, 0.0002},
    {CYCLOHEXENE, C6H10, RI_WL, 0, 1, 589.26, 1.4437, 0.0002},
    // The source's own: benzene's index of the 1964 measurements, 1.4984
    // at 589 nm and 24.8 C, lies 0.0005 above the handbook's nD 1.4979 at
    // 25 C.
    {BENZENE, C6H6, RI_WL, 0, 0, 589.26, 1.4979, 0.0002, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP023_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(27, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP023_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars grow thinner and longer as they warm and the index
// curves fall with temperature and wavelength; none goes below zero.
TEST(OrganicsHydrocarbonsP023_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, RI_WL, RI_T});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {BENZENE});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {BENZENE});
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, {BENZENE, CYCLOHEXENE});
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, {BENZENE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == BENZENE || m.getUniqueID() == CYCLOHEXENE) ++supplied;
                                  });
  // Benzene's density, dL/L, MTE and CTE at 20 MPa and 40 MPa, eight index
  // curves against wavelength and fourteen against temperature;
  // cyclohexene's two curves against wavelength.
  EXPECT_EQ(8 + 8 + 14 + 2, supplied);
}
