// The hafnium, holmium and potassium complex oxides
// (zDefineComplexOxidesP08) against well-established handbook values of
// each compound or its class, and their supplied curves sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& hafniumToPotassium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(8, 8), 26, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K).
const Case CASES[] = {
    {551, "CC(Hf0.75Sn0.25O2)CC", MTE, 0, -1, 1073, 7.5e-6, 0.15},             // monoclinic hafnia, 20 to 800 C
    {552, "CC(80 HfO2 - 20 Er2O3)CC (mol %)", MTE, 0, -1, 1273, 9.5e-6, 0.1},  // stabilized hafnia and zirconia
    {552, "CC(80 HfO2 - 20 Er2O3)CC (mol %)", G, 0, -1, 293, 97.0, 0.05},      // E / 2 (1 + v), v = 0.26
    {559, "CC(Ho3Al5O12)CC", RHO, 0, -1, 293, 6.32, 0.02},                     // HoAG, a = 12.00 A
    {559, "CC(Ho3Al5O12)CC", MTE, 0, -1, 1273, 7.9e-6, 0.1},                   // as YAG, 20 to 1000 C
    {560, "CC(Ho3TaO7)CC", HC, 0, -1, 298, 57.4, 0.04},                        // 1.5 Ho2O3 + 0.5 Ta2O5, 240 J/mol-K
    {9380, "CC(Ho2TiO5)CC", MTE, 0, 0, 1273, 10.3e-6, 0.1},                    // fluorite-type rare-earth titanates
    {15908, "CC(KAlO2)CC", HC, 0, -1, 298, 18.2, 0.04},                        // about 76 J/mol-K (NaAlO2 73)
    {15912, "CC(KAlSi3O8)CC", HC, 0, 0, 298, 48.9, 0.03},                      // microcline, 204.6 J/mol-K
    {15917, "CC(K2SiO3)CC", HC, 0, -1, 298, 28.6, 0.04},                       // 119.6 J/mol-K
};

}  // namespace

TEST(ComplexOxidesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (hafniumToPotassium().expectAgrees(c)) ++checked;
  EXPECT_EQ(10, checked);
}

TEST(ComplexOxidesP08_HandbookValues, SuppliedCurvesHaveTheirSign) {
  hafniumToPotassium().expectNonNegative({RHO, CP, HC, CTE, MTE, E, G, NU, B});
}

// Heat capacities and expansion coefficients rise; densities and moduli
// fall.
TEST(ComplexOxidesP08_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP, CTE, MTE}) hafniumToPotassium().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, E, G, B}) hafniumToPotassium().expectTrend(p, -1, 0.002, 1e9);
}
