// The complex salts of zDefineSaltsMultiP00 on against well-established
// handbook values: heat capacities near room temperature, molten densities
// and the vapour of trichlorosilane; and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsMultiP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int HC = P::HEAT_CAPACITY;
constexpr int VP = P::VAPOR_PRESSURE;
constexpr int VIS = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int SIG = P::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& complexes() { return multi00::audit(0, 0, 23); }

const Case CASES[] = {
    // NH4Cl 84.1 J/mol-K and KCN 66.3 at 298 K.
    {15968, "CC(NH4Cl)CC", HC, 0, -1, 298.15, 84.1 / 4.184, 0.01},
    {15913, "KCN", HC, 0, -1, 298.15, 66.3 / 4.184, 0.01},
    // Molten KSCN 1.61 g/cm3 and NaSCN 1.70 near their melting points;
    // KSCN conducts 0.2 S/cm near 480 K.
    {5107, "KSCN", RHO, 1, -1, 480, 1.59, 0.02},
    {5108, "NaSCN", RHO, 1, -1, 600, 1.70, 0.02},
    {5107, "KSCN", SIG, 1, -1, 480, 21.7, 0.05},
    // Trichlorosilane: 65.8 kPa of vapour at 20 C (494 mm Hg), 18 mN/m.
    {17838, "CC(SiHCl3)CC (trichlorosilane)", VP, 1, -1, 293.15, 494, 0.05},
    {17838, "CC(SiHCl3)CC (trichlorosilane)", ST, 1, -1, 293, 0.0184, 0.05},
};

}  // namespace

TEST(SaltsMultiP00_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(7, complexes().expectAgreeing(CASES));
}

TEST(SaltsMultiP00_HandbookValues, SuppliedCurvesArePositive) {
  complexes().expectNonNegative({RHO, CP, HC, RES, SIG, VIS, ST, VP, MTE, CTE});
}

// Melt densities, viscosities, surface tensions and resistivities fall
// with temperature; expansion, vapour pressures and the solids' heats rise
// (the ammonium salts' drop at their transitions is left to their own
// test).
TEST(SaltsMultiP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = complexes();
  for (int p : {RHO, ST, RES, VIS}) f.expectTrend(p, -1, 1e-6, 1e9);
  for (int p : {DLL, VP, CTE, MTE, SIG}) f.expectTrend(p, 1, 1e-6, 1e9);
  f.expectTrend(HC, 1, 1e-6, 1e9, {15967, 15968});
  f.expectTrend(CP, 1, 1e-6, 1e9, {15967, 15968});
}
