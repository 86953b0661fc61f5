// 2-Propanol and 1-butanol (zDefineOrganicsHydrocarbonsP045) against
// well-established values: the liquid density at 20 C, the viscosity at
// room temperature and at 50 C, the conductivity, heat capacity of the
// liquid and the ideal gas, surface tension and sodium-line index at room
// temperature, the vapour pressure at room temperature, at 100 C and one
// atmosphere at the boiling point; the sources' own deviations; and every
// supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p045::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* IPA = "CC(C3H8O)CC (2-propanol)";
constexpr const char* BU1 = "CC(C4H10O)CC (1-butanol)";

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
    // 1-Butanol: 0.8098 g/cm^3 at 20 C; 2.54 mPa-s at 25 C and 1.40 at 50
    // C; 0.153 W/(m-K) at 25 C; 177.2 J/(mol-K) at 25 C in the liquid and
    // 108.8 in the ideal gas; 24.9 mN/m at 25 C; nD 1.3993 at 20 C; 390 mm
    // Hg at 100 C and one atmosphere at 117.7 C; Ks = 1.24 GPa at 25 C
    // (0.806 g/cm^3, 1240 m/s).
    {17247, BU1, RHO, 1, 0, 293.15, 0.8098, 0.002},
    {17247, BU1, VIS, 1, 0, 298.15, 2.54e-3, 0.03},
    {17247, BU1, VIS, 1, 0, 323.15, 1.40e-3, 0.04},
    {17247, BU1, K, 1, -1, 298.15, 1.53e-3, 0.05},
    {17247, BU1, HC, 1, -1, 298.15, 177.2 / 4.184, 0.01},
    {17247, BU1, HC, 2, -1, 298.15, 108.8 / 4.184, 0.01},
    {17247, BU1, ST, 1, -1, 298.15, 0.0249, 0.01},
    {17247, BU1, RI, 0, 2, 293.15, 1.3993, 0.0005},
    {17247, BU1, VP, 1, -1, 373.15, 390, 0.02},
    {17247, BU1, VP, 1, -1, 390.85, 760, 0.02},
    {17247, BU1, B, 1, -1, 298.15, 1.24, 0.02},
    // The sources' own: 1-butanol's vapour pressure gives 6.27 mm Hg at 25
    // C, 5.6 % under the 6.64 of the Antoine equation of the 296 K to 391 K
    // measurements.
    {17247, BU1, VP, 1, -1, 298.15, 6.64, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP045_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP045_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied liquid densities thin as they warm (isoamyl alcohol's
// saturated vapour, its one supplied density, grows denser) and the
// expansion grows;
// viscosities, conductivities, surface tensions, bulk moduli and
// refractive indices fall with temperature; vapour pressures and heat
// capacities rise; nothing goes below zero.
TEST(OrganicsHydrocarbonsP045_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative(
      {RHO, MTE, CTE, K, HC, CP, DIF, VP, ST, VIS, B, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4, {17965});
  handbook().expectTrend(RHO, +1, 0, 1e4, {}, {17965});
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
