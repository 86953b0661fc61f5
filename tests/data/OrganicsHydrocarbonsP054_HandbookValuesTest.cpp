// The C14 to C16 alcohols (zDefineOrganicsHydrocarbonsP054) against
// well-established values: 1-hexadecanol's density, viscosity, heat
// capacity and sodium-line index of the melt, 2-hexyl-1-decanol's density,
// 1-pentadecanol's heat capacity, one atmosphere at the boiling points of
// the branched C14 alcohols; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p053::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* HD1 = "CC(C16H34O)CC (1-hexadecanol)";
constexpr const char* PD1 = "CC(C15H32O)CC (1-pentadecanol)";
constexpr const char* HXD = "CC(C16H34O)CC (2-hexyl-1-decanol)";
constexpr const char* IBO = "CC(C14H30O)CC (3,3-dimethyl-4-isobutyl-4-octanol)";
constexpr const char* TBH = "CC(C14H30O)CC (3,3,6-trimethyl-4-tert-butyl-4-heptanol)";

const Case CASES[] = {
    // 1-Hexadecanol melt: 0.818 g/cm^3 at 50 C, 0.772 at 120 C; 9.1
    // mPa-s at 55 C; 575 J/(mol-K) at 320 K; nD 1.4283 at 80 C.
    {17109, HD1, RHO, 1, 0, 323.15, 0.818, 0.003},
    {17109, HD1, RHO, 1, 0, 393.15, 0.772, 0.005},
    {17109, HD1, VIS, 1, 0, 328.15, 9.1e-3, 0.05},
    {17109, HD1, HC, 1, -1, 320, 575.0 / 4.184, 0.03},
    {17109, HD1, RI, 0, 0, 353.15, 1.4283, 0.001},
    // 2-Hexyl-1-decanol: 0.836 g/cm^3 at 25 C.
    {18731, HXD, RHO, 1, -1, 298.15, 0.836, 0.003},
    // 1-Pentadecanol: some 560 J/(mol-K) at 320 K.
    {17883, PD1, HC, 1, -1, 320, 560.0 / 4.184, 0.03},
    // One atmosphere at the stated boiling points.
    {18718, IBO, VP, 1, -1, 519.45, 760, 0.01},
    {18721, TBH, VP, 1, -1, 533.55, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP054_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied liquid densities thin as they warm and the expansion grows;
// vapour pressures rise; refractive indices fall with temperature and
// wavelength; nothing goes below zero.
TEST(OrganicsHydrocarbonsP054_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, VP, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4, OrganicsHydrocarbonsTest::p053::NOT_LIQUID_ALCOHOLS);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(CTE, +1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
