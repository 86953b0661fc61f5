// The lutetium compounds and the magnesium spinels
// (zDefineComplexOxidesP11) against well-established handbook values of
// each compound or its class, the sources' own deviations recorded, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& lutetiumMagnesium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(11, 11), 14, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {582, "CC(Lu3Al5O12)CC", RHO, 0, -1, 293, 6.70, 0.02},          // LuAG, a = 11.906 A
    {583, "CC(Lu2SiO5)CC", RHO, 0, -1, 293, 7.40, 0.01},            // LSO
    {584, "CC(Lu3TaO7)CC", HC, 0, -1, 298, 52.6, 0.04},             // 1.5 Lu2O3 + 0.5 Ta2O5, 220 J/mol-K
    {586, "CC(MgAl2O4)CC (spinel)", RHO, 0, -1, 293, 3.58, 0.01},   // spinel
    {586, "CC(MgAl2O4)CC (spinel)", CTE, 0, -1, 300, 5.7e-6, 0.2},  // the source's, near room temperature
    {586, "CC(MgAl2O4)CC (spinel)", HC, 0, -1, 298, 27.7, 0.02},    // 115.9 J/mol-K
    {586, "CC(MgAl2O4)CC (spinel)", HC, 0, -1, 1000, 42.3, 0.03},   // 177 J/mol-K
    {586, "CC(MgAl2O4)CC (spinel)", K, 0, 0, 293, 0.15, 0.2},       // dense spinel, 15 W/m-K
    {587, "CC(MgCr2O4)CC", RHO, 0, -1, 293, 4.42, 0.02},            // a = 8.333 A
    {587, "CC(MgCr2O4)CC", HC, 0, -1, 298, 30.1, 0.04},             // the bulletin's, 126 J/mol-K
    {588, "CC(MgFe2O4)CC", RHO, 0, -1, 293, 4.52, 0.02},            // a = 8.38 A
    {588, "CC(MgFe2O4)CC", MTE, 0, -1, 1273, 12.0e-6, 0.15},        // spinel ferrites, 20 to 1000 C
    // The source's own: its shear modulus and Poisson ratio (and so E of
    // 326.5 GPa) lie above hot-pressed spinel's 108 GPa and 0.26.
    {586, "CC(MgAl2O4)CC (spinel)", G, 0, -1, 293, 108.0, 0.05, Source::STATED},
    {586, "CC(MgAl2O4)CC (spinel)", NU, 0, -1, 293, 0.26, 0.05, Source::STATED},
};

}  // namespace

TEST(ComplexOxidesP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE) {
      lutetiumMagnesium().expectSourcesOwn(c);
      continue;
    }
    if (lutetiumMagnesium().expectAgrees(c)) ++checked;
  }
  EXPECT_EQ(12, checked);
}

TEST(ComplexOxidesP11_HandbookValues, SuppliedCurvesHaveTheirSign) {
  lutetiumMagnesium().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, E, G, NU, B});
}

// Heat capacities and expansion coefficients rise; densities,
// conductivities, diffusivities and moduli fall.  Spinel's MTE is the
// secant of its quoted dL/L, whose slope steps down at 293 K.
TEST(ComplexOxidesP11_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE}) lutetiumMagnesium().expectTrend(p, 1, 0.002, 1e9);
  lutetiumMagnesium().expectTrend(MTE, 1, 0.002, 1e9, {586});
  for (int p : {RHO, K, DIF, E, G, B}) lutetiumMagnesium().expectTrend(p, -1, 0.002, 1e9);
}
