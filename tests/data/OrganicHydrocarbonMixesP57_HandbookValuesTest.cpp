// Ethyl benzoate with cyclohexane and with n-hexane
// (zDefineOrganicHydrocarbonMixesP57) against well-established values: the
// pure liquids' densities, viscosities and bulk moduli at room temperature
// and at 50 C; the mixtures near the ideal mixture of the pure liquids
// (the viscosity of the cyclohexane mixtures well below it, as the study's
// own 8 mol % mixture is); and the supplied curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP56_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;
using OrganicHydrocarbonMixesTest::FromP56::handbook;

constexpr const char* CYCLOHEXANE = "CC(C9H10O2)CC - CC(C6H12)CC mixtures (ethyl benzoate/cyclohexane)";
constexpr const char* HEXANE = "CC(C9H10O2)CC - CC(C6H14)CC mixtures (ethyl benzoate/n-hexane)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int BULK = DefinePropNames::BULK_MODULUS;

const Case CASES[] = {
    // Cyclohexane: 0.7739 g/cm^3 at 25 C, 0.7502 at 50 C; viscosity 0.894
    // mPa-s at 25 C, about 0.63 at 50 C; bulk modulus rho u^2 with sound at
    // 1254 m/s at 25 C, 1.22 GPa.
    {17833, CYCLOHEXANE, RHO, LIQUID, 0, 298.15, 0.7739, 0.003},
    {17833, CYCLOHEXANE, RHO, LIQUID, 0, 323.15, 0.7502, 0.004},
    {17833, CYCLOHEXANE, VIS, LIQUID, 0, 298.15, 0.894e-3, 0.03},
    {17833, CYCLOHEXANE, VIS, LIQUID, 0, 323.15, 0.63e-3, 0.08},
    {17833, CYCLOHEXANE, BULK, LIQUID, 0, 298.15, 1.22, 0.03},
    // n-Hexane: 0.6548 g/cm^3 at 25 C, 0.6315 at 50 C; viscosity 0.300
    // mPa-s at 25 C, 0.240 at 50 C; bulk modulus with sound at 1078 m/s at
    // 25 C, 0.761 GPa.
    {17834, HEXANE, RHO, LIQUID, 0, 298.15, 0.6548, 0.003},
    {17834, HEXANE, RHO, LIQUID, 0, 323.15, 0.6315, 0.004},
    {17834, HEXANE, VIS, LIQUID, 0, 298.15, 0.300e-3, 0.03},
    {17834, HEXANE, VIS, LIQUID, 0, 323.15, 0.240e-3, 0.04},
    {17834, HEXANE, BULK, LIQUID, 0, 298.15, 0.761, 0.04},
    // Ethyl benzoate: 1.043 g/cm^3 at 25 C, viscosity about 2.0 mPa-s at
    // 25 C.
    {17833, CYCLOHEXANE, RHO, LIQUID, 10, 298.15, 1.043, 0.004},
    {17833, CYCLOHEXANE, VIS, LIQUID, 10, 298.15, 2.0e-3, 0.06},
};

const Series SERIES[] = {
    {17833, "CC(C6H12)CC", "", {0.0779, 0.1586, 0.2454, 0.3327, 0.4305, 0.5312, 0.6374, 0.751, 0.868}, 84.159},
    {17834, "CC(C6H14)CC", "", {0.0927, 0.1853, 0.2811, 0.3781, 0.4761, 0.5765, 0.6794, 0.7852, 0.8902}, 86.175},
};

const OrganicHydrocarbonMixesTest::Mixtures& run() { return OrganicHydrocarbonMixesTest::classRun(57, 40, 3); }

}  // namespace

TEST(OrganicHydrocarbonMixesP57_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

// At 30 C and 40 C each mixture's density and bulk modulus lie between the
// pure liquids', the density within 1.2 % of their ideal mixture with
// cyclohexane (a volume of mixing of up to 1.3 cm^3/mol) and 0.8 % with
// n-hexane (whose mixtures expand less than the pure liquids, the study's
// own slopes), the bulk modulus within 5 % of their compressibilities added by volume (the
// study's own 9 mol % n-hexane mixture 4 % above it); the viscosity with
// n-hexane within 3 % of ln(viscosity) mixed by mole fraction, with
// cyclohexane up to 25 % below it.
TEST(OrganicHydrocarbonMixesP57_HandbookValues, MixturesNearTheIdealMixture) {
  for (double T : {303.15, 313.15}) {
    expectMixturesNearIdeal(run(), SERIES[0], T, 0.012, 0.05, 0.25);
    expectMixturesNearIdeal(run(), SERIES[1], T, 0.008, 0.05, 0.03);
  }
  for (int o = 2; o < COMPOSITIONS - 1; ++o) {
    const double x = molFraction(SERIES[0], o);
    const auto at = [&](int p, int q) { return valueAt(run().at(17833, p, LIQUID, q), p, 303.15); };
    EXPECT_LT(at(VIS, o), std::exp(x * std::log(at(VIS, 10)) + (1 - x) * std::log(at(VIS, 0)))) << o;
  }
}

// The supplied curves: the liquids thin, expand, soften and flow more
// easily as they warm, and no density, expansion coefficient, bulk modulus
// or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP57_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> records = {17833, 17834};
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, BULK, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, records);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, records);
  handbook().expectTrend(BULK, -1, 0, 1e4, {}, records);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, records);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, BULK, VIS},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == 17833 || m.getUniqueID() == 17834) ++supplied;
                                  });
  // The eight mixtures of each series after the study's first: their six
  // curves.
  EXPECT_EQ(2 * 8 * 6, supplied);
}
