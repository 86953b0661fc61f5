// The Sumita dense flints of zDefineGlassesP234 against well-established values of the lead-free dense flints of
// their codes (N-SF8 n_d 1.68894 and 2.90 g/cm^3, N-SF10 1.72828 and 3.05, N-SF11 1.78472 and 3.22, N-SF14 1.76182
// and 3.12, N-SF57 1.84666 and 3.53, their density about 1 % lower at 573 K); every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(234); }

// clang-format off
const Case CASES[] = {
    {14378, "Sumita K-SFLD8", NWL, 0, 0, 587.6, 1.68894, 0.0005},
    {14378, "Sumita K-SFLD8", NT, 0, 1, 323, 1.68894, 0.0005},
    {14378, "Sumita K-SFLD8", RHO, 0, -1, 293, 2.90, 0.03},
    {14378, "Sumita K-SFLD8", RHO, 0, -1, 573, 2.87, 0.03},
    {14376, "Sumita K-SFLD10", NWL, 0, 0, 587.6, 1.72828, 0.0005},
    {14376, "Sumita K-SFLD10", RHO, 0, -1, 293, 3.05, 0.03},
    {14377, "Sumita K-SFLD11", NWL, 0, 0, 587.6, 1.78472, 0.0005},
    {14377, "Sumita K-SFLD11", RHO, 0, -1, 293, 3.22, 0.03},
    {14379, "Sumita K-SFLD14", NWL, 0, 0, 587.6, 1.76182, 0.0005},
    {14379, "Sumita K-SFLD14", RHO, 0, -1, 293, 3.12, 0.03},
    {14380, "Sumita K-SFLDn3", NWL, 0, 0, 587.6, 1.84666, 0.0005},
    {14380, "Sumita K-SFLDn3", RHO, 0, -1, 293, 3.53, 0.03},
    {14380, "Sumita K-SFLDn3", RHO, 0, -1, 573, 3.50, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP234_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP234_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP234_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 0.0, 400); }
