// N-ethylaniline and chlorobenzene (zDefineOrganicHydrocarbonMixesP37)
// against well-established values: the pure liquids' densities at 293 K and
// chlorobenzene's viscosity at 303 K and 313 K; the source's own deviation
// (the steep expansion of its chlorobenzene); the mixtures between the pure
// liquids, near their ideal mixture; and the supplied curves of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;

using namespace OrganicHydrocarbonMixesTest::EthylanilineChlorobenzene;
constexpr const char* NAME = "CC(C8H11N)CC - CC(C6H5Cl)CC mixtures (N-ethylaniline/chlorobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // Chlorobenzene: 1.1058 g/cm^3 at 20 C; viscosity 0.753 mPa-s at 25 C
    // and 0.575 at 50 C, so 0.711 at 30 C and 0.637 at 40 C on a line in
    // 1/T.  N-ethylaniline: 0.9625 g/cm^3 at 20 C.
    {UID, NAME, RHO, LIQUID, 0, 293.15, 1.1058, 0.005},
    {UID, NAME, VIS, LIQUID, 0, 303.15, 0.711e-3, 0.03},
    {UID, NAME, VIS, LIQUID, 0, 313.15, 0.637e-3, 0.03},
    {UID, NAME, RHO, LIQUID, 14, 293.15, 0.9625, 0.005},
    // The source's own: its chlorobenzene densities at 30, 35 and 40 C fall
    // by 1.315e-3 g/cm^3 per K, against the handbook's volume expansion of
    // 0.98e-3/K (about 1.07e-3 g/cm^3 per K), so its linear expansion runs
    // a fifth above the handbook's.
    {UID, NAME, MTE, LIQUID, 0, 308.15, 0.98e-3 / 3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP37_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP37_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity at 30 C lie between the pure
// liquids', and its density within 0.5 % of the ideal mixture of the two
// (121.18 and 112.56 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP37_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(37, 40, 1), UID, 15, MEASURED, 121.18, 112.56,
                                   303.15);
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP37_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven of the mixtures (the study's own texts of 6/94, 49/51 and pure
  // N-ethylaniline and the shared chlorobenzene curves aside): their five
  // curves; of those three, the CTE derived from their dL/L.
  expectSuppliedCurvesRunTheHandbookWay(UID, 11 * 5 + 3);
}
