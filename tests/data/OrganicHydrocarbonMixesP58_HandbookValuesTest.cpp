// Ethyl benzoate and n-heptane (zDefineOrganicHydrocarbonMixesP58) against
// well-established values: n-heptane's density, viscosity and bulk modulus
// at room temperature and at 50 C; the mixtures near the ideal mixture of
// the pure liquids; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP56_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;
using OrganicHydrocarbonMixesTest::FromP56::handbook;

constexpr const char* NAME = "CC(C9H10O2)CC - CC(C7H16)CC mixtures (ethyl benzoate/n-heptane)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int BULK = DefinePropNames::BULK_MODULUS;

const Case CASES[] = {
    // n-Heptane: 0.6795 g/cm^3 at 25 C, 0.6583 at 50 C; viscosity 0.387
    // mPa-s at 25 C, 0.301 at 50 C; bulk modulus rho u^2 with sound at
    // 1131 m/s at 25 C, 0.869 GPa.
    {17835, NAME, RHO, LIQUID, 0, 298.15, 0.6795, 0.003},
    {17835, NAME, RHO, LIQUID, 0, 323.15, 0.6583, 0.004},
    {17835, NAME, VIS, LIQUID, 0, 298.15, 0.387e-3, 0.03},
    {17835, NAME, VIS, LIQUID, 0, 323.15, 0.301e-3, 0.04},
    {17835, NAME, BULK, LIQUID, 0, 298.15, 0.869, 0.03},
};

const Series HEPTANE = {
    17835, "CC(C7H16)CC", "", {0.1042, 0.2052, 0.3085, 0.4071, 0.5078, 0.6071, 0.7074, 0.8047, 0.9038}, 100.202};

}  // namespace

TEST(OrganicHydrocarbonMixesP58_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// At 30 C and 40 C each mixture's density and bulk modulus lie between the
// pure liquids', the density within 0.6 % of their ideal mixture, the bulk
// modulus within 3 % of their compressibilities added by volume, the
// viscosity up to 15 % below ln(viscosity) mixed by mole fraction (the
// study's own 10 mol % mixture 3.6 % below it).
TEST(OrganicHydrocarbonMixesP58_HandbookValues, MixturesNearTheIdealMixture) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(58, 40, 1);
  for (double T : {303.15, 313.15}) expectMixturesNearIdeal(run, HEPTANE, T, 0.006, 0.03, 0.15);
}

// The supplied curves: the liquids thin, expand, soften and flow more
// easily as they warm, and none goes below zero.
TEST(OrganicHydrocarbonMixesP58_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, BULK, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17835});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17835});
  handbook().expectTrend(BULK, -1, 0, 1e4, {}, {17835});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {17835});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, BULK, VIS},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == 17835) ++supplied;
                                  });
  // The eight mixtures after the study's first: their six curves.
  EXPECT_EQ(8 * 6, supplied);
}
