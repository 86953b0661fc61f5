// Propanoic acid with o-cresol and with m-cresol
// (zDefineOrganicHydrocarbonMixesP51) against well-established values:
// propanoic acid's density and viscosity at 25 C; the mixtures between the
// pure liquids in viscosity and surface tension and a little denser than
// their ideal mixture; and no supplied curve below zero or against the
// handbook's trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
namespace OCresol = OrganicHydrocarbonMixesTest::PropanoicAcidOCresol;
namespace MCresol = OrganicHydrocarbonMixesTest::PropanoicAcidMCresol;

constexpr const char* O_NAME = "CC(C3H6O2)CC - CC(C7H8O)CC mixtures (propanoic acid/o-cresol)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // Propanoic acid: 0.9882 g/cm^3 and viscosity 1.030 mPa-s at 25 C.
    {17800, O_NAME, RHO, LIQUID, 10, 298.15, 0.9882, 0.005},
    {17800, O_NAME, VIS, LIQUID, 10, 298.15, 1.030e-3, 0.03},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP51_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, handbook().expectAgreeingUnsourced(CASES));
}

// At 40 C each mixture's viscosity and surface tension lie between the pure
// liquids', and its density up to 1 % above the ideal mixture of the two
// (74.08 and 108.14 g/mol) at its mole fraction: the 13 mol % mixture with
// m-cresol comes out denser than either.
TEST(OrganicHydrocarbonMixesP51_HandbookValues, MixturesOfThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(51, 40, 3);
  expectMixturesOfThePureLiquids(run, OCresol::record(), 74.08, 108.14, 313.15, 0.01);
  expectMixturesOfThePureLiquids(run, MCresol::record(), 74.08, 108.14, 313.15, 0.01);
}

// The CTE and MTE texts written out from the study's dL/L (its other texts
// are its own): none below zero, each rising with temperature as the dL/L
// it is the slope or the secant of.
TEST(OrganicHydrocarbonMixesP51_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS, ST});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {17800, 17804});
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, {17800, 17804});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, ST}, [&](const Material& m, int, int, int,
                                                                     const BlockOfData&) {
    if (m.getUniqueID() == 17800 || m.getUniqueID() == 17804) ++supplied;
  });
  // The CTE of eight mixtures of each record (all but the first) and the
  // MTE of the m-cresol mixtures 68/32, 77/23 and 93/7.
  EXPECT_EQ(2 * 8 + 3, supplied);
}

// Every curve of the class, the sources' own included: the liquids thin,
// expand and flow more easily as they warm, their surface tension falls.
TEST(OrganicHydrocarbonMixesP51_HandbookValues, EveryCurveRunsTheHandbookWay) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(51, 40, 3);
  for (long uid : {17800, 17804}) expectEveryCurveRunsTheHandbookWay(run, uid);
}
