// The Sumita glasses of zDefineGlassesP239 against well-established values of the lanthanum dense flints: K-VC181's
// and K-VC185's elastic modulus against the class's about 115 GPa, K-VC181's specific heat against its about 0.5
// J/(g-K) (0.12 cal/(g-K)), and their mean CTE from 20 to 300 C against its about 8E-06/K; every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(239); }

// clang-format off
const Case CASES[] = {
    {14410, "Sumita K-VC181", E, 0, -1, 293.15, 115, 0.1},
    {14410, "Sumita K-VC181", CP, 0, -1, 293.15, 0.12, 0.05},
    {14411, "Sumita K-VC185", E, 0, -1, 293.15, 115, 0.1},
    {14410, "Sumita K-VC181", MTE, 0, -1, 573, 8e-6, 0.2},
    {14411, "Sumita K-VC185", MTE, 0, -1, 573, 8e-6, 0.2},
};
// clang-format on

}  // namespace

TEST(GlassesP239_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP239_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP239_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
