// The arsenides of zDefineSemiCondOpticalMatsP00 against well-established
// values: cadmium arsenide's heat capacity near the Dulong-Petit 15R (29.8
// cal/mol-K) at room temperature and a little above it at 500 K, its
// low-temperature resistivity of a heavily doped semimetal, and the
// supplied single-crystal sets of sound sign and trend.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int NRI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int NRT = DefinePropNames::REFRACTIVE_INDEX_VS_T;

// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

const HandbookCheck::Family& arsenides() {
  static const HandbookCheck::Family f(SemiCondOpticalMatsTest::classNames(0, 0), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

// Cd3As2's molecular weight, g/mol.
constexpr double CD3AS2_MW = 487.07;

const Case CASES[] = {
    // Heat capacity, cal/mol-K: about 125 J/mol-K at room temperature, 135
    // J/mol-K at 500 K.
    {15851, "CC(Cd3As2)CC", HC, 0, -1, 298.15, 29.9, 0.04, Q},
    {15851, "CC(Cd3As2)CC", HC, 0, -1, 500, 32.3, 0.05, Q},
    {15851, "CC(Cd3As2)CC", CP, 0, -1, 298.15, 29.9 / CD3AS2_MW, 0.04, Q},
    // Resistivity near 1.5 uohm-m at 4.2 K, some 10% higher at 40 K.
    {15851, "CC(Cd3As2)CC", RES, 0, 0, 4.2, 1.53e-6, 0.05, Q},
    {15851, "CC(Cd3As2)CC", RES, 0, 0, 40, 1.66e-6, 0.05, Q},
    // The single crystals conduct three to four times better.
    {15851, "CC(Cd3As2)CC", RES, 0, 1, 4.2, 0.44e-6, 0.1},
    {15851, "CC(Cd3As2)CC", RES, 0, 2, 20, 0.43e-6, 0.1},
    {15851, "CC(Cd3As2)CC", RES, 0, 3, 40, 0.51e-6, 0.1},
    // Thermal conductivity, W/cm-K: a phonon peak near 10 K.
    {15851, "CC(Cd3As2)CC", K, 0, 0, 12, 0.098, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 1, 9, 0.15, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 2, 36, 0.072, 0.1},
    {15851, "CC(Cd3As2)CC", K, 0, 3, 4.2, 0.07, 0.1},
    // GaAs: 5.317 g/cm3, 5.73e-6/K and 0.55 W/cm-K at room temperature,
    // 0.327 J/g-K, about 6.9e-6/K at 600 K and 7.4e-6/K mean to 1000 K;
    // 0.31 cm2/s; modulus 85.3 GPa along <100>; n 3.27 at 10.6 um.
    {2475, "GaAs", RHO, 0, -1, 293, 5.317, 0.002},
    {2475, "GaAs", RHO, 0, -1, 1000, 5.25, 0.005},
    {2475, "GaAs", CTE, 0, -1, 300, 5.73e-6, 0.03},
    {2475, "GaAs", CTE, 0, -1, 600, 6.9e-6, 0.05},
    {2475, "GaAs", MTE, 0, -1, 1000, 6.8e-6, 0.06},
    {2475, "GaAs", K, 0, -1, 300, 0.55, 0.05},
    {2475, "GaAs", K, 0, -1, 500, 0.29, 0.1},
    {2475, "GaAs", CP, 0, -1, 300, 0.327 * J, 0.04},
    {2475, "GaAs", CP, 0, -1, 1000, 0.37 * J, 0.08},
    {2475, "GaAs", DIF, 0, -1, 300, 0.31, 0.08},
    {2475, "GaAs", E, 0, 0, 300, 85.3, 0.02, Q},
    {2475, "GaAs", NRI, 0, -1, 10600, 3.275, 0.02},
    {2475, "GaAs", NRT, 0, 1, 295, 3.27, 0.01, Q},
    // GeAs: two atoms near 3R each, 11.4 cal/mol-K at room temperature.
    {15899, "GeAs", HC, 0, -1, 298.15, 11.4, 0.04, Q},
    {15899, "GeAs", HC, 0, -1, 1000, 14.6, 0.08, Q},
    // InAs: 5.667 g/cm3, 4.52e-6/K, 0.27 W/cm-K and 0.25 J/g-K at room
    // temperature; modulus 51 GPa along <100>; near 0.12 W/cm-K at 800 K.
    {2507, "InAs", RHO, 0, -1, 293, 5.667, 0.002},
    {2507, "InAs", RHO, 0, -1, 773, 5.63, 0.004},
    {2507, "InAs", CTE, 0, -1, 300, 4.52e-6, 0.03},
    {2507, "InAs", MTE, 0, -1, 773, 5.1e-6, 0.08},
    {2507, "InAs", K, 0, 0, 300, 0.27, 0.06},
    {2507, "InAs", K, 0, 0, 800, 0.115, 0.15},
    {2507, "InAs", K, 0, 1, 300, 0.25, 0.08},
    {2507, "InAs", CP, 0, -1, 300, 0.252 * J, 0.05},
    {2507, "InAs", CP, 0, -1, 1000, 0.28 * J, 0.08},
    {2507, "InAs", E, 0, 0, 300, 51.4, 0.03, Q},
};

}  // namespace

TEST(SemiCondOpticalMatsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (arsenides().expectAgrees(c)) ++checked;
  EXPECT_EQ(37, checked);
}

// The resistivities rise with temperature; Cd3As2's thermal conductivities
// rise to their peak below 9 K and fall beyond 20 K, GaAs's falls from
// 223 K on and InAs's up to 800 K (the intrinsic carriers raise it beyond); GaAs's heat capacity, diffusivity fall,
// emissivity rises, its density falls and its index falls with wavelength beyond 8 um; the transmission rises through
// the band edge; nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  constexpr int EPS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
  arsenides().expectNonNegative({RES, K, HC, CP, DIF, RHO, MTE, EPS, NRI, TR});
  arsenides().expectTrend(RES, +1, 1e-3, 40);
  arsenides().expectTrend(K, +1, 1e-3, 8.5, {2475});
  arsenides().expectTrend(K, -1, 1e-3, 1e4, {}, {2475});
  arsenides().expectTrend(K, -1, 1e-3, 790, {}, {2507});
  for (int p : {HC, CP, EPS, MTE}) arsenides().expectTrend(p, +1, 1e-3, 1e4);
  for (int p : {RHO, DIF, NRI}) arsenides().expectTrend(p, -1, 2e-3, 1e5);
  arsenides().expectTrend(TR, +1, 2e-3, 1e5);
  int falling = 0;
  arsenides().forEachSuppliedCurve({K}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    if (m.getUniqueID() != 15851) return;
    double last = DataChecker::value(d, p, 20);
    for (double T = 21; T <= d.getTemperature(d.getNumOfEqu()); T += 1) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_LT(v, last) << m.getUniqueID() << " orientation " << r << " at " << T << " K";
      last = v;
    }
    ++falling;
  });
  EXPECT_EQ(4, falling);
}
