// N-formylmorpholine with fluorobenzene and with chlorobenzene
// (zDefineOrganicHydrocarbonMixesP41) against well-established values: the
// pure liquids' densities and fluorobenzene's viscosity; the mixtures
// between the pure liquids, near their ideal mixture; and the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::FormylmorpholineFluorobenzene;
namespace Chloro = OrganicHydrocarbonMixesTest::FormylmorpholineChlorobenzene;

constexpr const char* NAME = "CC(C5H9NO2)CC - CC(C6H5F)CC mixtures (N-formylmorpholine/fluorobenzene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // Fluorobenzene: 1.0225 g/cm^3 at 20 C, viscosity 0.550 mPa-s at 25 C
    // (5 K below the set's range).  N-formylmorpholine: 1.145 g/cm^3 at
    // 25 C.
    {UID, NAME, RHO, LIQUID, 0, 293.15, 1.0225, 0.005},
    {UID, NAME, VIS, LIQUID, 0, 298.15, 0.550e-3, 0.05},
    {UID, NAME, RHO, LIQUID, 10, 298.15, 1.145, 0.005},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP41_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(3, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids'; the two contract on mixing, the mixtures up to 1.2 % denser
// than the ideal mixture of the two (115.13 and 96.10 g/mol) at their mole
// fractions, within 1.5 % of it.
TEST(OrganicHydrocarbonMixesP41_HandbookValues, MixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(41, 40, 3), UID, COMPOSITIONS,
                                   molFractions(), 115.13, 96.10, 308.15, 0.015);
}

// The chlorobenzene mixtures likewise, within 1 % of the ideal mixture
// (115.13 and 112.56 g/mol).
TEST(OrganicHydrocarbonMixesP41_HandbookValues, ChlorobenzeneMixturesLieBetweenThePureLiquids) {
  expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(41, 40, 3), Chloro::UID,
                                   Chloro::COMPOSITIONS, Chloro::molFractions(), 115.13, 112.56, 308.15, 0.01);
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP41_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID, Chloro::UID});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {UID, Chloro::UID});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {UID, Chloro::UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == UID || m.getUniqueID() == Chloro::UID) ++supplied;
  });
  // Of each record seven mixtures (the study's own texts of 9/91 and 48/52,
  // of 10/90 and 50/50, and the shared curves of the pure liquids aside):
  // their dL/L, CTE, MTE and viscosity (every mixture's density is the
  // study's own); of those two, the CTE derived from their dL/L.
  EXPECT_EQ(2 * (7 * 4 + 2), supplied);
}
