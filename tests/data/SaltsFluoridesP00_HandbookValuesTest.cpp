// The fluorides against well-established handbook values: room-temperature
// and elevated-temperature values of the crystals and melts, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsFluoridesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP_ = DefinePropNames::VAPOR_PRESSURE;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int ST_ = DefinePropNames::SURFACE_TENSION;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr double CAL = 1 / 4.184;

const HandbookCheck::Family& fluorides() {
  static const HandbookCheck::Family f(fluorides00::classNames(), 60, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Barium fluoride: 4.89 g/cm3, alpha 18.4e-6 / K, k 11.7 W/m-K, Cp 71.2
    // J/mol-K, B 57.8 GPa, E 65.8 GPa at room temperature; n = 1.4744 at
    // 589 nm; the vapour's Cp 51 J/mol-K.
    {2452, "CC(BaF2)CC", RHO, 0, -1, 293, 4.89, 0.005},
    {2452, "CC(BaF2)CC", MTE, 0, -1, 300, 18.4e-6, 0.06},
    {2452, "CC(BaF2)CC", K, 0, -1, 300, 0.117, 0.05},
    {2452, "CC(BaF2)CC", CPM, 0, -1, 298, 71.2 * CAL, 0.03},
    {2452, "CC(BaF2)CC", B, 0, -1, 295, 57.8, 0.03},
    {2452, "CC(BaF2)CC", E, 0, -1, 295, 65.8, 0.05},
    {2452, "CC(BaF2)CC", RI, 0, -1, 589, 1.4744, 3e-4},
    {2452, "CC(BaF2)CC", CPM, 2, -1, 298, 51.0 * CAL, 0.03},
    // Calcium fluoride: 3.18 g/cm3, alpha 18.9e-6 / K, k 9.7 W/m-K, Cp 67.0
    // J/mol-K, B 90 GPa, E 110 GPa at room temperature; Cp 90.5 J/mol-K at
    // 1000 K; n = 1.4338 at 589 nm and 20 C; the melt 2.51 g/cm3 at 1700 K.
    {2453, "CC(CaF2)CC", RHO, 0, -1, 293, 3.18, 0.003},
    {2453, "CC(CaF2)CC", MTE, 0, -1, 300, 18.9e-6, 0.06},
    {2453, "CC(CaF2)CC", K, 0, -1, 300, 0.097, 0.05},
    {2453, "CC(CaF2)CC", CPM, 0, -1, 298, 67.0 * CAL, 0.02},
    {2453, "CC(CaF2)CC", CPM, 0, -1, 1000, 90.5 * CAL, 0.03},
    {2453, "CC(CaF2)CC", B, 0, -1, 295, 90.0, 0.03},
    {2453, "CC(CaF2)CC", E, 0, -1, 295, 110.0, 0.05},
    {2453, "CC(CaF2)CC", RI, 2, 0, 589, 1.4338, 3e-4},
    {2453, "CC(CaF2)CC", RHO, 1, -1, 1700, 2.51, 0.02},
    // Aluminium trifluoride 75.1 and caesium fluoride 51.1 J/mol-K at 298 K;
    // caesium fluoride n = 1.4786 at 589 nm; cadmium fluoride boils at
    // 2021 K.
    {9323, "CC(AlF3)CC", CPM, 0, -1, 298, 75.1 * CAL, 0.02},
    {3486, "CsF", CPM, 0, -1, 298, 51.1 * CAL, 0.02},
    {3486, "CsF", RI, 0, -1, 589, 1.4786, 5e-4},
    // Sodium fluoride: 2.558 g/cm3, alpha 33.5e-6 / K, k 16.5 W/m-K at room
    // temperature, n = 1.3255 at 589 nm; lead difluoride 71.4 and
    // neodymium trifluoride 92.5 J/mol-K at 298 K.
    {2457, "NaF", RHO, 0, -1, 293, 2.558, 0.003},
    {2457, "NaF", MTE, 0, -1, 300, 33.5e-6, 0.06},
    {2457, "NaF", K, 0, 0, 300, 0.165, 0.06},
    {2457, "NaF", RI, 0, -1, 589, 1.3255, 3e-4},
    {3242, "CC(PbF2)CC", CPM, 0, -1, 298, 71.4 * CAL, 0.02},
    {9331, "CC(NdF3)CC", CPM, 0, -1, 298, 92.5 * CAL, 0.03},
};

}  // namespace

TEST(SaltsFluoridesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, fluorides().expectAgreeing(CASES));
}

// (Scandium trifluoride contracts as it warms: its mean coefficient is
// negative, held by its class's test.)
TEST(SaltsFluoridesP00_HandbookValues, SuppliedCurvesArePositive) {
  fluorides().expectNonNegative({RHO, K, CPM, CP, VISC, VP_, ST_, RES, DIF, E, G, B, NU, RI, RIT});
  fluorides().forEachSuppliedCurve({CTE, MTE}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() == 3384) return;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 1e9, NAN, true);
  });
}

// Densities, surface tensions, melt viscosities and resistivities, the
// crystals' and melts' conductivities, diffusivities, moduli and indices
// fall with temperature; heat capacities, vapour pressures, expansion and
// the vapours' transport properties rise.  (Indices against wavelength fall, by dispersion.)
TEST(SaltsFluoridesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  fluorides().forEachSuppliedCurve(
      {RHO, K, CPM, CP, VISC, VP_, ST_, RES, DIF, E, G, B, NU, DLL, MTE, RI, RIT},
      [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        // (Poisson's ratio changes by a fraction of a per cent: sign only.
        // Scandium trifluoride's expansion and sodium fluoride's crystal
        // conductivity from 1 K, which rises to its peak near 10 K, are
        // held by their class's test.)
        if (p == NU) return;
        if (m.getUniqueID() == 3384 && (p == DLL || p == MTE || p == RHO)) return;
        if (m.getUniqueID() == 2457 && p == K && q == 0 && r == 0) return;
        const bool rising = p == CPM || p == CP || p == VP_ || p == DLL || p == MTE || (q == 2 && (p == K || p == VISC));
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, !rising, 0.001, NAN, p != DLL);
      });
}
