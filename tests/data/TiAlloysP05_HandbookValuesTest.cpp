// Ti - 6 Al - 4 V (Grade 5) against well-established handbook values of the
// annealed alloy: room temperature and one elevated temperature, the
// deviations that are the sources' own, and every curve of the record
// sampled over its range for sign and trend (all of them are the sources'
// own, so a sign or trend fault is one of transcription).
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
constexpr long UID = 8958;

const HandbookCheck::Family& grade5() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G5 = "Ti - 6 Al - 4 V (Grade 5)";

// Annealed Ti-6Al-4V (typical): density 4.43 g/cm3, expansion 8.6e-6/K at
// room temperature and a mean 9.5e-6/K to 700 K, conductivity 6.7 W/m-K at
// 300 K and 12.6 at 800 K, specific heat 0.526 J/g-K at 300 K and 0.65 at
// 800 K, diffusivity 2.9e-6 m2/s at 300 K, Young's modulus 114 GPa (96 GPa
// at 700 K), shear modulus 44 GPa, Poisson's ratio 0.33, bulk modulus
// about 110 GPa, resistivity 1.7e-6 ohm-m; annealed bar 950 MPa tensile,
// 880 MPa yield, 14 % elongation, about 720 and 620 MPa at 600 F; liquid
// density 3.9 g/cm3 just above the liquidus.
const Case CASES[] = {
    {UID, G5, RHO, 0, 0, 293, 4.43, 0.01},
    {UID, G5, CTE, 0, 0, 293, 8.6e-6, 0.05},
    {UID, G5, MTE, 0, 0, 700, 9.5e-6, 0.05},
    {UID, G5, K, 0, 0, 300, 0.067, 0.07},
    {UID, G5, K, 0, 0, 800, 0.126, 0.05},
    {UID, G5, CP, 0, -1, 300, 0.526 / 4.184, 0.03},
    {UID, G5, CP, 0, -1, 800, 0.65 / 4.184, 0.03},
    {UID, G5, DIF, 0, 0, 300, 0.029, 0.05},
    {UID, G5, NU, 0, -1, 293, 0.33, 0.05},
    {UID, G5, RES, 0, 0, 293, 1.7e-6, 0.03},
    {UID, G5, UTS, 0, -1, 293, 950, 0.05},
    {UID, G5, UTS, 0, -1, 589, 720, 0.05},
    {UID, G5, YS, 0, -1, 293, 880, 0.05},
    {UID, G5, YS, 0, -1, 589, 620, 0.05},
    {UID, G5, EL, 0, -1, 293, 14, 0.15},
    {UID, G5, RHO, 1, -1, 1950, 3.9, 0.01},
    // The quoted elastic modulus, the paper's with the producer's data
    // multiplied by 0.93 to match it (as its note says): 105 GPa at room
    // temperature and 85 GPa at 700 K, 8 % and 11 % under the handbook.
    {UID, G5, E, 0, -1, 293, 114, 0.03, Source::QUOTED},
    {UID, G5, E, 0, -1, 700, 96, 0.05, Source::QUOTED},
    // The quoted shear modulus, 39.5 GPa at room temperature.
    {UID, G5, G, 0, -1, 293, 44, 0.05, Source::QUOTED},
    // The quoted bulk modulus, 84 GPa, does not follow from the record's E
    // and G (109.7 GPa) though its note says so.
    {UID, G5, B, 0, -1, 293, 110, 0.1, Source::QUOTED},
    // The conductivity of the heat-treated sheet: 7.9 W/m-K at 300 K and
    // 17.4 at 800 K, 18 % and 38 % over the annealed alloy's.
    {UID, G5, K, 0, 1, 300, 0.067, 0.07, Source::QUOTED},
    {UID, G5, K, 0, 1, 800, 0.126, 0.05, Source::QUOTED},
};

TEST(TiAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grade5().expectAgrees(c)) ++checked;
  EXPECT_EQ(16, checked);
}

TEST(TiAlloysP05_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grade5().expectSourcesOwn(c);
}

// Every curve of the record, sampled over its range: positive, and running
// the way its property runs.  Density, moduli and strength fall with
// temperature, expansion, conductivity, specific heat, diffusivity and
// resistivity rise; S-N, rupture and creep-strength stresses fall with
// cycles, time or the Larson-Miller parameter; the isochronous stress rises
// with strain from zero and the injection-molded flow stress with strain.
// The hot compression curves may soften, the elongation has no set trend
// and the source's bulk modulus a flat maximum: those are sampled for sign.
TEST(TiAlloysP05_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const Material& m = grade5().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  int sampled = 0;
  TiAlloysTest::expectCurvesRunTheirWay(m, [&](int p, int, int) {
    ++sampled;
    TiAlloysTest::CurveRule c;
    switch (p) {
      case P::DENSITY: case P::ELASTIC_MODULUS: case P::SHEAR_MODULUS: case P::ULTIMATE_TENSILE_STRENGTH:
      case P::YIELD_STRENGTH: case P::FATIGUE_S_N_CURVE: case P::STRESS_RUPTURE: case P::CREEP_STRENGTH:
        c.direction = -1;
        break;
      case P::MTE: case P::CTE: case P::THERMAL_CONDUCTIVITY: case P::SPECIFIC_HEAT: case P::THERMAL_DIFFUSIVITY:
      case P::POISSONS_RATIO: case P::TRUE_STRESS_TRUE_STRAIN:
        c.direction = 1;
        break;
      case P::ELECTRICAL_RESISTIVITY: case P::ELECTRICAL_CONDUCTIVITY:
        // The data sheet's resistivity peaks at 870 K and falls 7 % to
        // 1240 K (toward the beta transus).
        c.direction = p == P::ELECTRICAL_RESISTIVITY ? 1 : -1;
        c.upTo = 870;
        break;
      case P::DL_L: case P::ISOCHRONOUS_CREEP:
        // Zero at the reference temperature or at no strain.
        c.direction = 1;
        c.positive = false;
        c.slack = 1e-9;
        break;
      default:
        break;
    }
    return c;
  });
  EXPECT_EQ(74, sampled);
}

}  // namespace
