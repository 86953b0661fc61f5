// Butyric acid with m-cresol and with p-cresol
// (zDefineOrganicHydrocarbonMixesP50) against well-established values:
// m-cresol's density at 20 C and viscosity at 25 C, p-cresol's density at
// 40 C; and the mixtures between the pure liquids in viscosity and surface
// tension and a little denser than their ideal mixture (every text of the
// class is the sources' own).
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
namespace MCresol = OrganicHydrocarbonMixesTest::ButyricAcidMCresol;
namespace PCresol = OrganicHydrocarbonMixesTest::ButyricAcidPCresol;

constexpr const char* M_NAME = "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/m-cresol)";
constexpr const char* P_NAME = "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/p-cresol)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // m-Cresol: 1.034 g/cm^3 at 20 C; viscosity 12.9 mPa-s at 25 C.
    {17805, M_NAME, RHO, LIQUID, 0, 293.15, 1.034, 0.005},
    {17805, M_NAME, VIS, LIQUID, 0, 298.15, 12.9e-3, 0.05},
    // p-Cresol (molten from 35 C): 1.0185 g/cm^3 at 40 C; butyric acid
    // 0.9528 g/cm^3 at 25 C.
    {17808, P_NAME, RHO, LIQUID, 0, 313.15, 1.0185, 0.005},
    {17808, P_NAME, RHO, LIQUID, 10, 298.15, 0.9528, 0.005},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP50_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

// At 40 C each mixture's viscosity and surface tension lie between the pure
// liquids', and its density up to 1 % above the ideal mixture of the two
// (88.106 and 108.14 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP50_HandbookValues, MixturesOfThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(50, 40, 2);
  expectMixturesOfThePureLiquids(run, MCresol::record(), 88.106, 108.14, 313.15, 0.01);
  expectMixturesOfThePureLiquids(run, PCresol::record(), 88.106, 108.14, 313.15, 0.01);
}

// Every curve of the class, the sources' own included: the liquids thin,
// expand and flow more easily as they warm, their surface tension falls.
TEST(OrganicHydrocarbonMixesP50_HandbookValues, EveryCurveRunsTheHandbookWay) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(50, 40, 2);
  for (long uid : {17805, 17808}) expectEveryCurveRunsTheHandbookWay(run, uid);
}
