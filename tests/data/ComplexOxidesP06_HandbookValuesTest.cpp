// The erbium tantalate to fayalite (zDefineComplexOxidesP06) against
// well-established handbook values of each compound or its class, the
// sources' own deviations recorded, and the supplied curves sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& erbiumToIron() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(6, 6), 14, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K).
const Case CASES[] = {
    {534, "CC(Er3TaO7)CC", HC, 0, -1, 298, 55.0, 0.04},                  // 1.5 Er2O3 + 0.5 Ta2O5, 230 J/mol-K
    {536, "CC(Eu3TaO7)CC", HC, 0, -1, 298, 60.0, 0.04},                  // 1.5 Eu2O3 + 0.5 Ta2O5, 251 J/mol-K
    {9379, "CC(Er2TiO5)CC", RHO, 0, 0, 293, 7.45, 0.03},                 // fluorite-type Er2TiO5
    {538, "CC(FeAl2O4)CC (Hercynite)", RHO, 0, -1, 293, 4.30, 0.03},     // hercynite, 4.26-4.39
    {538, "CC(FeAl2O4)CC (Hercynite)", HC, 0, -1, 298, 29.4, 0.03},      // 123 J/mol-K
    {538, "CC(FeAl2O4)CC (Hercynite)", MTE, 0, -1, 1273, 8.8e-6, 0.15},  // aluminate spinels, 20 to 1000 C
    {539, "CC(FeCr2O4)CC", RHO, 0, -1, 293, 5.09, 0.02},                 // chromite
    {539, "CC(FeCr2O4)CC", HC, 0, -1, 298, 31.9, 0.03},                  // the source's, 133.6 J/mol-K
    {15187, "CC(FeVO4)CC", RHO, 0, -1, 293, 3.65, 0.03},                 // triclinic FeVO4
    {540, "CC(Fe2SiO4)CC", RHO, 1, -1, 293, 4.39, 0.01},                 // fayalite
    {540, "CC(Fe2SiO4)CC", MTE, 1, 0, 1273, 10.3e-6, 0.15},              // fayalite, 20 to 1000 C
    {540, "CC(Fe2SiO4)CC", RHO, 0, -1, 293, 4.85, 0.02},                 // the spinel form
    {540, "CC(Fe2SiO4)CC", HC, 0, -1, 298, 31.76, 0.02},                 // fayalite, 132.9 J/mol-K
    {540, "CC(Fe2SiO4)CC", HC, 0, -1, 1000, 43.1, 0.04},                 // 180 J/mol-K
    // The source's own: the europium vanadate's density lies 7% above the
    // X-ray density of its zircon-type cell (a = 7.24, c = 6.37 A).
    {537, "CC(EuVO4)CC", RHO, 0, 0, 293, 5.32, 0.03, Source::QUOTED},
};

}  // namespace

TEST(ComplexOxidesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE) {
      erbiumToIron().expectSourcesOwn(c);
      continue;
    }
    if (erbiumToIron().expectAgrees(c)) ++checked;
  }
  EXPECT_EQ(14, checked);
}

TEST(ComplexOxidesP06_HandbookValues, SuppliedCurvesHaveTheirSign) {
  erbiumToIron().expectNonNegative({RHO, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise, densities fall.  The
// europium vanadate's a-axis and polycrystal follow its quoted density,
// whose expansion coefficient falls with temperature (the anomaly its
// source reports), and the iron vanadate's MTE its quoted dL/L.
TEST(ComplexOxidesP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) erbiumToIron().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {CTE, MTE}) erbiumToIron().expectTrend(p, 1, 0.002, 1e9, {537, 15187});
  erbiumToIron().expectTrend(RHO, -1, 0.002, 1e9);
}
