// N-ethylaniline and 1,3-dichlorobenzene (zDefineOrganicHydrocarbonMixesP39)
// against well-established values: the pure liquids' densities at 293 K and
// 1,3-dichlorobenzene's viscosity; the mixtures between the pure liquids,
// near their ideal mixture; and the supplied curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::Ethylaniline13Dichlorobenzene;

constexpr const char* NAME = "CC(C8H11N)CC - CC(C6H4Cl2)CC mixtures (N-ethylaniline/1,3-dichlorobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1,3-Dichlorobenzene: 1.2884 g/cm^3 at 20 C, viscosity 1.044 mPa-s at
    // 25 C (5 K below the set's range, on its line; the study's lies 3.4 %
    // below).  N-ethylaniline: 0.9625 g/cm^3 at 20 C.
    {UID, NAME, RHO, LIQUID, 0, 293.15, 1.2884, 0.005},
    {UID, NAME, VIS, LIQUID, 0, 298.15, 1.044e-3, 0.05},
    {UID, NAME, RHO, LIQUID, 14, 293.15, 0.9625, 0.005},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP39_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(3, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 30 C lie between the pure
// liquids', and its density within 0.5 % of the ideal mixture of the two
// (121.18 and 147.00 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP39_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(39, 40, 1), UID, COMPOSITIONS,
                                   fromFirstMixture(), 121.18, 147.00, 303.15);
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP39_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven of the mixtures (the study's own texts of the two pure liquids,
  // 7/93 and 49/51 aside): their five curves; of those four, the CTE
  // derived from their dL/L.
  expectSuppliedCurvesRunTheHandbookWay(UID, 11 * 5 + 4);
}
