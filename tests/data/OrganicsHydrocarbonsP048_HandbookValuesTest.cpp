// The methylpentanols, 2-ethyl-1-butanol, the dimethylbutanols and the
// heptanols (zDefineOrganicsHydrocarbonsP048) against well-established
// values: the liquid densities at 20 C, the vapour pressure of one
// atmosphere at the boiling point, the sodium-line index at 20 C,
// 1-heptanol's heat capacity, conductivity and density at room temperature;
// the source's own deviation (4-methyl-1-pentanol's index); and every supplied set of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alcohols::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* MP4 = "CC(C6H14O)CC (4-methyl-1-pentanol)";
constexpr const char* MIBC = "CC(C6H14O)CC (4-methyl-2-pentanol)";
constexpr const char* EB = "CC(C6H14O)CC (2-ethyl-1-butanol)";
constexpr const char* DMB = "CC(C6H14O)CC (3,3-dimethyl-1-butanol)";
constexpr const char* HP1 = "CC(C7H16O)CC (1-heptanol)";
constexpr const char* HP2 = "CC(C7H16O)CC (2-heptanol)";
constexpr const char* HP3 = "CC(C7H16O)CC (3-heptanol)";
constexpr const char* HP4 = "CC(C7H16O)CC (4-heptanol)";

const Case CASES[] = {
    // 4-Methyl-1-pentanol: 0.8131 g/cm^3 at 20 C; one atmosphere at 152 C.
    {18610, MP4, RHO, 1, -1, 293.15, 0.8131, 0.002},
    {18610, MP4, VP, 1, -1, 425.15, 760, 0.015},
    // 4-Methyl-2-pentanol: 0.8075 g/cm^3, nD 1.4110; boils at 131.7 C.
    {18613, MIBC, RHO, 1, -1, 293.15, 0.8075, 0.002},
    {18613, MIBC, RI, 0, 0, 293.15, 1.4110, 0.0005},
    {18613, MIBC, VP, 1, -1, 404.85, 760, 0.01},
    // 2-Ethyl-1-butanol: 0.8326 g/cm^3; boils at 146.5 C.
    {18616, EB, RHO, 1, -1, 293.15, 0.8326, 0.002},
    {18616, EB, VP, 1, -1, 419.65, 760, 0.01},
    // 3,3-Dimethyl-1-butanol boils at 143 C.
    {18619, DMB, VP, 1, -1, 416.15, 760, 0.02},
    // 1-Heptanol: 0.8219 g/cm^3 at 20 C; 272.1 J/(mol-K) at 25 C; 0.158
    // W/(m-K) at 25 C; nD 1.4242; one atmosphere at 176.3 C.
    {17663, HP1, RHO, 1, -1, 293.15, 0.8219, 0.002},
    {17663, HP1, HC, 1, -1, 298.15, 272.1 / 4.184, 0.01},
    {17663, HP1, K, 1, -1, 298.15, 1.58e-3, 0.03},
    {17663, HP1, RI, 0, 2, 293.15, 1.4242, 0.0005},
    {17663, HP1, VP, 1, -1, 449.45, 760, 0.02},
    // The secondary heptanols: densities at 20 C, boiling points.
    {18622, HP2, RHO, 1, -1, 293.15, 0.8167, 0.002},
    {18622, HP2, VP, 1, -1, 432.35, 760, 0.01},
    {18623, HP3, RHO, 1, -1, 293.15, 0.8227, 0.002},
    {18623, HP3, VP, 1, -1, 429.95, 760, 0.01},
    {18624, HP4, RHO, 1, -1, 293.15, 0.8183, 0.002},
    {18624, HP4, VP, 1, -1, 428.65, 760, 0.01},
    // The source's own: 4-methyl-1-pentanol's sodium-line index gives
    // 1.4153 at 20 C, 0.13 % over the handbook's 1.4134.
    {18610, MP4, RI, 0, 0, 293.15, 1.4134, 0.001, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP048_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP048_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied liquid densities thin as they warm and the expansion grows;
// vapour pressures rise; refractive indices fall with temperature and
// wavelength; nothing goes below zero.
TEST(OrganicsHydrocarbonsP048_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, CP, VP, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
