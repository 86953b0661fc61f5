// o-Toluidine with 1-butanol and with 1-pentanol
// (zDefineOrganicHydrocarbonMixesP46) against well-established values: the
// pure alkanols' densities and viscosities; the mixtures between the pure
// liquids, near their ideal mixture; and the supplied curves of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
namespace Binary = OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::ToluidineAlkanols;

constexpr const char* BUTANOL_NAME = "CC(C7H9N)CC - CC(C4H10O)CC mixtures (o-toluidine/1-butanol)";
constexpr const char* PENTANOL_NAME = "CC(C7H9N)CC - CC(C5H12O)CC mixtures (o-toluidine/1-pentanol)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1-Butanol: 0.8098 g/cm^3 at 20 C and 0.7864 at 50 C; viscosity 2.544
    // mPa-s at 25 C.
    {BUTANOL_UID, BUTANOL_NAME, RHO, LIQUID, 0, 293.15, 0.8098, 0.005},
    {BUTANOL_UID, BUTANOL_NAME, RHO, LIQUID, 0, 323.15, 0.7864, 0.005},
    {BUTANOL_UID, BUTANOL_NAME, VIS, LIQUID, 0, 298.15, 2.544e-3, 0.02},
    // 1-Pentanol: 0.8144 g/cm^3 at 20 C; viscosity 3.619 mPa-s at 25 C, the
    // 2024 study's line 3.5 % below it.
    {PENTANOL_UID, PENTANOL_NAME, RHO, LIQUID, 0, 293.15, 0.8144, 0.005},
    {PENTANOL_UID, PENTANOL_NAME, VIS, LIQUID, 0, 298.15, 3.619e-3, 0.05},
};

const WeightedClassRun& run() { return OrganicHydrocarbonMixesTest::classRun(46, 40, 2); }

}  // namespace

TEST(OrganicHydrocarbonMixesP46_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids', its density within 0.5 % of the ideal mixture of the two
// (107.15 g/mol and 74.12 or 88.15 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP46_HandbookValues, MixturesLieBetweenThePureLiquids) {
  Binary::expectMixturesBetweenPureLiquids(run(), BUTANOL_UID, COMPOSITIONS, molFractions(MOL_PCT), 107.15, 74.12,
                                           308.15);
  Binary::expectMixturesBetweenPureLiquids(run(), PENTANOL_UID, COMPOSITIONS, molFractions(MOL_PCT), 107.15, 88.15,
                                           308.15);
}

// The supplied curves, the mixtures' CTE derived from their dL/L, stay
// positive and rise with temperature.
TEST(OrganicHydrocarbonMixesP46_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {BUTANOL_UID, PENTANOL_UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int p, int, int, const BlockOfData&) {
    if (m.getUniqueID() == BUTANOL_UID || m.getUniqueID() == PENTANOL_UID) {
      ++supplied;
      EXPECT_EQ(CTE, p);
    }
  });
  // Of the ten mixtures of each record the CTE alone.
  EXPECT_EQ(2 * 10, supplied);
}
