// The triethylamine series of zDefineOrganicHydrocarbonMixesP34 against
// well-established values: the pure n-hexylamine's, n-octylamine's and
// triethylamine's density at 293 K; each mixture's density between those of its pure
// compounds; every set, all of them the article's own, sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Triethylamine;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(34); }

constexpr long HEXYLAMINE_SERIES = 17281;
constexpr const char* WITH_HEXYLAMINE = "CC(C6H15N)CC - CC(C6H15N)CC mixtures (triethylamine/n-hexylamine)";

const Case CASES[] = {
    // n-Hexylamine 0.766 g/cm^3 and triethylamine 0.7275 at 293 K.
    {HEXYLAMINE_SERIES, WITH_HEXYLAMINE, RHO, 1, 0, 293.15, 0.766, 0.004},
    {HEXYLAMINE_SERIES, WITH_HEXYLAMINE, RHO, 1, 8, 293.15, 0.7275, 0.003},
    // n-Octylamine 0.7826 g/cm^3 at 293 K.
    {17282, "CC(C6H15N)CC - CC(C8H19N)CC mixtures (triethylamine/n-octylamine)", RHO, 1, 0, 293.15, 0.7826, 0.004},
};

TEST(OrganicHydrocarbonMixesP34_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(3, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density lies between those of n-hexylamine and
// triethylamine and falls with the triethylamine content.
TEST(OrganicHydrocarbonMixesP34_HandbookValues, MixturesLieBetweenTheirCompounds) {
  const OrganicHydrocarbonMixesTest::Mixtures& run = OrganicHydrocarbonMixesTest::classRun(34, 40, 5);
  for (double T : {293.15, 313.15})
    for (int o = 1; o <= 8; ++o)
      EXPECT_LT(valueAt(run.at(HEXYLAMINE_SERIES, RHO, LIQUID_PHASE, o), RHO, T),
                valueAt(run.at(HEXYLAMINE_SERIES, RHO, LIQUID_PHASE, o - 1), RHO, T))
          << o << " at " << T;
}

TEST(OrganicHydrocarbonMixesP34_HandbookValues, EverySetRunsTheHandbookWay) {
  OrganicHydrocarbonMixesTest::expectEverySetRunsTheHandbookWay(handbook(), 108);
}

}  // namespace
