// Ti - 6 Al - 4 V against well-established handbook values of the alloy:
// room temperature and one elevated temperature, the deviations that are
// the sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int EL = P::PERCENT_ELONGATION;
constexpr long UID = 2836;

const HandbookCheck::Family& ti64() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const TI64 = "Ti - 6 Al - 4 V";

// Ti-6Al-4V (annealed, typical): density 4.43 g/cm3, expansion 8.6e-6/K at
// room temperature and a mean 9.5e-6/K to 700 K, conductivity 6.7 W/m-K at
// 300 K and 12.6 at 800 K, specific heat 0.526 J/g-K at 300 K and 0.65 at
// 800 K, diffusivity 2.9e-6 m2/s, Young's modulus 114 GPa (96 GPa at
// 700 K), shear modulus 44 GPa, Poisson's ratio 0.33, resistivity 1.7e-6
// ohm-m; annealed bar 950 MPa tensile, 880 MPa yield, 14 % elongation;
// solution treated and aged sheet about 830 MPa tensile at 600 F; liquid
// density 3.9 g/cm3 just above the liquidus.
const Case CASES[] = {
    {UID, TI64, RHO, 0, -1, 293, 4.43, 0.01},
    {UID, TI64, CTE, 0, -1, 293, 8.6e-6, 0.05},
    {UID, TI64, MTE, 0, -1, 700, 9.5e-6, 0.06},
    {UID, TI64, K, 0, 0, 300, 0.067, 0.05},
    {UID, TI64, K, 0, 0, 800, 0.126, 0.06},
    {UID, TI64, CP, 0, -1, 300, 0.526 / 4.184, 0.03},
    {UID, TI64, CP, 0, -1, 800, 0.65 / 4.184, 0.05},
    {UID, TI64, DIF, 0, -1, 300, 0.029, 0.08},
    {UID, TI64, E, 0, -1, 293, 114, 0.03},
    {UID, TI64, E, 0, -1, 700, 96, 0.06},
    {UID, TI64, G, 0, -1, 293, 44, 0.05},
    {UID, TI64, NU, 0, -1, 293, 0.33, 0.05},
    {UID, TI64, UTS, 3, 5, 293, 950, 0.06},
    {UID, TI64, YS, 3, 5, 293, 880, 0.06},
    {UID, TI64, EL, 1, 5, 293, 14, 0.15},
    {UID, TI64, UTS, 1, 0, 589, 830, 0.08},
    {UID, TI64, RHO, 1, -1, 1950, 3.9, 0.02},
    // The quoted resistivity is the handbook's.
    {UID, TI64, RES, 0, -1, 300, 1.7e-6, 0.02},
    // The quoted true stress-strain curve of the sheet at 1000 F starts at
    // 335 MPa where the yield strength of the same sheet, rate and hold is
    // 690 MPa.
    {UID, TI64, P::TRUE_STRESS_TRUE_STRAIN, 3, 6, 0, 690, 0.2, Source::QUOTED},
    // The quoted bar rolled at 700 C reaches 2019 MPa at 20 K, 1.28 times
    // the annealed bar's cryogenic strength (1570 MPa).
    {UID, TI64, UTS, 3, 0, 20, 1570, 0.2, Source::QUOTED},
};

TEST(TiAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && ti64().expectAgrees(c)) ++checked;
  EXPECT_EQ(18, checked);
}

TEST(TiAlloysP04_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) ti64().expectSourcesOwn(c);
}

TEST(TiAlloysP04_HandbookValues, SuppliedCurvesArePositive) {
  ti64().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, UTS, YS, EL, P::COMP_YIELD_STRENGTH, P::SURFACE_TENSION,
                            P::NORMAL_TOTAL_EMISSIVITY,
                            P::TRUE_STRESS_TRUE_STRAIN, P::COMP_TRUE_STRESS_STRAIN, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE,
                            P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP, P::STRESS_RUPTURE, P::CREEP_RATE});
}

// Below the beta transus density and moduli fall and the specific heat and
// conductivity rise; strength falls with temperature; the flow stress in
// tension rises with strain; fatigue, creep-strength and rupture stresses
// fall with cycles or time; the isochronous stress and the creep-rate
// stress rise with strain and rate.
TEST(TiAlloysP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  ti64().expectTrend(RHO, -1, 0.0005, 1250);
  ti64().expectTrend(E, -1, 0.002, 1250);
  ti64().expectTrend(G, -1, 0.002, 1250);
  ti64().expectTrend(B, -1, 0.01, 1250);
  ti64().expectTrend(CP, 1, 0.002, 1900);
  ti64().expectTrend(K, 1, 0.002, 1900);
  ti64().expectTrend(UTS, -1, 0.002, 1e9);
  ti64().expectTrend(YS, -1, 0.002, 1e9);
  ti64().expectTrend(P::COMP_YIELD_STRENGTH, -1, 0.002, 1e9);
  ti64().expectTrend(P::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e9);
  ti64().expectYieldBelowTensile();
  ti64().forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::CREEP_STRENGTH, P::STRESS_RUPTURE},
                              [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                              });
  ti64().forEachSuppliedCurve({P::ISOCHRONOUS_CREEP, P::CREEP_RATE}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, false);
  });
}

}  // namespace
