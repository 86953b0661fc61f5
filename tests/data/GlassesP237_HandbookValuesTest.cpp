// The Sumita glasses of zDefineGlassesP237 against well-established values: K-SSK4 as the special dense crown of its
// code (SSK4A, n_d 1.61765), the lanthanum moulding glasses K-VC78 and K-VC82 against a lanthanum crown's and flint's
// elastic modulus of about 105 and 110 GPa, K-VC79's conductivity against a crown's 0.0111 W/(cm-K); every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(237); }

// clang-format off
const Case CASES[] = {
    {14398, "Sumita K-SSK4", NWL, 0, 0, 587.6, 1.61765, 0.0005},
    {14398, "Sumita K-SSK4", NT, 0, 1, 323, 1.61765, 0.0005},
    {14400, "Sumita K-VC78", E, 0, -1, 293.15, 105, 0.05},
    {14403, "Sumita K-VC82", E, 0, -1, 293.15, 110, 0.05},
    {14401, "Sumita K-VC79", K, 0, -1, 293.15, 0.0111, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP237_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP237_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP237_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
