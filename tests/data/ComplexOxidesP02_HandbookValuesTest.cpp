// The barium, beryllium, bismuth and calcium complex oxides
// (zDefineComplexOxidesP02) against well-established handbook values, the
// stated calcium aluminate density that is not one, and their supplied
// curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& bariumToCalcium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(2, 2), 25, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CHRYSOBERYL = "CC(BeAl2O4)CC";
const char* const COBALTITE = "CC(Bi2Sr2Co2Oy)CC";
const char* const MONTICELLITE = "CC(CaMgSiO4)CC";
const char* const GLAUCOCHROITE = "CC(CaMnSiO4)CC";
const char* const CANDALO4 = "CC(CaNdAlO4)CC";
const int SEEBECK = DefinePropNames::SEEBECK_COEFF;

// The handbook value of each row is named in its comment.
const Case CASES[] = {
    {498, CHRYSOBERYL, RHO, 0, -1, 293, 3.72, 0.02},      // chrysoberyl
    {498, CHRYSOBERYL, MTE, 0, 0, 1273, 6.5e-6, 0.15},    // 20 to 1000 C
    {16298, COBALTITE, K, 0, 0, 293, 0.010, 0.3},         // W/cm-K
    {16298, COBALTITE, SEEBECK, 1, 1, 293, 125, 0.15},    // uV/K
    {499, MONTICELLITE, RHO, 0, -1, 293, 3.05, 0.03},     // monticellite
    {499, MONTICELLITE, MTE, 0, 0, 1273, 10.0e-6, 0.15},  // olivines, 20 to 1000 C
    {500, GLAUCOCHROITE, RHO, 0, -1, 293, 3.44, 0.03},    // glaucochroite
    {501, CANDALO4, RHO, 0, -1, 293, 5.52, 0.03},         // tetragonal cell
    {501, CANDALO4, MTE, 0, 0, 1248, 12.0e-6, 0.15},      // K2NiF4-type aluminates
};

// Calcium aluminate is about 3 g/cm3 (3.7 in its high-pressure forms); the
// single value its source states is the source's own.
const Case STATED[] = {
    {15839, "CC(CaAl2O4)CC", RHO, 0, -1, 293.15, 3.7, 0.2, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(ComplexOxidesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (bariumToCalcium().expectAgrees(c)) ++checked;
  EXPECT_EQ(9, checked);
  for (const Case& c : STATED) bariumToCalcium().expectSourcesOwn(c);
}

// Ba0.5Sr0.5Zn2SiGeO7 contracts along c: its expansion sets are left out.
TEST(ComplexOxidesP02_HandbookValues, SuppliedCurvesHaveTheirSign) {
  bariumToCalcium().expectNonNegative({RHO, K, DIF, CP, SEEBECK});
}

// Densities and conductivities fall, expansion coefficients rise.  The
// germanosilicate's b-axis and polycrystal follow its quoted a-axis, whose
// CTE falls; the vanadate's expansion follows its quoted density, which
// flattens above 800 K.
TEST(ComplexOxidesP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {RHO, K}) bariumToCalcium().expectTrend(p, -1, 0.002, 1e9);
  for (int p : {CTE, MTE}) bariumToCalcium().expectTrend(p, 1, 0.002, 1e9, {15163, 15185});
}
