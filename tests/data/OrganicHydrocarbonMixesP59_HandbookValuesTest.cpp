// zDefineOrganicHydrocarbonMixesP59 against well-established values:
// n-octane's density, viscosity and bulk modulus at room temperature and at
// 50 C, the ethyl benzoate mixtures near the ideal mixture of the pure
// liquids; the refrigerant mixtures' liquid conductivity against the pure
// liquids' near saturation mixed by weight (Filippov) at 25 C and 50 C and
// compressed to 20 MPa; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP56_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;
using OrganicHydrocarbonMixesTest::FromP56::handbook;

constexpr const char* OCTANE = "CC(C9H10O2)CC - CC(C8H18)CC mixtures (ethyl benzoate/n-octane)";
constexpr const char* R28 = "28 CC(CHClF2)CC - 72 CC(C2H3ClF2)CC (wt %) (HCFC-22/HCFC-142b)";
constexpr const char* R73 = "73 CC(CHClF2)CC - 27 CC(C2H3ClF2)CC (wt %) (HCFC-22/HCFC-142b)";
constexpr const char* R25 = "25 CC(CHClF2)CC - 75 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)";
constexpr const char* R49 = "49 CC(CHClF2)CC - 51 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)";
constexpr const char* R75 = "75 CC(CHClF2)CC - 25 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int BULK = DefinePropNames::BULK_MODULUS;

// The conductivity (W/(m-K)) of a liquid mixture of weight fraction w of a
// liquid of k1 with one of k2 by Filippov's rule, in W/(cm-K).
constexpr double filippov(double w, double k1, double k2) {
  return (w * k1 + (1 - w) * k2 - 0.72 * w * (1 - w) * (k2 > k1 ? k2 - k1 : k1 - k2)) / 100;
}

const Case CASES[] = {
    // n-Octane: 0.6986 g/cm^3 at 25 C, 0.678 at 50 C; viscosity 0.508
    // mPa-s at 25 C, 0.385 at 50 C; bulk modulus rho u^2 with sound at
    // 1171 m/s at 25 C, 0.958 GPa.
    {17836, OCTANE, RHO, LIQUID, 0, 298.15, 0.6986, 0.003},
    {17836, OCTANE, RHO, LIQUID, 0, 323.15, 0.678, 0.005},
    {17836, OCTANE, VIS, LIQUID, 0, 298.15, 0.508e-3, 0.03},
    {17836, OCTANE, VIS, LIQUID, 0, 323.15, 0.385e-3, 0.05},
    {17836, OCTANE, BULK, LIQUID, 0, 298.15, 0.958, 0.03},
    // The liquids near saturation (2 MPa): HCFC-22 0.0846 W/(m-K) at 25 C
    // and 0.0744 at 50 C, HCFC-142b 0.0826 and 0.0740, HFC-152a 0.1005 and
    // 0.0893, mixed by weight fraction (Filippov), within 5 %.
    {17253, R28, K, 1, 0, 298.15, filippov(0.28, 0.0846, 0.0826), 0.05},
    {17253, R28, K, 1, 0, 323.15, filippov(0.28, 0.0744, 0.0740), 0.05},
    {17251, R73, K, 1, 0, 298.15, filippov(0.73, 0.0846, 0.0826), 0.05},
    {17254, R25, K, 1, 0, 298.15, filippov(0.25, 0.0846, 0.1005), 0.05},
    {17255, R49, K, 1, 0, 323.15, filippov(0.49, 0.0744, 0.0893), 0.05},
    {17256, R75, K, 1, 0, 298.15, filippov(0.75, 0.0846, 0.1005), 0.05},
    // Compressed to 20 MPa the liquid conducts about 10 % better at 25 C.
    {17256, R75, K, 1, 4, 298.15, 1.10 * filippov(0.75, 0.0846, 0.1005), 0.05},
};

const Series OCTANE_SERIES = {
    17836, "CC(C8H18)CC", "", {0.1144, 0.2227, 0.3291, 0.4327, 0.532, 0.6312, 0.7281, 0.8205, 0.9123}, 114.229};

const OrganicHydrocarbonMixesTest::Mixtures& run() { return OrganicHydrocarbonMixesTest::classRun(59, 40, 9); }

const std::vector<long> REFRIGERANTS = {17253, 17252, 17251, 17254, 17255, 17256};

}  // namespace

TEST(OrganicHydrocarbonMixesP59_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

// At 30 C and 40 C each n-octane mixture's density and bulk modulus lie
// between the pure liquids', the density within 0.8 % of their ideal
// mixture, the bulk modulus within 3 % of their compressibilities added by
// volume, the viscosity up to 15 % below ln(viscosity) mixed by mole
// fraction.
TEST(OrganicHydrocarbonMixesP59_HandbookValues, MixturesNearTheIdealMixture) {
  for (double T : {303.15, 313.15}) expectMixturesNearIdeal(run(), OCTANE_SERIES, T, 0.008, 0.03, 0.15);
}

// Each refrigerant mixture conducts better the higher the pressure at every
// temperature; with HFC-152a, the better the less HCFC-22 it holds.
TEST(OrganicHydrocarbonMixesP59_HandbookValues, RefrigerantsWithPressureAndComposition) {
  const auto k = [](long uid, int o, double T) {
    return valueAt(run().at(uid, K, 1, o), K, T);
  };
  for (long uid : REFRIGERANTS)
    for (int o = 1; o < 5; ++o)
      for (double T : {223.0, 273.0, 323.16}) EXPECT_GT(k(uid, o, T), k(uid, o - 1, T)) << uid << " " << o << " " << T;
  for (int o = 0; o < 5; ++o)
    for (double T : {223.0, 323.16}) {
      EXPECT_GT(k(17254, o, T), k(17255, o, T)) << o << " " << T;
      EXPECT_GT(k(17255, o, T), k(17256, o, T)) << o << " " << T;
    }
}

// The supplied curves: the liquids thin, expand, soften, flow more easily
// and conduct less as they warm, and none goes below zero.
TEST(OrganicHydrocarbonMixesP59_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, BULK, VIS, K});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17836});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17836});
  handbook().expectTrend(BULK, -1, 0, 1e4, {}, {17836});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {17836});
  handbook().expectTrend(K, -1, 0, 1e4, {}, REFRIGERANTS);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, BULK, VIS, K},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == 17836 || m.getUniqueID() <= 17256) ++supplied;
                                  });
  // The eight n-octane mixtures after the study's first: their six curves;
  // the refrigerants' isobars but the measured 28 wt % one at 2 MPa.
  EXPECT_EQ(8 * 6 + 29, supplied);
}
