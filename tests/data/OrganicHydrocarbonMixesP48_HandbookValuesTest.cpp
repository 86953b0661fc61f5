// Acetic acid with o-cresol and with m-cresol
// (zDefineOrganicHydrocarbonMixesP48) against well-established values: the
// pure liquids' densities, viscosities and surface tensions; the mixtures
// between the pure liquids in viscosity, near their ideal mixture in
// density; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
namespace Binary = OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::AceticAcidCresols;

constexpr const char* O_NAME = "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/o-cresol)";
constexpr const char* M_NAME = "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/m-cresol)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // Acetic acid: 1.0492 g/cm^3 at 20 C and 1.018 at 50 C; viscosity
    // 1.056 mPa-s at 25 C; surface tension 27.1 mN/m at 25 C.
    {O_CRESOL_UID, O_NAME, RHO, LIQUID, 10, 293.15, 1.0492, 0.005},
    {O_CRESOL_UID, O_NAME, RHO, LIQUID, 10, 323.15, 1.018, 0.005},
    {O_CRESOL_UID, O_NAME, VIS, LIQUID, 10, 298.15, 1.056e-3, 0.03},
    {O_CRESOL_UID, O_NAME, ST, LIQUID, 10, 298.15, 27.1e-3, 0.02},
    // m-Cresol: 1.0336 g/cm^3 at 20 C.
    {M_CRESOL_UID, M_NAME, RHO, LIQUID, 0, 293.15, 1.0336, 0.005},
};

const WeightedClassRun& run() { return OrganicHydrocarbonMixesTest::classRun(48, 40, 3); }

}  // namespace

TEST(OrganicHydrocarbonMixesP48_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's viscosity at 35 C lies between the pure liquids' (acetic
// acid 60.05 g/mol, the cresols 108.14 g/mol); their pure densities lie
// within 0.2 % (o-cresol) and 1.5 % (m-cresol) of each other and the
// mixtures, which mostly contract, are denser than both in places: the
// o-cresol mixtures within 0.5 % of the ideal mixture of the two at their
// mole fractions, the m-cresol ones up to 0.65 % denser than it.
TEST(OrganicHydrocarbonMixesP48_HandbookValues, MixturesNearTheirIdealMixture) {
  expectMixturesNearIdeal(run(), O_CRESOL_UID, COMPOSITIONS, molFractions(O_CRESOL_MOL_PCT), 60.05, 108.14, 308.15,
                          0.005);
  expectMixturesNearIdeal(run(), M_CRESOL_UID, COMPOSITIONS, molFractions(M_CRESOL_MOL_PCT), 60.05, 108.14, 308.15,
                          0.008);
}

// The supplied curves, the mixtures' CTE derived from their dL/L, stay
// positive and rise with temperature.
TEST(OrganicHydrocarbonMixesP48_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS, ST});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {O_CRESOL_UID, M_CRESOL_UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, ST}, [&](const Material& m, int p, int, int,
                                                                     const BlockOfData&) {
    if (m.getUniqueID() == O_CRESOL_UID || m.getUniqueID() == M_CRESOL_UID) {
      ++supplied;
      EXPECT_EQ(CTE, p);
    }
  });
  // Of the nine mixtures of each record the CTE alone.
  EXPECT_EQ(2 * 9, supplied);
}
