// The simple-oxide data against well-established handbook values: room
// temperature and one elevated temperature of each oxide, the deviations
// that are the sources' own, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& oxides() {
  static const HandbookCheck::Family f(SimpleOxidesTest::classNames(0, 3), 50, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const AG2O = "CC(Ag2O)CC";
const char* const AL2O3 = "CC(Al2O3)CC (alpha)";
const char* const BETA = "Na-CC(Al2O3)CC (beta)";
const char* const BETA2 = "Na-CC(Al2O3)CC (beta'')";
const char* const GAMMA = "CC(Al2O3)CC (gamma)";
const char* const AL94 = "CC(Al2O3)CC (94%)";
const char* const AMO2 = "CC(AmO2)CC";
const char* const AS2O3 = "CC(As2O3)CC";
const char* const AS2O5 = "CC(As2O5)CC";
const char* const B2O3 = "CC(B2O3)CC";
const char* const BAO = "BaO";
const char* const BEO = "BeO";
const char* const BI2O3 = "CC(Bi2O3)CC";
const char* const BKO2 = "CC(BkO2)CC";
const char* const CO = "CO";
constexpr int EPS = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VIS = DefinePropNames::VISCOSITY;

// Silver oxide: density 7.14 to 7.22 g/cm3 at room temperature; heat
// capacity 65.9 J/mol-K at 298 K and about 73 J/mol-K at 400 K
// (Cp = 59.3 + 40.8e-3 T - 4.18e5 / T^2 J/mol-K), per gram with 231.74 g/mol.
const Case CASES[] = {
    {2646, AG2O, RHO, 0, -1, 293, 7.18, 0.01},
    {2646, AG2O, CPM, 0, -1, 298, 65.9 / 4.184, 0.02},
    {2646, AG2O, CPM, 0, -1, 400, 73.0 / 4.184, 0.02},
    {2646, AG2O, CP, 0, -1, 298, 65.9 / 4.184 / 231.74, 0.02},
    {2646, AG2O, CP, 0, -1, 400, 73.0 / 4.184 / 231.74, 0.02},
    // Dense alpha alumina: 3.987 g/cm3; mean expansion 8.1e-6 /K from 20 C
    // to 1000 C; conductivity 0.36 W/cm-K at 300 K, about 0.095 at 1000 K;
    // heat capacity 79.0 J/mol-K at 298 K, 125.1 at 1000 K (101.96 g/mol);
    // diffusivity 0.11 cm2/s at 293 K, 0.021 at 1073 K; Young's modulus
    // 400 GPa, about 370 at 1273 K, shear 163 GPa, Poisson's ratio 0.23,
    // bulk modulus 252 GPa; sapphire along c 461 GPa; permittivity of
    // sapphire 9.4 perpendicular and 11.6 parallel to c.  The melt: 2.79
    // g/cm3, 0.62 to 0.66 N/m and 0.03 to 0.04 Pa s at the melting point.
    {2648, AL2O3, RHO, 0, -1, 293, 3.987, 0.005},
    {2648, AL2O3, MTE, 0, 0, 1273, 8.1e-6, 0.08},
    {2648, AL2O3, K, 0, -1, 300, 0.36, 0.10},
    {2648, AL2O3, K, 0, -1, 1000, 0.095, 0.15},
    {2648, AL2O3, CP, 0, -1, 298, 79.0 / 4.184 / 101.96, 0.02},
    {2648, AL2O3, CP, 0, -1, 1000, 125.1 / 4.184 / 101.96, 0.02},
    {2648, AL2O3, DIF, 0, -1, 293, 0.11, 0.15},
    {2648, AL2O3, DIF, 0, -1, 1073, 0.021, 0.20},
    {2648, AL2O3, E, 0, 0, 293, 400, 0.03},
    {2648, AL2O3, E, 0, 0, 1273, 370, 0.05},
    {2648, AL2O3, G, 0, 0, 293, 163, 0.03},
    {2648, AL2O3, NU, 0, 0, 293, 0.23, 0.05},
    {2648, AL2O3, B, 0, 0, 293, 252, 0.03},
    {2648, AL2O3, E, 0, 1, 293, 400, 0.03},
    {2648, AL2O3, E, 0, 4, 293, 461, 0.03},
    {2648, AL2O3, RHO, 1, -1, 2327, 2.79, 0.02},
    {2648, AL2O3, ST, 1, 1, 2327, 0.66, 0.08},
    {2648, AL2O3, VIS, 1, -1, 2327, 0.035, 0.30},
    {2648, AL2O3, EPS, 2, 0, 1e4, 11.6, 0.02},
    {2648, AL2O3, EPS, 3, 0, 1e4, 9.4, 0.03},
    // Sodium beta alumina: 3.25 g/cm3, 7.8e-6 /K (polycrystal).  Beta''
    // alumina: 3.26 g/cm3, 0.19 cal/g-K at 293 K and 0.275 at 1000 K,
    // 0.037 W/cm-K at room temperature.  Gamma alumina 3.65 g/cm3.  94%
    // alumina: 3.70 g/cm3, 8.1e-6 /K from 20 C to 800 C, E 303 GPa, G 124
    // GPa, Poisson's ratio 0.21.  AmO2: 11.68 g/cm3, about 1.0e-5 /K to
    // 800 C like the other fluorite dioxides.  Heat capacities at 298 K:
    // As2O3 95.65, As2O5 116.5, B2O3 62.97 (liquid 129.7), BaO 47.3 J/mol-K;
    // BaO 5.72 g/cm3, its gas 35.4 J/mol-K.
    {2649, BETA, RHO, 0, -1, 293, 3.25, 0.01},
    {2649, BETA, MTE, 0, 0, 1000, 7.8e-6, 0.08},
    {2650, BETA2, RHO, 0, -1, 293, 3.26, 0.01},
    {2650, BETA2, CP, 0, -1, 293, 0.19, 0.03},
    {2650, BETA2, CP, 0, -1, 1000, 0.275, 0.05},
    {2650, BETA2, K, 0, -1, 293, 0.037, 0.10},
    {2651, GAMMA, RHO, 0, -1, 293, 3.65, 0.02},
    {2647, AL94, RHO, 0, -1, 293, 3.70, 0.02},
    {2647, AL94, MTE, 0, -1, 1073, 8.1e-6, 0.08},
    {2647, AL94, E, 0, -1, 293, 303, 0.03},
    {2647, AL94, G, 0, -1, 293, 124, 0.03},
    {2647, AL94, NU, 0, -1, 293, 0.21, 0.08},
    {2652, AMO2, RHO, 0, -1, 293, 11.68, 0.01},
    {2652, AMO2, MTE, 0, -1, 1073, 1.0e-5, 0.10},
    {8589, AS2O3, CP, 0, 0, 298, 95.65 / 4.184 / 197.84, 0.03},
    {9761, AS2O5, CP, 0, -1, 298, 116.5 / 4.184 / 229.84, 0.03},
    {6198, B2O3, CP, 0, -1, 298, 62.97 / 4.184 / 69.62, 0.03},
    {6198, B2O3, CP, 1, -1, 1000, 129.7 / 4.184 / 69.62, 0.03},
    {2653, BAO, RHO, 0, -1, 293, 5.72, 0.01},
    {2653, BAO, CP, 0, -1, 298, 47.3 / 4.184 / 153.33, 0.03},
    {2653, BAO, CP, 2, -1, 298, 35.4 / 4.184 / 153.33, 0.03},
    // Beryllia (its density is not compared: the source's room-temperature
    // 2.86 g/cm3, which its density curve carries, is 5 % below the
    // theoretical 3.01, a sintered body's); Cp 25.6 J/mol-K at 298 K and 46.7 at 1000 K; E 395 GPa,
    // G 162 GPa, Poisson's ratio 0.22-0.26 at room temperature.  Bi2O3
    // (alpha): 8.9 to 9.4 g/cm3.  Carbon monoxide: gas Cp 29.14 J/mol-K at
    // 298 K and 33.18 at 1000 K; gas viscosity 17.8e-6 Pa s and
    // conductivity 2.50e-4 W/cm-K at 300 K; liquid 1.45e-3 W/cm-K near
    // its boiling point.
    {2654, BEO, CP, 0, -1, 298, 25.6 / 4.184 / 25.01, 0.03},
    {2654, BEO, CP, 0, -1, 1000, 46.7 / 4.184 / 25.01, 0.03},
    {2654, BEO, E, 0, -1, 293, 395, 0.03},
    {2654, BEO, G, 0, -1, 293, 162, 0.03},
    {2654, BEO, NU, 0, -1, 293, 0.23, 0.08},
    {2655, BI2O3, RHO, 0, -1, 293, 9.2, 0.03},
    {2657, CO, CP, 2, -1, 298, 29.14 / 4.184 / 28.01, 0.02},
    {2657, CO, CP, 2, -1, 1000, 33.18 / 4.184 / 28.01, 0.02},
    {2657, CO, VIS, 2, -1, 300, 17.8e-6, 0.03},
    {2657, CO, K, 2, -1, 300, 2.50e-4, 0.05},
    {2657, CO, K, 1, -1, 80, 1.45e-3, 0.10},
    // Beta'' alumina along a: the source's cubic expands 1.5 % from 293 K
    // to 1273 K, twice what the other axes and the handbook give (about
    // 7.5e-6 /K); its coefficient falls to nearly 0 near 580 K.
    {2650, BETA2, DLL, 0, 1, 1273, 7.5e-6 * 980, 0.10, Source::QUOTED},
};

}  // namespace

TEST(SimpleOxidesHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && oxides().expectAgrees(c)) ++checked;
  EXPECT_EQ(57, checked);
}

TEST(SimpleOxidesHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) oxides().expectSourcesOwn(c);
}

TEST(SimpleOxidesHandbookValues, SuppliedCurvesArePositive) {
  oxides().expectNonNegative({RHO, MTE, K, DIF, CP, CPM, E, G, NU, B, UTS, ST, VIS, EPS,
                              DefinePropNames::DISSIPATION_FACTOR, DefinePropNames::VAPOR_PRESSURE,
                              DefinePropNames::NORMAL_TOTAL_EMISSIVITY, DefinePropNames::TRANSMISSION_VS_WL});
}

// Below their melting or decomposition points the oxides' densities,
// moduli and strengths fall with temperature and their heat capacities
// rise; a melt's surface tension falls.
TEST(SimpleOxidesHandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(E, -1, 0.002, 1e9);
  oxides().expectTrend(G, -1, 0.002, 1e9);
  oxides().expectTrend(B, -1, 0.002, 1e9);
  oxides().expectTrend(UTS, -1, 0.002, 1e9);
  // Boron trioxide's diffusivity above Tg follows its quoted liquid
  // density, which falls fastest just above 723 K; beryllia's follows its
  // quoted conductivity, which rises again above 2000 K.
  oxides().expectTrend(DIF, -1, 0.002, 1e9, {6198, 2654});
  oxides().expectTrend(ST, -1, 0.002, 1e9, {6198});  // boron trioxide's rises, as its note says
  oxides().expectTrend(DefinePropNames::VAPOR_PRESSURE, 1, 0.002, 1e9);
  // Beta'' alumina's mean coefficients follow its quoted a-axis expansion,
  // whose slope falls to nearly 0 near 580 K before it rises; boron
  // trioxide's liquid one follows its quoted liquid density.
  oxides().expectTrend(MTE, 1, 0.01, 1e9, {2650, 6198});
  oxides().expectTrend(CP, 1, 0.002, 1e9);
  oxides().expectTrend(CPM, 1, 0.002, 1e9);
}

// A melt's viscosity falls with temperature, a gas's rises.
TEST(SimpleOxidesHandbookValues, ViscositiesOfMeltsFallAndOfGasesRise) {
  int sampled = 0;
  oxides().forEachSuppliedCurve({VIS}, [&](const Material& m, int p, int q, int, const BlockOfData& d) {
    const bool gas = DataTest::phaseLabel(m, p, q) == PhaseOrientationNames::GAS_PHASE;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 200);
      EXPECT_TRUE(gas ? v > last : v < last) << m.getFullName().text() << ", phase " << q << " at " << lo + (hi - lo) * k / 200;
      last = v;
    }
    ++sampled;
  });
  EXPECT_GE(sampled, 3);
}
