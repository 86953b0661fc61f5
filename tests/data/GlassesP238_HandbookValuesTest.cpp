// The Sumita moulding glasses of zDefineGlassesP238 against well-established values of the lanthanum dense flints:
// K-VC100's n_d against N-LASF44's 1.80420 (the lanthanum dense flint of its index), at 20 C and from its curve against
// temperature at 50 C; K-VC89's and K-VC100's elastic modulus against the class's about 115 GPa and K-VC89's specific
// heat against its about 0.5 J/(g-K) (0.12 cal/(g-K)); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(238); }

// clang-format off
const Case CASES[] = {
    {14408, "Sumita K-VC100", NWL, 0, 0, 587.6, 1.80420, 0.0005},
    {14408, "Sumita K-VC100", NT, 0, 1, 323, 1.80420, 0.0005},
    {14404, "Sumita K-VC89", E, 0, -1, 293.15, 115, 0.1},
    {14404, "Sumita K-VC89", CP, 0, -1, 293.15, 0.12, 0.05},
    {14408, "Sumita K-VC100", E, 0, -1, 293.15, 115, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP238_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP238_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP238_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
