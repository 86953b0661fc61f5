// Triethylamine with isooctane and with n-butylamine (zDefineOrganicHydrocarbonMixesP33)
// against well-established values: the pure isooctane's density at 293 K
// and 313 K, expansion and viscosity at 303 K and 313 K, the pure
// n-butylamine's density; each mixture's density between those of its
// pure compounds; every set, all of them the article's own, sampled over
// its range for sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Triethylamine;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(33); }

constexpr long ISOOCTANE_SERIES = 17275;
constexpr long BUTYLAMINE_SERIES = 17279;
constexpr const char* WITH_ISOOCTANE = "CC(C6H15N)CC - CC(C8H18)CC mixtures (triethylamine/i-octane)";
constexpr const char* WITH_BUTYLAMINE = "CC(C6H15N)CC - CC(C4H11N)CC mixtures (triethylamine/n-butylamine)";

const Case CASES[] = {
    // Isooctane 0.6919 g/cm^3 at 293 K and 0.675 at 313 K, volume expansion
    // 1.20e-3/K at 293 K; viscosity 0.44 mPa-s at 303 K and 0.39 at 313 K.
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, RHO, 1, 0, 293.15, 0.6919, 0.003},
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, RHO, 1, 0, 313.15, 0.675, 0.004},
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, CTE, 1, 0, 293.15, 1.20e-3 / 3, 0.05},
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, VIS, 1, 0, 303.15, 0.44e-3, 0.05},
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, VIS, 1, 0, 313.15, 0.39e-3, 0.06},
    // n-Butylamine 0.7414 g/cm^3 at 293 K (the article's lies 0.5 % lower).
    {BUTYLAMINE_SERIES, WITH_BUTYLAMINE, RHO, 1, 0, 293.15, 0.7414, 0.008},
    // Triethylamine 0.7275 g/cm^3 at 293 K in both series.
    {ISOOCTANE_SERIES, WITH_ISOOCTANE, RHO, 1, 8, 293.15, 0.7275, 0.003},
    {BUTYLAMINE_SERIES, WITH_BUTYLAMINE, RHO, 1, 8, 293.15, 0.7275, 0.003},
};

TEST(OrganicHydrocarbonMixesP33_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

// With isooctane each mixture's density lies between those of the pure
// compounds and rises with the triethylamine content; with n-butylamine,
// whose density lies close to triethylamine's, each mixture stays within
// 1.5 % of both.
TEST(OrganicHydrocarbonMixesP33_HandbookValues, MixturesLieNearTheirCompounds) {
  const OrganicHydrocarbonMixesTest::Mixtures& run = OrganicHydrocarbonMixesTest::classRun(33, 40, 2);
  for (double T : {293.15, 313.15}) {
    for (int o = 1; o <= 8; ++o)
      EXPECT_GT(valueAt(run.at(ISOOCTANE_SERIES, RHO, LIQUID_PHASE, o), RHO, T),
                valueAt(run.at(ISOOCTANE_SERIES, RHO, LIQUID_PHASE, o - 1), RHO, T))
          << o << " at " << T;
    const double a = valueAt(run.at(BUTYLAMINE_SERIES, RHO, LIQUID_PHASE, 0), RHO, T);
    const double b = valueAt(run.at(BUTYLAMINE_SERIES, RHO, LIQUID_PHASE, 8), RHO, T);
    for (int o = 1; o < 8; ++o) {
      const double v = valueAt(run.at(BUTYLAMINE_SERIES, RHO, LIQUID_PHASE, o), RHO, T);
      EXPECT_NEAR(a, v, 0.015 * a) << o << " at " << T;
      EXPECT_NEAR(b, v, 0.015 * b) << o << " at " << T;
    }
  }
}

TEST(OrganicHydrocarbonMixesP33_HandbookValues, EverySetRunsTheHandbookWay) {
  OrganicHydrocarbonMixesTest::expectEverySetRunsTheHandbookWay(handbook(), 90);
}

}  // namespace
