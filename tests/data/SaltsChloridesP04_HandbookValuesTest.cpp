// The chlorides from manganese to lead against well-established handbook
// values: room-temperature and elevated-temperature values of the solids,
// melts and vapours, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsChloridesP04_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP_ = DefinePropNames::VAPOR_PRESSURE;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int ST_ = DefinePropNames::SURFACE_TENSION;
constexpr int SIG = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& chlorides() {
  static const HandbookCheck::Family f(chlorides04::classNames(), 60, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

constexpr double CAL = 1 / 4.184;

const Case CASES[] = {
    // Sodium chloride: 2.165 g/cm3, alpha 39.6e-6 / K, k 6.5 W/m-K, Cp 50.5
    // J/mol-K, B 24.9, G 14.6, E 36.5 GPa, v 0.25 at room temperature; Cp
    // 62.5 J/mol-K at 1000 K; the melt 2.085 g/cm3, 107 mN/m, 3.9 S/cm at
    // 1173 K; 40 mm Hg at 1404 K; the vapour's Cp 36.4 J/mol-K at 298 K.
    {2449, "NaCl", RHO, 0, -1, 293, 2.165, 0.002},
    {2449, "NaCl", CTE, 0, -1, 293, 39.6e-6, 0.05},
    {2449, "NaCl", CTE, 0, -1, 100, 24.5e-6, 0.1},
    {2449, "NaCl", K, 0, -1, 300, 0.065, 0.05},
    {2449, "NaCl", CPM, 0, -1, 298, 50.5 * CAL, 0.02},
    {2449, "NaCl", CPM, 0, -1, 1000, 62.5 * CAL, 0.04},
    {2449, "NaCl", B, 0, -1, 293, 24.9, 0.03},
    {2449, "NaCl", G, 0, -1, 293, 14.6, 0.05},
    {2449, "NaCl", E, 0, -1, 293, 36.5, 0.05},
    {2449, "NaCl", NU, 0, -1, 293, 0.25, 0.05},
    {2449, "NaCl", RHO, 1, -1, 1173, 2.085, 0.01},
    {2449, "NaCl", ST_, 1, -1, 1173, 0.1069, 0.03},
    {2449, "NaCl", SIG, 1, -1, 1173, 390, 0.05},
    {2449, "NaCl", VISC, 1, -1, 1173, 0.88e-3, 0.12},
    {2449, "NaCl", VP_, 1, -1, 1404, 40, 0.1},
    {2449, "NaCl", CPM, 2, -1, 298, 36.4 * CAL, 0.02},
    // 25 wt % brine conducts about 0.57 W/m-K at 20 C.
    {17448, "NaCl - CC(H2O)CC solutions", K, 5, 0, 293, 0.0057, 0.04},
    // The dichlorides' heat capacities at 298 K: MnCl2 72.9, NiCl2 71.7,
    // PbCl2 77.0 J/mol-K.
    {3458, "CC(MnCl2)CC", CPM, 0, -1, 298, 72.9 * CAL, 0.02},
    {3445, "CC(NiCl2)CC", CPM, 0, -1, 298, 71.7 * CAL, 0.02},
    {3455, "CC(PbCl2)CC", CPM, 0, -1, 298, 77.0 * CAL, 0.02},
    // Phosphorus trichloride: 1.574 g/cm3 and 29.1 mN/m at 20 C, boiling
    // at 349.3 K.
    {17968, "CC(PCl3)CC", RHO, 1, -1, 293.15, 1.574, 0.005},
    {17968, "CC(PCl3)CC", ST_, 1, -1, 293.15, 0.0291, 0.03},
    {17968, "CC(PCl3)CC", VP_, 2, -1, 349.3, 760, 0.03},
    // Lead dichloride boils at 1227 K by the vapour-pressure bulletin.
    {3455, "CC(PbCl2)CC", VP_, 0, -1, 1227, 760, 0.05},
    // Rubidium chloride: 2.80 g/cm3 at 20 C; silicon tetrachloride boils at
    // 331 K, tin tetrachloride at 387 K; liquid tin tetrachloride 2.226
    // g/cm3 at 20 C, 2.19 at 309 K.
    {2450, "RbCl", RHO, 0, -1, 293, 2.80, 0.003},
    {17771, "CC(SiCl4)CC", VP_, 0, -1, 331, 760, 0.03},
    {3449, "CC(SnCl4)CC", VP_, 1, -1, 386, 760, 0.03},
    {3449, "CC(SnCl4)CC", RHO, 1, -1, 309, 2.19, 0.02},
    // Titanium tetrachloride: 1.726 g/cm3 at 20 C, boiling at 409.5 K;
    // thallium chloride 50.9 J/mol-K and strontium dichloride 75.6 J/mol-K
    // at 298 K.
    {3451, "CC(TiCl4)CC", RHO, 1, -1, 293.15, 1.726, 0.01},
    {3451, "CC(TiCl4)CC", VP_, 1, -1, 409, 760, 0.05},
    {3452, "TlCl", CPM, 0, -1, 298, 50.9 * CAL, 0.02},
    {2451, "CC(SrCl2)CC", CPM, 0, -1, 298, 75.6 * CAL, 0.02},
};

// The sources' own, kept as they give them: rubidium chloride's solid heat
// capacity, 11.5 + 2.49e-3 T cal/mol-K, gives 51.2 J/mol-K at 298 K, 2.3 %
// below the 52.4 of the thermochemical tables.
const Case SOURCES_OWN[] = {
    {2450, "RbCl", CPM, 0, -1, 298, 52.4 * CAL, 0.015, Q},
};

// The compilations' sodium chloride surface tension begins at 973 K, 100 K
// below the melting point, on the undercooled melt.
// The manganese dichloride specific heats are the heat capacities over
// 125.80 g/mol, 0.03 % below the composition's 125.84.

}  // namespace

TEST(SaltsChloridesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(32, chlorides().expectAgreeing(CASES));
}

TEST(SaltsChloridesP04_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) chlorides().expectSourcesOwn(c);
}

TEST(SaltsChloridesP04_HandbookValues, SuppliedCurvesArePositive) {
  // (dL/L is 0 at its reference temperature, and below it where that lies
  // inside the range: its sign is the expansion test's.)
  chlorides().expectNonNegative({RHO, K, CPM, CP, VISC, VP_, ST_, RES, DIF, E, G, B, NU, CTE, MTE,
                                 DefinePropNames::HEMI_TOTAL_EMISSIVITY});
}

// Densities, surface tensions, melt viscosities and resistivities, the
// crystals' and melts' conductivities, diffusivities and moduli fall with
// temperature; heat capacities, vapour pressures, expansion, Poisson's
// ratio, the vapours' transport properties and the saturated vapour's
// density rise.  The solutions'
// conductivities pass through water's maximum near 400 K: sign only.
TEST(SaltsChloridesP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  chlorides().forEachSuppliedCurve(
      {RHO, K, CPM, CP, VISC, VP_, ST_, RES, DIF, E, G, B, NU, DLL, CTE, MTE, DefinePropNames::HEMI_TOTAL_EMISSIVITY},
      [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        if (m.getUniqueID() == chlorides04::SOLUTIONS) return;
        const bool rising = p == CPM || p == CP || p == VP_ || p == DLL || p == CTE || p == MTE || p == NU ||
                            (q == 2 && (p == K || p == VISC)) || (q == 3 && p == RHO);
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, !rising, 0.001, NAN, p != DLL);
      });
}
