// Fly ash and the Synroc waste forms (zDefineComplexOxidesP22) against
// well-established handbook values of each material or its class, and the
// supplied density sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& wasteForms() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(22, 22), 5, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The handbook value of each row is named in its comment (specific heats in
// cal/g-K).  Synroc-C's modulus falls to a fifth above 1000 K, its strength
// peaks near 920 K: both are the source's.
const Case CASES[] = {
    {17243, "Fly ash", CP, 0, -1, 300, 0.175, 0.08},    // fly ash, 0.73 J/g-K
    {684, "Synroc-B", RHO, 0, -1, 293, 4.35, 0.03},     // titanate Synroc
    {684, "Synroc-B", MTE, 0, -1, 1073, 10.0e-6, 0.1},  // titanate Synroc
    {685, "Synroc-C", E, 0, -1, 293, 180.0, 0.12},      // titanate Synroc
    {685, "Synroc-C", E, 0, -1, 1100, 150.0, 0.12, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(ComplexOxidesP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(wasteForms(), CASES, 4);
}

TEST(ComplexOxidesP22_HandbookValues, SuppliedDensityHasItsSignAndFalls) {
  wasteForms().expectNonNegative({RHO});
  wasteForms().expectTrend(RHO, -1, 0.0005, 1e9);
}
