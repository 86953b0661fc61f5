// The Sumita barium crowns of zDefineGlassesP235 against well-established values of the dense crowns of their codes
// (N-SK4 n_d 1.61272 and 3.54 g/cm^3, N-SK5 1.58913 and 3.30, N-SK14 1.60311 and 3.44, N-SK16 1.62041 and 3.58, their
// density under 1 % lower at 573 K), K-SK4's specific heat against a crown's about 0.13 cal/(g-K); every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(235); }

// clang-format off
const Case CASES[] = {
    {14382, "Sumita K-SK4", NWL, 0, 0, 587.6, 1.61272, 0.0005},
    {14382, "Sumita K-SK4", RHO, 0, -1, 293, 3.54, 0.02},
    {14382, "Sumita K-SK4", RHO, 0, -1, 573, 3.51, 0.02},
    {14382, "Sumita K-SK4", CP, 0, -1, 293.15, 0.13, 0.05},
    {14383, "Sumita K-SK5", NWL, 0, 0, 587.6, 1.58913, 0.0005},
    {14383, "Sumita K-SK5", NT, 0, 1, 323, 1.58913, 0.0005},
    {14383, "Sumita K-SK5", RHO, 0, -1, 293, 3.30, 0.02},
    {14385, "Sumita K-SK14", NWL, 0, 0, 587.6, 1.60311, 0.0005},
    {14385, "Sumita K-SK14", RHO, 0, -1, 293, 3.44, 0.02},
    {14388, "Sumita K-SK16RH", NWL, 0, 0, 587.6, 1.62041, 0.0005},
    {14387, "Sumita K-SK16", RHO, 0, -1, 293, 3.58, 0.02},
    {14387, "Sumita K-SK16", RHO, 0, -1, 573, 3.55, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP235_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP235_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP235_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
