// Acetic acid with p-cresol and butyric acid with o-cresol
// (zDefineOrganicHydrocarbonMixesP49) against well-established values: the
// pure acids' densities, viscosities and surface tension at room
// temperature and acetic acid's viscosity at 100 C, p-cresol's density at
// 40 C; the source's own deviation (butyric acid's viscosity at 25 C); the
// mixtures between the pure liquids in viscosity and surface tension and a
// little denser than their ideal mixture; and no supplied curve below zero
// or against the handbook's trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
namespace Acetic = OrganicHydrocarbonMixesTest::AceticAcidPCresol;
namespace Butyric = OrganicHydrocarbonMixesTest::ButyricAcidOCresol;

constexpr const char* ACETIC = "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/p-cresol)";
constexpr const char* BUTYRIC = "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/o-cresol)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // Acetic acid: 1.0446 g/cm^3 at 25 C; viscosity 1.056 mPa-s at 25 C
    // and 0.464 at 100 C; surface tension 27.1 mN/m at 25 C.
    {17806, ACETIC, RHO, LIQUID, 10, 298.15, 1.0446, 0.005},
    {17806, ACETIC, VIS, LIQUID, 10, 298.15, 1.056e-3, 0.04},
    {17806, ACETIC, VIS, LIQUID, 10, 373.15, 0.464e-3, 0.04},
    {17806, ACETIC, ST, LIQUID, 10, 298.15, 27.1e-3, 0.02},
    // p-Cresol (molten from 35 C): 1.0185 g/cm^3 at 40 C.
    {17806, ACETIC, RHO, LIQUID, 0, 313.15, 1.0185, 0.005},
    // Butyric acid: 0.9528 g/cm^3 at 25 C; viscosity 1.814 mPa-s at 15 C.
    {17802, BUTYRIC, RHO, LIQUID, 10, 298.15, 0.9528, 0.005},
    {17802, BUTYRIC, VIS, LIQUID, 10, 288.15, 1.814e-3, 0.03},
    // The source's own: its quadratic in T for butyric acid's viscosity
    // falls too slowly, 1.52 mPa-s at 25 C against the handbook's 1.426.
    {17802, BUTYRIC, VIS, LIQUID, 10, 298.15, 1.426e-3, 0.03, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP49_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP49_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// At 40 C each mixture's viscosity and surface tension lie between the pure
// liquids', and its density a little above the ideal mixture of the two at
// its mole fraction: up to 0.5 % with p-cresol (60.05 and 108.14 g/mol),
// whose density lies within 1 % of acetic acid's, so that the 73, 81 and
// 88 mol % mixtures come out denser than either; up to 1.3 % with o-cresol
// (88.106 and 108.14 g/mol).
TEST(OrganicHydrocarbonMixesP49_HandbookValues, MixturesOfThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(49, 40, 3);
  expectMixturesOfThePureLiquids(run, Acetic::record(), 60.05, 108.14, 313.15, 0.005);
  expectMixturesOfThePureLiquids(run, Butyric::record(), 88.106, 108.14, 313.15, 0.015);
}

// The CTE texts written out from the study's dL/L (its other texts are its
// own): none below zero, each rising with temperature as the dL/L it is
// the slope of.
TEST(OrganicHydrocarbonMixesP49_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS, ST});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {17806, 17802});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, ST}, [&](const Material& m, int, int, int,
                                                                     const BlockOfData&) {
    if (m.getUniqueID() == 17806 || m.getUniqueID() == 17802) ++supplied;
  });
  // The CTE of eight butyric acid mixtures, 22/78 to 91/9.
  EXPECT_EQ(8, supplied);
}

// Every curve of the class, the sources' own included: the liquids thin,
// expand and flow more easily as they warm, their surface tension falls.
TEST(OrganicHydrocarbonMixesP49_HandbookValues, EveryCurveRunsTheHandbookWay) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(49, 40, 3);
  for (long uid : {17806, 17802}) expectEveryCurveRunsTheHandbookWay(run, uid);
}
