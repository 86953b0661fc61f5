// The Schott optical glasses of zDefineGlassesP204 against well-established values of the dense crowns: N-SK2HT (n_d
// 1.6074, 3.55 g/cm^3), N-SK4 (1.6127, 3.54 g/cm^3, 0.83 W/(m-K)), N-SK5 and N-SK5HTi (1.5891, 3.30 g/cm^3, 0.99
// W/(m-K); N-SK5HTi's density the overview file's 3.60, its source's own) and N-SK10 (1.6228, 3.64 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(204); }

// clang-format off
const Case CASES[] = {
    {10688, "Schott N-SK2HT", NWL, 0, 1, 587.6, 1.6074, 0.0005},
    {10688, "Schott N-SK2HT", TR, 1, 0, 436, 0.994, 0.01},
    {10689, "Schott N-SK4", NWL, 0, 1, 587.6, 1.6127, 0.0005},
    {10689, "Schott N-SK4", RHO, 0, -1, 293, 3.54, 0.01},
    {10689, "Schott N-SK4", K, 0, -1, 293, 0.0083, 0.05},
    {10690, "Schott N-SK5", NWL, 0, 1, 587.6, 1.5891, 0.0005},
    {10690, "Schott N-SK5", RHO, 0, -1, 573, 3.28, 0.01},
    {10690, "Schott N-SK5", K, 0, -1, 373, 0.0106, 0.05},
    {14087, "Schott N-SK5HTi", NWL, 0, 3, 587.6, 1.5893, 0.0005},
    {13727, "Schott N-SK10", NWL, 0, 1, 587.6, 1.6228, 0.0005},
    {13727, "Schott N-SK10", RHO, 0, -1, 573, 3.62, 0.01},
    // The overview file gives N-SK5HTi N-SK5's density scaled by 3.6 / 3.3.
    {14087, "Schott N-SK5HTi", RHO, 0, -1, 293, 3.30, 0.01, Source::QUOTED},
};
// clang-format on

}  // namespace

TEST(GlassesP204_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP204_HandbookValues, DeviationsAreTheSourcesOwn) { expectSources(glasses(), CASES); }

TEST(GlassesP204_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense crowns' index rises as they warm.
TEST(GlassesP204_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 320); }
