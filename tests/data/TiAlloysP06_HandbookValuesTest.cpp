// Ti - 6 Al - 4 V ELI (Grade 23) against well-established handbook values
// of the annealed ELI grade: room temperature and one elevated (or, for
// the cryogenic tensile data, one low) temperature, the deviations that are
// the sources' own, and every curve of the record sampled over its range
// for sign and trend (all of them are the sources' own, so a sign or trend
// fault is one of transcription).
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
constexpr long UID = 8960;

const HandbookCheck::Family& grade23() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G23 = "Ti - 6 Al - 4 V ELI (Grade 23)";

// Annealed Ti-6Al-4V ELI (typical): density 4.43 g/cm3, expansion
// 8.6e-6/K at room temperature and a mean 9.5e-6/K to 700 K, conductivity
// 6.7 W/m-K at 300 K and 12.6 at 800 K, specific heat 0.526 J/g-K at 300 K
// and 0.65 at 800 K, diffusivity 2.9e-6 m2/s at 300 K, Young's modulus
// 114 GPa, shear modulus 44 GPa, Poisson's ratio 0.33, bulk modulus about
// 110 GPa, resistivity 1.7e-6 ohm-m; 895 MPa tensile, 825 MPa yield and
// 15 % elongation at room temperature, about 1500 MPa tensile and 1400 MPa
// yield at 77 K; oxidized titanium alloys have a normal emissivity of
// about 0.65.
const Case CASES[] = {
    {UID, G23, RHO, 0, -1, 293, 4.43, 0.01},
    {UID, G23, CTE, 0, -1, 293, 8.6e-6, 0.05},
    {UID, G23, MTE, 0, -1, 700, 9.5e-6, 0.05},
    {UID, G23, K, 0, 0, 300, 0.067, 0.07},
    {UID, G23, K, 0, 0, 800, 0.126, 0.05},
    {UID, G23, CP, 0, -1, 300, 0.526 / 4.184, 0.03},
    {UID, G23, CP, 0, -1, 800, 0.65 / 4.184, 0.03},
    {UID, G23, DIF, 0, 0, 300, 0.029, 0.05},
    {UID, G23, NU, 0, -1, 293, 0.33, 0.05},
    {UID, G23, RES, 0, 0, 293, 1.7e-6, 0.03},
    {UID, G23, EL, 0, 0, 293, 15, 0.2},
    {UID, G23, UTS, 0, 0, 77, 1500, 0.1},
    {UID, G23, YS, 0, 0, 77, 1400, 0.1},
    {UID, G23, P::NORMAL_TOTAL_EMISSIVITY, 0, 1, 300, 0.65, 0.05},
    // The quoted room-temperature strength of the cryogenic data sheet:
    // 1081 MPa tensile and 949 MPa yield, 21 % and 15 % over the grade's
    // typical values.
    {UID, G23, UTS, 0, 0, 293, 895, 0.1, Source::QUOTED},
    {UID, G23, YS, 0, 0, 293, 825, 0.1, Source::QUOTED},
    // The elastic constants of the Grade 5 data (quoted): the modulus with
    // the producer's data multiplied by 0.93, 105 GPa; the shear modulus
    // 39.5 GPa; the bulk modulus 84 GPa.
    {UID, G23, E, 0, -1, 293, 114, 0.03, Source::QUOTED},
    {UID, G23, G, 0, -1, 293, 44, 0.05, Source::QUOTED},
    {UID, G23, B, 0, -1, 293, 110, 0.1, Source::QUOTED},
};

TEST(TiAlloysP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grade23().expectAgrees(c)) ++checked;
  EXPECT_EQ(14, checked);
}

TEST(TiAlloysP06_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grade23().expectSourcesOwn(c);
}

// Every curve of the record, sampled over its range: positive, and running
// the way its property runs.  Density, moduli and strength fall with
// temperature; expansion coefficients, conductivity, specific heat,
// diffusivity, resistivity, emissivity and elongation rise; dL/L rises
// from its constant below 24 K.  The flow curves soften with strain at the
// higher rates and are sampled for sign here (their order over the grid is
// the class test's), as is the source's bulk modulus with its flat maximum.
TEST(TiAlloysP06_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const Material& m = grade23().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  int sampled = 0;
  TiAlloysTest::expectCurvesRunTheirWay(m, [&](int p, int, int r) {
    ++sampled;
    TiAlloysTest::CurveRule c;
    switch (p) {
      case P::DENSITY: case P::ELASTIC_MODULUS: case P::SHEAR_MODULUS: case P::YIELD_STRENGTH:
        c.direction = -1;
        break;
      case P::ULTIMATE_TENSILE_STRENGTH:
        // The notched strength of the source rises from 1529 MPa at 22 K
        // to 1619 MPa at 63 K before it falls (the notch tells most at the
        // lowest temperatures): sampled for sign.
        c.direction = r == 1 ? 0 : -1;
        break;
      case P::MTE: case P::THERMAL_CONDUCTIVITY: case P::SPECIFIC_HEAT: case P::THERMAL_DIFFUSIVITY:
      case P::POISSONS_RATIO: case P::NORMAL_TOTAL_EMISSIVITY: case P::PERCENT_ELONGATION:
        c.direction = 1;
        break;
      case P::CTE:
        // The derivative of the source's cubic dL/L peaks at 876 K.
        c.direction = 1;
        c.upTo = 876;
        break;
      case P::ELECTRICAL_RESISTIVITY: case P::ELECTRICAL_CONDUCTIVITY:
        // The Grade 5 data sheet's resistivity peaks at 870 K and falls 7 %
        // to 1240 K.
        c.direction = p == P::ELECTRICAL_RESISTIVITY ? 1 : -1;
        c.upTo = 870;
        break;
      case P::DL_L:
        // Negative below its reference temperature.
        c.direction = 1;
        c.positive = false;
        c.slack = 1e-9;
        break;
      default:
        break;
    }
    return c;
  });
  EXPECT_EQ(64, sampled);
}

}  // namespace
