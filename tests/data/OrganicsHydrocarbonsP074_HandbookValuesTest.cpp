// The nitro-aromatics, amides, amino acids and polypeptides
// (zDefineOrganicsHydrocarbonsP074) against well-established values: the
// solid densities at room temperature and 2-nitrophenol's one atmosphere at
// its boiling point; the sources' own deviations (the 1,2-dinitrobenzene
// density of the compound's page, the melt's near 120 C); and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP074_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p074::handbook;
namespace p074 = OrganicsHydrocarbonsTest::p074;

constexpr const char* ONP = "CC(C6H5NO3)CC (2-nitrophenol)";
constexpr const char* ODN = "CC(C6H4N2O4)CC (1,2-dinitrobenzene)";
constexpr const char* MDN = "CC(C6H4N2O4)CC (1,3-dinitrobenzene)";
constexpr const char* PDN = "CC(C6H4N2O4)CC (1,4-dinitrobenzene)";
constexpr const char* TNB = "CC(C6H3N3O6)CC (1,3,5-trinitrobenzene)";

const Case CASES[] = {
    // 2-Nitrophenol: 1.495 g/cm^3 at 20 C; boils at 216 C.
    {18171, ONP, RHO, 0, -1, 293.15, 1.495, 0.01},
    {18171, ONP, VP, 1, -1, 488, 760, 0.015},
    // 1,3- and 1,4-dinitrobenzene: 1.575 and 1.625 g/cm^3; 1,3,5-
    // trinitrobenzene: 1.76 g/cm^3.
    {18221, MDN, RHO, 0, -1, 293.15, 1.575, 0.01},
    {18222, PDN, RHO, 0, -1, 293.15, 1.625, 0.01},
    {18225, TNB, RHO, 0, -1, 293.15, 1.76, 0.04},
    // The source's own: the compound page's 1.31 g/cm^3 for
    // 1,2-dinitrobenzene is the melt's near 120 C; the crystal holds
    // 1.565 g/cm^3.
    {18220, ODN, RHO, 0, -1, 293.15, 1.565, 0.02, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP074_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP074_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets run the handbook way: heat capacities and specific
// heats grow with temperature.
TEST(OrganicsHydrocarbonsP074_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = p074::uids();
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
}
