// The Sumita crowns of zDefineGlassesP236 against well-established values: K-SK18RH as the dense crown of its code
// (N-SK18, n_d 1.63854), the light crowns' heat values against a borosilicate crown's (BK7: 1.114 W/(m-K), 0.858
// J/(g-K), and so k / (rho c) = 0.0052 cm^2/s with its 2.51 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(236); }

// clang-format off
const Case CASES[] = {
    {14390, "Sumita K-SK18RH", NWL, 0, 0, 587.6, 1.63854, 0.0005},
    {14390, "Sumita K-SK18RH", NT, 0, 1, 323, 1.63854, 0.0005},
    {14391, "Sumita K-SKLD5", K, 0, -1, 293.15, 0.01114, 0.06},
    {14391, "Sumita K-SKLD5", CP, 0, -1, 293.15, 0.205, 0.05},
    {14391, "Sumita K-SKLD5", DIF, 0, -1, 293.15, 0.0052, 0.06},
    {14395, "Sumita K-SKLD300", K, 0, -1, 293.15, 0.01114, 0.08},
    {14395, "Sumita K-SKLD300", CP, 0, -1, 293.15, 0.205, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP236_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP236_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP236_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
