// Propanoic acid with p-cresol and 2-ethylhexanol with benzyl chloride
// (zDefineOrganicHydrocarbonMixesP52) against well-established values: the
// pure liquids' densities, viscosities and surface tension; the source's
// own deviation (the viscous 2-ethylhexanol of the 2020 study); the
// mixtures between the pure liquids, near their ideal mixture; and the
// supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Series;
namespace Acid = OrganicHydrocarbonMixesTest::PropanoicAcidPCresol;
namespace Chloride = OrganicHydrocarbonMixesTest::EthylhexanolBenzylChloride;

constexpr const char* ACID = "CC(C3H6O2)CC - CC(C7H8O)CC mixtures (propanoic acid/p-cresol)";
constexpr const char* CHLORIDE = "CC(C8H18O)CC - CC(C7H7Cl)CC mixtures (2-ethylhexanol/benzyl chloride)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // p-Cresol (solid up to 35 C): 1.0185 g/cm^3 at 40 C.  Propanoic acid:
    // 0.9930 g/cm^3 at 20 C, viscosity 1.030 mPa-s at 25 C and surface
    // tension 26.2 mN/m at 25 C (the study's line stays 4 % under it).
    {Acid::UID, ACID, RHO, LIQUID, 0, 313.15, 1.0185, 0.005},
    {Acid::UID, ACID, RHO, LIQUID, 10, 293.15, 0.9930, 0.005},
    {Acid::UID, ACID, VIS, LIQUID, 10, 298.15, 1.030e-3, 0.03},
    {Acid::UID, ACID, ST, LIQUID, 10, 298.15, 26.2e-3, 0.05},
    // Benzyl chloride: viscosity 1.18 mPa-s at 25 C.
    {Chloride::UID, CHLORIDE, VIS, LIQUID, 0, 298.15, 1.18e-3, 0.05},
    // The source's own: the study's 2-ethylhexanol gives 8.9 mPa-s at 25 C,
    // two fifths above the well-established 6.3 mPa-s.
    {Chloride::UID, CHLORIDE, VIS, LIQUID, 10, 298.15, 6.3e-3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP52_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP52_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each propanoic acid mixture's density, viscosity and surface tension at
// 35 C lie between the pure liquids', and its density within 1 % of the
// ideal mixture of the two (74.08 and 108.14 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP52_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(52, 40, 3);
  expectMixturesBetween(run, Acid::UID, Acid::COMPOSITIONS, {RHO, VIS, ST}, 308.15);
  expectNearIdealDensity(run, Acid::UID, Acid::MOL_PCT_A, 74.08, 108.14, 308.15, 0.01);
}

// The supplied curves: the expansion coefficients of the liquids stay
// above 2e-4 1/K and grow as they warm.
TEST(OrganicHydrocarbonMixesP52_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS, ST});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {Acid::UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, ST}, [&](const Material& m, int, int, int,
                                                                    const BlockOfData&) {
    if (m.getUniqueID() == Acid::UID || m.getUniqueID() == Chloride::UID) ++supplied;
  });
  // Every text of the two records is the study's own or a shared curve but
  // the CTE of the nine propanoic acid mixtures, derived from their dL/L.
  EXPECT_EQ(9, supplied);
  handbook().forEachSuppliedCurve({CTE}, [&](const Material& m, int, int, int o, const BlockOfData& d) {
    if (m.getUniqueID() != Acid::UID) return;
    for (double T : {293.0, 305.0, 318.16}) EXPECT_GT(valueAt(d, CTE, T), 2e-4) << o << " " << T;
  });
}
