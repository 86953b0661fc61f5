// Propyl propanoate with n-octane and o-toluidine with 1-propanol
// (zDefineOrganicHydrocarbonMixesP45) against well-established values: the
// pure liquids' densities and viscosities; the mixtures between the pure
// liquids, near their ideal mixture; and the supplied curves of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
namespace Binary = OrganicHydrocarbonMixesTest::Binary;
namespace Octane = OrganicHydrocarbonMixesTest::PropylPropanoateOctane;
namespace Propanol = OrganicHydrocarbonMixesTest::ToluidinePropanol;

constexpr const char* OCTANE_NAME = "CC(C6H12O2)CC - CC(C8H18)CC mixtures (propyl propanoate/n-octane)";
constexpr const char* PROPANOL_NAME = "CC(C7H9N)CC - CC(C3H8O)CC mixtures (o-toluidine/1-propanol)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // n-Octane: 0.7025 g/cm^3 at 20 C; viscosity 0.508 mPa-s at 25 C and
    // 0.385 mPa-s at 50 C.  Propyl propanoate: 0.8809 g/cm^3 at 20 C.
    {Octane::UID, OCTANE_NAME, RHO, LIQUID, 0, 293.15, 0.7025, 0.005},
    {Octane::UID, OCTANE_NAME, VIS, LIQUID, 0, 298.15, 0.508e-3, 0.02},
    {Octane::UID, OCTANE_NAME, VIS, LIQUID, 0, 323.15, 0.385e-3, 0.02},
    {Octane::UID, OCTANE_NAME, RHO, LIQUID, 10, 293.15, 0.8809, 0.005},
    // 1-Propanol: 0.8035 g/cm^3 at 20 C, viscosity 1.945 mPa-s at 25 C.
    // o-Toluidine: 0.9984 g/cm^3 at 20 C.
    {Propanol::UID, PROPANOL_NAME, RHO, LIQUID, 0, 293.15, 0.8035, 0.005},
    {Propanol::UID, PROPANOL_NAME, VIS, LIQUID, 0, 298.15, 1.945e-3, 0.02},
    {Propanol::UID, PROPANOL_NAME, RHO, LIQUID, 11, 293.15, 0.9984, 0.005},
};

const WeightedClassRun& run() { return OrganicHydrocarbonMixesTest::classRun(45, 40, 3); }

}  // namespace

TEST(OrganicHydrocarbonMixesP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids'; the ester and the alkane expand on mixing, the mixtures up to
// 0.55 % less dense than the ideal mixture of the two (116.16 and 114.23
// g/mol) at their mole fractions, within 0.7 % of it.
TEST(OrganicHydrocarbonMixesP45_HandbookValues, PropanoateMixturesLieBetweenThePureLiquids) {
  Binary::expectMixturesBetweenPureLiquids(run(), Octane::UID, Octane::COMPOSITIONS, molFractions(Octane::MOL_PCT),
                                           116.16, 114.23, 308.15, 0.007);
}

// The o-toluidine mixtures likewise (107.15 and 60.10 g/mol).
TEST(OrganicHydrocarbonMixesP45_HandbookValues, ToluidineMixturesLieBetweenThePureLiquids) {
  Binary::expectMixturesBetweenPureLiquids(run(), Propanol::UID, Propanol::COMPOSITIONS,
                                           molFractions(Propanol::MOL_PCT), 107.15, 60.10, 308.15);
}

// The supplied curves, the mixtures' CTE derived from their dL/L, stay
// positive and rise with temperature, as a liquid's expansion does.
TEST(OrganicHydrocarbonMixesP45_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {Octane::UID, Propanol::UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int p, int, int, const BlockOfData&) {
    if (m.getUniqueID() == Octane::UID || m.getUniqueID() == Propanol::UID) {
      ++supplied;
      EXPECT_EQ(CTE, p);
    }
  });
  // Of the nine and the ten mixtures the CTE alone.
  EXPECT_EQ(9 + 10, supplied);
}
