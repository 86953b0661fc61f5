// N-ethylaniline and 1,2,4-trichlorobenzene
// (zDefineOrganicHydrocarbonMixesP40) against well-established values: the
// pure liquids' densities; the mixtures between the pure liquids, near their
// ideal mixture; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::EthylanilineTrichlorobenzene;

constexpr const char* NAME = "CC(C8H11N)CC - CC(C6H3Cl3)CC mixtures (N-ethylaniline/1,2,4-trichlorobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1,2,4-Trichlorobenzene: 1.454 g/cm^3 at 25 C.  N-ethylaniline: 0.9625
    // g/cm^3 at 20 C.
    {UID, NAME, RHO, LIQUID, 0, 298.15, 1.454, 0.01},
    {UID, NAME, RHO, LIQUID, 14, 293.15, 0.9625, 0.005},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP40_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 30 C lie between the pure
// liquids', and its density within 0.5 % of the ideal mixture of the two
// (121.18 and 181.45 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP40_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(40, 40, 1), UID, COMPOSITIONS,
                                   fromFirstMixture(), 121.18, 181.45, 303.15);
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP40_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven of the mixtures (the study's own texts of the two pure liquids,
  // 9/91 and 50/50 aside): their five curves; of those four, the CTE
  // derived from their dL/L.
  expectSuppliedCurvesRunTheHandbookWay(UID, 11 * 5 + 4);
}
