// Ti - 5 Al - 2.5 Sn (Grade 6) against well-established handbook values of
// the annealed alloy: room temperature and one elevated temperature, the
// deviations that are the sources' own, and every curve of the record
// sampled over its range for sign and trend.
#include <cmath>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int EL = P::PERCENT_ELONGATION;
constexpr long UID = 9355;

const HandbookCheck::Family& grade6() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(7, 7), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G6 = "Ti - 5 Al - 2.5 Sn (Grade 6)";

// Annealed Ti-5Al-2.5Sn (typical): density 4.48 g/cm3, expansion 9.4e-6/K
// near room temperature and a mean 9.5e-6/K to 700 K, conductivity
// 7.8 W/m-K at 300 K and 13 W/m-K at 800 K, specific heat 0.527 J/g-K at
// 300 K and 0.65 at 800 K, diffusivity 3.3e-6 m2/s, Young's modulus
// 110 GPa, shear modulus 48 GPa, Poisson's ratio 0.31, bulk modulus about
// 97 GPa, resistivity 1.57e-6 ohm-m; annealed sheet 860 MPa tensile,
// 800 MPa yield, 16 % elongation, about 560 and 450 MPa at 600 F.
const Case CASES[] = {
    {UID, G6, RHO, 0, -1, 293, 4.48, 0.01},
    {UID, G6, CTE, 0, -1, 293, 9.4e-6, 0.05},
    {UID, G6, MTE, 0, -1, 700, 9.5e-6, 0.05},
    {UID, G6, K, 0, -1, 300, 0.078, 0.05},
    {UID, G6, K, 0, -1, 800, 0.13, 0.05},
    {UID, G6, CP, 0, -1, 300, 0.527 / 4.184, 0.03},
    {UID, G6, CP, 0, -1, 800, 0.65 / 4.184, 0.05},
    {UID, G6, DIF, 0, -1, 300, 0.033, 0.05},
    {UID, G6, E, 0, -1, 293, 110, 0.05},
    {UID, G6, RES, 0, -1, 293, 1.57e-6, 0.05},
    {UID, G6, UTS, 0, 0, 293, 860, 0.05},
    {UID, G6, UTS, 0, 0, 589, 560, 0.05},
    {UID, G6, YS, 0, 0, 293, 800, 0.05},
    {UID, G6, YS, 0, 0, 589, 450, 0.05},
    {UID, G6, EL, 0, -1, 293, 16, 0.1},
    // The shear modulus averaged from elemental titanium and Ti-6Al-4V,
    // 40.2 GPa at room temperature, with the Poisson's ratio (0.335) and
    // bulk modulus (108 GPa) taken from it and E.
    {UID, G6, G, 0, -1, 293, 48, 0.05, Source::QUOTED},
    {UID, G6, NU, 0, -1, 293, 0.31, 0.05, Source::QUOTED},
    {UID, G6, B, 0, -1, 293, 97, 0.1, Source::QUOTED},
};

TEST(TiAlloysP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grade6().expectAgrees(c)) ++checked;
  EXPECT_EQ(15, checked);
}

TEST(TiAlloysP07_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grade6().expectSourcesOwn(c);
}

// Every curve of the record, sampled over its range: positive, and running
// the way its property runs.  Density, moduli and strength fall with
// temperature, expansion, conductivity, specific heat and resistivity
// rise; the S-N, strain-life, rupture and creep-strength curves fall with
// cycles, time or the Larson-Miller parameter; the isochronous stress
// (from zero), the creep-rate stress and the flow stress rise with strain
// or rate.  The diffusivity falls from its low-temperature peak, the
// Seebeck coefficient changes sign, dL/L is negative below 293 K, the bulk
// modulus taken from E and G has a flat minimum near 730 K and the
// interstitial curves and elongations follow their batches: those are
// sampled for sign where they keep one.
TEST(TiAlloysP07_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const Material& m = grade6().materials()[1];
  ASSERT_EQ(UID, m.getUniqueID());
  int sampled = 0;
  TiAlloysTest::expectCurvesRunTheirWay(m, [&](int p, int q, int) {
    ++sampled;
    TiAlloysTest::CurveRule c;
    switch (p) {
      case P::DENSITY: case P::ELASTIC_MODULUS: case P::SHEAR_MODULUS: case P::ELECTRICAL_CONDUCTIVITY: case P::FATIGUE_S_N_CURVE: case P::FATIGUE_E_N_CURVE: case P::STRESS_RUPTURE:
      case P::CREEP_STRENGTH: case P::YIELD_STRENGTH: case P::COMP_YIELD_STRENGTH:
        c.direction = -1;
        break;
      case P::ULTIMATE_TENSILE_STRENGTH:
        c.direction = q == 0 ? -1 : 0;
        break;
      case P::MTE: case P::CTE: case P::THERMAL_CONDUCTIVITY: case P::SPECIFIC_HEAT: case P::ELECTRICAL_RESISTIVITY:
      case P::POISSONS_RATIO: case P::TRUE_STRESS_TRUE_STRAIN: case P::CREEP_RATE:
        c.direction = 1;
        break;
      case P::ISOCHRONOUS_CREEP: case P::DL_L:
        c.direction = 1;
        c.positive = false;
        c.slack = 1e-9;
        break;
      case P::SEEBECK_COEFF:
        c.positive = false;
        break;
      default:
        break;
    }
    // The conductivity and specific heat start from zero at 0 K and 1 K.
    if (p == P::THERMAL_CONDUCTIVITY || p == P::SPECIFIC_HEAT) c.positive = false;
    return c;
  });
  EXPECT_EQ(202, sampled);
}

}  // namespace
