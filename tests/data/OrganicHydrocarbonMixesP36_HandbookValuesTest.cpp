// N-ethylaniline and bromobenzene (zDefineOrganicHydrocarbonMixesP36)
// against well-established values: the pure liquids' densities at 293 K and
// bromobenzene's viscosity at 303 K and 313 K; the sources' own deviations
// (the mixtures' steep fall in density to 35 C, the shared bromobenzene
// expansion off its density line); the mixtures at 30 C between the pure
// liquids, near their ideal mixture; and every set, all of them the
// sources' own, sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP36_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::EthylanilineBromobenzene;

const HandbookCheck::Family& thisClass() { return OrganicHydrocarbonMixesTest::lineHandbook(36); }

constexpr const char* NAME = "CC(C8H11N)CC - CC(C6H5Br)CC mixtures (N-ethylaniline/bromobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // Bromobenzene: 1.4950 g/cm^3 at 20 C; viscosity 1.074 mPa-s at 25 C
    // and 0.798 at 50 C, so 1.008 at 30 C and 0.894 at 40 C on a line in
    // 1/T.  N-ethylaniline: 0.9625 g/cm^3 at 20 C.
    {UID, NAME, RHO, LIQUID, 0, 293.15, 1.4950, 0.003},
    {UID, NAME, VIS, LIQUID, 0, 303.15, 1.008e-3, 0.03},
    {UID, NAME, VIS, LIQUID, 0, 313.15, 0.894e-3, 0.03},
    {UID, NAME, RHO, LIQUID, 14, 293.15, 0.9625, 0.005},
    // The source's own: its 7/93 mixture falls from 1.43777 g/cm^3 at 30 C
    // to 1.37886 at 35 C, where the ideal mixture of the two pure liquids
    // (1.47457 and 0.94845 g/cm^3 at 35 C) is 1.4301, so its linear
    // expansion runs nine times the pure liquids' (about 3.0e-4/K each).
    {UID, NAME, RHO, LIQUID, 1, 308.15, 1.4301, 0.005, Q},
    {UID, NAME, MTE, LIQUID, 1, 308.15, 3.0e-4, 0.2, Q},
    // The shared bromobenzene dL/L reaches 6.58e-3 at 313.15 K, where its
    // density line gives (rho(293 K) / rho(313.15 K))^(1/3) - 1 = 6.14e-3.
    {UID, NAME, DLL, LIQUID, 0, 313.15, 6.14e-3, 0.02, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP36_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, thisClass().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP36_HandbookValues, TheSourcesOwnDeviations) { thisClass().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity at 30 C lie between the pure
// liquids', and its density within 0.5 % of the ideal mixture of the two at
// its mole fraction.
TEST(OrganicHydrocarbonMixesP36_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(run(), UID, COMPOSITIONS, MIXTURES, M_ETHYLANILINE, M_BROMOBENZENE, 303.15);
}

TEST(OrganicHydrocarbonMixesP36_HandbookValues, EverySetRunsTheHandbookWay) {
  OrganicHydrocarbonMixesTest::expectEverySetRunsTheHandbookWay(thisClass(), 75);
}
