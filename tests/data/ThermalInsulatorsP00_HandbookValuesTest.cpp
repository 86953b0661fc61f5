// The first thermal insulators against well-established values of their
// kinds: conductivities of cellular glass, glass-fibre boards and blankets,
// polymer foams and alumina fibre products near room temperature and hot,
// specific heats of glass and polymer, and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermalInsulatorsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& insulators() {
  static const HandbookCheck::Family f(ins00::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BLANKET_064 = "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.064 g/cm^3 blanket";
const char* const BLANKET_096 = "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.096 g/cm^3 blanket";
const char* const BLANKET_128 = "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.128 g/cm^3 blanket";

const Case CASES[] = {
    // Cellular glass (ASTM C552): 0.042 W/m-K at 297 K, 0.029 at 200 K, 0.055 at 400 K.
    {10952, "FOAMGLAS", K, 0, -1, 297, 0.042e-2, 0.06},
    {10952, "FOAMGLAS", K, 0, -1, 200, 0.029e-2, 0.10},
    {10952, "FOAMGLAS", K, 0, -1, 400, 0.055e-2, 0.10},
    // Soda-lime glass: 0.84 J/g-K at 298 K.
    {17390, "Foam glass 150P", CP, 0, -1, 298.15, 0.84 / 4.184, 0.06},
    {17390, "Foam glass 150P", K, 0, -1, 298, 0.050e-2, 0.12},
    // The fibrous glass board reference: 0.0333 W/m-K at 297 K.
    {17454, "semirigid glass fiber board with phenolic binder", K, 0, -1, 297, 0.0333e-2, 0.03},
    // Glass-fibre boards and blankets: 0.032 to 0.038 W/m-K at room
    // temperature, E-glass 0.81 J/g-K.
    {2797, "resin-bonded glass fiber board BCR 64", K, 0, -1, 293, 0.032e-2, 0.06},
    {2797, "resin-bonded glass fiber board BCR 64", CP, 0, -1, 293, 0.81 / 4.184, 0.05},
    {2798, "glass fiber blanket", K, 0, -1, 297, 0.036e-2, 0.08},
    {2799, "Owens-Corning fiberglass (Ductwrap)", K, 0, 0, 297, 0.038e-2, 0.08},
    {2799, "Owens-Corning fiberglass (Ductwrap)", CP, 0, 0, 293, 0.81 / 4.184, 0.05},
    // Expanded polystyrene of 0.024 g/cm3: 0.035 W/m-K; nitrile rubber
    // foam 0.036 W/m-K, rubber 1.7 J/g-K.
    {2800, "Foam", K, 0, 0, 297, 0.035e-2, 0.08},
    {2801, "Closed-cell foam", K, 0, 0, 297, 0.036e-2, 0.08},
    {2801, "Closed-cell foam", CP, 0, 0, 297, 1.7 / 4.184, 0.08},
    // Alumina fibre products hot: paper of 0.17 g/cm3 0.14 W/m-K at 1073 K,
    // mat of 0.1 g/cm3 0.15 W/m-K at 1073 K and 0.26 at 1473 K.
    {2802, "CC(Al2O3)CC paper", K, 0, 0, 1073, 0.14e-2, 0.15},
    {2803, "CC(Al2O3)CC mat", K, 0, -1, 1073, 0.15e-2, 0.15},
    {2803, "CC(Al2O3)CC mat", K, 0, -1, 1473, 0.26e-2, 0.15},
    // Ceramic-fibre blankets: diffusivity k / (rho cp) with 0.040, 0.042
    // and 0.045 W/m-K (0.064, 0.096 and 0.128 g/cm3) and 0.85 J/g-K at room
    // temperature; the source's measured 0.064 g/cm3 diffusivity agrees.
    {2805, BLANKET_064, DIF, 0, -1, 293, 0.040e-2 / (0.064 * 0.85), 0.12},
    {2806, BLANKET_096, DIF, 0, -1, 293, 0.042e-2 / (0.096 * 0.85), 0.12},
    {2807, BLANKET_128, DIF, 0, -1, 293, 0.045e-2 / (0.128 * 0.85), 0.12},
    // The sources' own: the blankets' conductivities are their diffusivities
    // times a constant specific heat of 1.85 to 1.99 J/g-K, about twice a
    // ceramic fibre's 0.85 J/g-K at room temperature, so they read 0.10
    // W/m-K where the blankets conduct 0.04 (the 0.064 g/cm3 set quoted).
    {2805, BLANKET_064, K, 0, -1, 293, 0.04e-2, 0.25, Q},
    {2806, BLANKET_096, K, 0, -1, 293, 0.04e-2, 0.25, N, -1, "constant specific heat of 1.93"},
    {2807, BLANKET_128, K, 0, -1, 293, 0.04e-2, 0.25, N, -1, "constant specific heat of 1.85"},
};

}  // namespace

TEST(ThermalInsulatorsP00_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(20, insulators().expectAgreeingUnsourced(CASES));
}

TEST(ThermalInsulatorsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  insulators().expectSourcesOwnOf(CASES);
}

TEST(ThermalInsulatorsP00_HandbookValues, SuppliedCurvesArePositive) {
  insulators().expectNonNegative({K, DIF, CP, RHO});
}

// Conductivities and specific heats rise with temperature; the FOAMGLAS
// density falls as it expands.
TEST(ThermalInsulatorsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = insulators();
  f.expectTrend(K, 1, 0.001, 1e9);
  f.expectTrend(CP, 1, 0.001, 1e9);
  f.expectTrend(RHO, -1, 0.0005, 1e9);
}
