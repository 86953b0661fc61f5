// o-Toluidine with 1-hexanol (zDefineOrganicHydrocarbonMixesP47) against
// well-established values: pure 1-hexanol's density and viscosity; the
// mixtures between the pure liquids, near their ideal mixture.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
namespace Binary = OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::ToluidineAlkanols;

constexpr const char* NAME = "CC(C7H9N)CC - CC(C6H14O)CC mixtures (o-toluidine/1-hexanol)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1-Hexanol: 0.8136 g/cm^3 at 20 C, the catalogue's line 0.7 % above
    // it; viscosity 4.578 mPa-s at 25 C.
    {HEXANOL_UID, NAME, RHO, LIQUID, 0, 293.15, 0.8136, 0.01},
    {HEXANOL_UID, NAME, VIS, LIQUID, 0, 298.15, 4.578e-3, 0.03},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP47_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids', its density within 0.5 % of the ideal mixture of the two
// (107.15 and 102.17 g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP47_HandbookValues, MixturesLieBetweenThePureLiquids) {
  Binary::expectMixturesBetweenPureLiquids(OrganicHydrocarbonMixesTest::classRun(47, 40, 1), HEXANOL_UID,
                                           COMPOSITIONS, molFractions(HEXANOL_MOL_PCT), 107.15, 102.17, 308.15);
}

// Every text of the record is the study's own or the catalogue's: none is
// supplied.
TEST(OrganicHydrocarbonMixesP47_HandbookValues, NoSuppliedCurves) {
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == HEXANOL_UID) ++supplied;
  });
  EXPECT_EQ(0, supplied);
}
