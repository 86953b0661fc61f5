// N-ethylaniline and 1,2-dichlorobenzene (zDefineOrganicHydrocarbonMixesP38)
// against well-established values: the pure liquids' densities and
// 1,2-dichlorobenzene's viscosity; the source's own deviation (the steep
// density line of its 1,2-dichlorobenzene, too dense below 30 C); the
// mixtures between the pure liquids, near their ideal mixture; and the
// supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::Ethylaniline12Dichlorobenzene;

constexpr const char* NAME = "CC(C8H11N)CC - CC(C6H4Cl2)CC mixtures (N-ethylaniline/1,2-dichlorobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1,2-Dichlorobenzene: 1.3003 g/cm^3 at 25 C falling by about 1.1e-3
    // per K, so 1.2947 at 30 C; viscosity 1.324 mPa-s at 25 C (5 K below
    // the set's range, on its line).  N-ethylaniline: 0.9625 g/cm^3 at 20 C.
    {UID, NAME, RHO, LIQUID, 0, 303.15, 1.2947, 0.005},
    {UID, NAME, VIS, LIQUID, 0, 298.15, 1.324e-3, 0.03},
    {UID, NAME, RHO, LIQUID, 14, 293.15, 0.9625, 0.005},
    // The source's own: its 1,2-dichlorobenzene densities at 30 and 35 C
    // fall by 1.994e-3 g/cm^3 per K, so its line reaches 1.3193 at 20 C,
    // 1 % above the handbook's 1.3059.
    {UID, NAME, RHO, LIQUID, 0, 293.15, 1.3059, 0.005, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP38_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(3, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP38_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity at 30 C lie between the pure
// liquids', and its density within 0.5 % of the ideal mixture of the two
// (121.18 and 147.00 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP38_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(38, 40, 1), UID, COMPOSITIONS,
                                   fromFirstMixture(), 121.18, 147.00, 303.15);
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP38_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven of the mixtures (the study's own texts of the two pure liquids,
  // 8/92 and 49/51 aside): their five curves; of those four, the CTE
  // derived from their dL/L.
  expectSuppliedCurvesRunTheHandbookWay(UID, 11 * 5 + 4);
}
