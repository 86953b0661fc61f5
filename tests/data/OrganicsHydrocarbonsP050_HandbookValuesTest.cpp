// The octanols and methylheptanols (zDefineOrganicsHydrocarbonsP050)
// against well-established values: the liquid densities at 20 C, the
// vapour pressure of one atmosphere at the boiling point, the sodium-line
// index at 20 C; the source's own deviation (2-octanol's index); and every
// supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP050_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p050::handbook;
namespace p050 = OrganicsHydrocarbonsTest::p050;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* OC2 = "CC(C8H18O)CC (2-octanol)";
constexpr const char* OC3 = "CC(C8H18O)CC (3-octanol)";
constexpr const char* OC4 = "CC(C8H18O)CC (4-octanol)";
constexpr const char* MH61 = "CC(C8H18O)CC (6-methyl-1-heptanol)";
constexpr const char* MH22 = "CC(C8H18O)CC (2-methyl-2-heptanol)";
constexpr const char* MH33 = "CC(C8H18O)CC (3-methyl-3-heptanol)";

const Case CASES[] = {
    // 2-Octanol: 0.8193 g/cm^3 at 20 C; one atmosphere at 179.8 C.
    {18639, OC2, RHO, 1, -1, 293.15, 0.8193, 0.003},
    {18639, OC2, VP, 1, -1, 452.95, 760, 0.01},
    // 3-Octanol: 0.8258 g/cm^3 and nD 1.4252 at 20 C; boils at 174.7 C.
    {18640, OC3, RHO, 1, -1, 293.15, 0.8258, 0.002},
    {18640, OC3, RI, 0, 0, 293.15, 1.4252, 0.0005},
    {18640, OC3, VP, 1, -1, 447.85, 760, 0.01},
    // 4-Octanol: 0.8192 g/cm^3 and nD 1.4248 at 20 C; boils at 176.6 C.
    {18641, OC4, RHO, 1, -1, 293.15, 0.8192, 0.002},
    {18641, OC4, RI, 0, 0, 293.15, 1.4248, 0.0005},
    {18641, OC4, VP, 1, -1, 449.75, 760, 0.01},
    // 6-Methyl-1-heptanol (isooctyl alcohol): boils at 187.7 C.
    {18646, MH61, VP, 1, -1, 460.85, 760, 0.01},
    // 2-Methyl-2-heptanol: 0.8142 g/cm^3 at 20 C, one atmosphere at 156.7 C.
    {18647, MH22, RHO, 1, -1, 293.15, 0.8142, 0.006},
    {18647, MH22, VP, 1, -1, 429.85, 760, 0.01},
    // 3-Methyl-3-heptanol boils at 161 C.
    {18653, MH33, VP, 1, -1, 434.15, 760, 0.01},
    // The source's own: 2-octanol's sodium-line index gives 1.4260 at 20 C,
    // 0.4 % over the handbook's 1.4203.
    {18639, OC2, RI, 0, 0, 293.15, 1.4203, 0.001, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP050_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP050_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets of the line stay non-negative; those of this class run
// the handbook way.
TEST(OrganicsHydrocarbonsP050_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, HC, CP, VP, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  p050::expectSuppliedTrends(p050::uidsOf(OrganicsHydrocarbonsTest::classRun(50, 40, 19)));
}
