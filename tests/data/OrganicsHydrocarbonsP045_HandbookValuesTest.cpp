// 2-Propanol (zDefineOrganicsHydrocarbonsP045) against
// well-established values: the liquid density at 20 C, the viscosity at
// room temperature and at 50 C, the conductivity, heat capacity of the
// liquid and the ideal gas, surface tension and sodium-line index at room
// temperature, the vapour pressure at room temperature and one
// atmosphere at the boiling point; and every supplied set of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p045::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* IPA = "CC(C3H8O)CC (2-propanol)";

const Case CASES[] = {
    // 2-Propanol: 0.7855 g/cm^3 at 20 C; 2.40 mPa-s at 20 C and 1.03 at 50
    // C; 0.135 W/(m-K) at 300 K; 156.5 J/(mol-K) at 25 C in the liquid and
    // 89.3 in the ideal gas; 21.3 mN/m at 20 C; nD 1.3776 at 20 C; 45.4 mm
    // Hg at 25 C and one atmosphere at 82.3 C.
    {17038, IPA, RHO, 1, -1, 293.15, 0.7855, 0.002},
    {17038, IPA, VIS, 1, 0, 293.15, 2.40e-3, 0.03},
    {17038, IPA, VIS, 1, 0, 323.15, 1.03e-3, 0.05},
    {17038, IPA, K, 1, -1, 300, 1.35e-3, 0.03},
    {17038, IPA, HC, 1, -1, 298.15, 156.5 / 4.184, 0.02},
    {17038, IPA, HC, 2, -1, 298.15, 89.3 / 4.184, 0.01},
    {17038, IPA, ST, 1, -1, 293.15, 0.0213, 0.02},
    {17038, IPA, RI, 0, 2, 293.15, 1.3776, 0.0005},
    {17038, IPA, VP, 1, -1, 298.15, 45.4, 0.02},
    {17038, IPA, VP, 1, -1, 355.45, 760, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP045_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied liquid densities thin as they warm and the expansion grows;
// viscosities, conductivities, surface tensions, bulk moduli and
// refractive indices fall with temperature; vapour pressures and heat
// capacities rise; nothing goes below zero.
TEST(OrganicsHydrocarbonsP045_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, K, HC, CP, DIF, VP, ST, VIS, B, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(VIS, -1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(HC, +1, 0, 1e4);
  handbook().expectTrend(K, -1, 0, 1e4);
  handbook().expectTrend(ST, -1, 0, 1e4);
  handbook().expectTrend(B, -1, 0, 1e4);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
