// Ethanol, allyl alcohol and 1-propanol (zDefineOrganicsHydrocarbonsP044)
// against well-established values (allyl alcohol's density and heat
// capacity; 1-propanol's density, viscosity, boiling point, heat capacity,
// conductivity, surface tension and sodium-line index); ethanol's: the liquid's density, viscosity, heat capacity and surface
// tension at room temperature and above, the ideal gas's heat capacity,
// the vapour pressure (the brochure's, nine times one atmosphere at the
// boiling point, mended to the handbook's); and every supplied set of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP044_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Polycyclic::handbook;

constexpr const char* ETHANOL = "CC(C2H6O)CC (ethanol)";
constexpr long UID = OrganicsHydrocarbonsTest::p044::ETHANOL;

const Case CASES[] = {
    // 0.7893 g/cm^3 at 20 C and 0.7630 at 50 C; 1.074 mPa-s at 25 C and
    // 0.694 at 50 C; one atmosphere at 351.4 K; 112.3 J/(mol-K) at 25 C;
    // 21.97 mN/m at 25 C; the ideal gas's 65.6 J/(mol-K) at 25 C and 142.0
    // at 1000 K; the liquid at 25 MPa and 20 C 2.3 % denser than at one
    // atmosphere.
    {UID, ETHANOL, RHO, 1, 0, 293.15, 0.7893, 0.002},
    {UID, ETHANOL, RHO, 1, 0, 323.15, 0.7630, 0.003},
    {UID, ETHANOL, VIS, 1, 0, 298.15, 1.074e-3, 0.03},
    {UID, ETHANOL, VIS, 1, 0, 323.15, 0.694e-3, 0.04},
    {UID, ETHANOL, HC, 1, -1, 298.15, 112.3 / 4.184, 0.01},
    {UID, ETHANOL, ST, 1, -1, 298.15, 0.02197, 0.01},
    {UID, ETHANOL, HC, 2, -1, 298.15, 65.6 / 4.184, 0.01},
    {UID, ETHANOL, HC, 2, -1, 1000, 142.0 / 4.184, 0.01},
    {UID, ETHANOL, RHO, 1, 5, 293.15, 0.7893 * 1.023, 0.003},
    // Allyl alcohol: 0.8540 g/cm^3 at 20 C, 138.9 J/(mol-K) at 25 C.
    {17796, "CC(C3H6O)CC (allyl alcohol)", RHO, 1, -1, 293.15, 0.8540, 0.002},
    {17796, "CC(C3H6O)CC (allyl alcohol)", HC, 1, -1, 298.15, 138.9 / 4.184, 0.01},
    // 1-Propanol: 0.8035 g/cm^3 at 20 C; 1.945 mPa-s at 25 C; one
    // atmosphere at 370.3 K; 143.9 J/(mol-K), 0.154 W/(m-K) at 25 C; 23.7
    // mN/m and nD 1.3850 at 20 C.
    {2127, "CC(C3H8O)CC (1-propanol)", RHO, 1, 0, 293.15, 0.8035, 0.002},
    {2127, "CC(C3H8O)CC (1-propanol)", VIS, 1, 0, 298.15, 1.945e-3, 0.03},
    {2127, "CC(C3H8O)CC (1-propanol)", VP, 1, -1, 370.3, 760, 0.01},
    {2127, "CC(C3H8O)CC (1-propanol)", HC, 1, -1, 298.15, 143.9 / 4.184, 0.01},
    {2127, "CC(C3H8O)CC (1-propanol)", K, 1, -1, 298.15, 1.54e-3, 0.03},
    {2127, "CC(C3H8O)CC (1-propanol)", ST, 1, -1, 293.15, 0.0237, 0.01},
    {2127, "CC(C3H8O)CC (1-propanol)", DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.3850, 0.0005},
    // Ethanol's vapour pressure: one atmosphere at 351.44 K, 44.2 mm Hg at
    // 20 C.
    {UID, ETHANOL, VP, 1, -1, 351.44, 760, 0.01},
    {UID, ETHANOL, VP, 1, -1, 293.15, 44.2, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP044_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, handbook().expectAgreeingUnsourced(CASES));
}

// The class's supplied sets: nothing below zero; ethanol's liquid density
// falls (allyl alcohol's and 1-propanol's supplied densities are their
// saturated vapours', rising: their own tests); the dL/L and heat
// capacity rise with temperature; the surface tension falls.
TEST(OrganicsHydrocarbonsP044_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = {UID, 17796, 2127};
  handbook().expectNonNegative({RHO, MTE, CTE, HC, CP, VIS, ST});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});  // the others' supplied densities: saturated vapours
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
}
