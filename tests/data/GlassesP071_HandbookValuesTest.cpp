// The Isuzu heat absorbing, UV and green filter glasses of zDefineGlassesP071 against
// well-established values of their kinds: the index, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(71); }

// Filter glasses: phosphate heat absorbing glasses and clear crowns, n_d
// about 1.52; nickel-cobalt UV glasses (of the kind of UG1), about 1.54 to
// 1.56; green glasses about 1.54.
// clang-format off
const Case CASES[] = {
    {14434, "Isuzu ISK-153", NWL, 0, 0, 587.56, 1.52, 0.01},
    {14442, "Isuzu ITY-425", NWL, 0, 0, 587.56, 1.525, 0.01},
    {14444, "Isuzu IUV-340", NWL, 0, 0, 587.56, 1.55, 0.015},
    {14451, "Isuzu IVG-540", NWL, 0, 0, 587.56, 1.54, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP071_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 4); }

TEST(GlassesP071_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({NWL}); }

// The index falls with the wavelength; a filter's transmission has no one
// way to run.  // ISK-171's index follows the files' zone up to 800 nm, which rises a little
// from 768 nm.
TEST(GlassesP071_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(NWL, -1, 0.0, 1e9, {14437}); }
