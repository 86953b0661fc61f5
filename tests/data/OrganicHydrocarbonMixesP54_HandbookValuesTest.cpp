// 2-Ethylhexanol and 2,6-dimethylcyclohexanone
// (zDefineOrganicHydrocarbonMixesP54) against well-established values:
// pure 2-ethylhexanol's density at 25 C and 40 C; the source's own
// deviation (the viscous 2-ethylhexanol of the 2020 study); the mixtures
// between the pure liquids, near their ideal mixture; and the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::EthylhexanolDimethylcyclohexanone;

constexpr const char* NAME = "CC(C8H18O)CC - CC(C8H14O)CC mixtures (2-ethylhexanol/2,6-dimethylcyclohexanone)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 2-Ethylhexanol: 0.829 g/cm^3 at 25 C and 0.818 at 40 C.
    {UID, NAME, RHO, LIQUID, 10, 298.15, 0.829, 0.005},
    {UID, NAME, RHO, LIQUID, 10, 313.15, 0.818, 0.005},
    // The source's own: the study's 2-ethylhexanol gives 8.9 mPa-s at 25 C,
    // two fifths above the well-established 6.3 mPa-s.
    {UID, NAME, VIS, LIQUID, 10, 298.15, 6.3e-3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP54_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids', and its density within 0.2 % of the ideal mixture of the two
// (130.23 and 126.20 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP54_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(54, 40, 1);
  expectMixturesBetween(run, UID, COMPOSITIONS, {RHO, VIS}, 308.15);
  expectNearIdealDensity(run, UID, MOL_PCT_A, 130.23, 126.20, 308.15, 0.002);
}

// The supplied curves: the mixtures thin, expand and flow more easily as
// they warm, their expansion coefficients grow, and none goes below zero.
TEST(OrganicHydrocarbonMixesP54_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {UID});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {UID});
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, {UID});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int,
                                                                const BlockOfData&) {
    if (m.getUniqueID() == UID) ++supplied;
  });
  // The five curves of the eight mixtures mixed from the pure liquids, and
  // the CTE of the study's 10/90 mixture, derived from its dL/L.
  EXPECT_EQ(8 * 5 + 1, supplied);
}
