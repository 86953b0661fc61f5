// The Schott optical glasses of zDefineGlassesP211 against well-established values of the catalogue's glasses:
// P-SF69 (n_d 1.7225, 2.93 g/cm^3), P-SK57 (1.5870, 3.01 g/cm^3), P-SK57Q1 (1.5860), P-SK58A (1.5891, 2.97 g/cm^3)
// and P-SK60 (1.6103, 3.08 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(211); }

// clang-format off
const Case CASES[] = {
    {10765, "Schott P-SF69", NWL, 0, 1, 587.6, 1.7225, 0.0005},
    {10765, "Schott P-SF69", RHO, 0, -1, 293, 2.93, 0.01},
    {10694, "Schott P-SK57", NWL, 0, 1, 587.6, 1.5870, 0.0005},
    {10694, "Schott P-SK57", NWL, 0, 3, 587.6, 1.5871, 0.0005},
    {10694, "Schott P-SK57", TR, 1, 0, 460, 0.99, 0.01},
    {10695, "Schott P-SK57Q1", NWL, 0, 0, 587.6, 1.5860, 0.0005},
    {10696, "Schott P-SK58A", NWL, 0, 1, 587.6, 1.5891, 0.0005},
    {10696, "Schott P-SK58A", RHO, 0, -1, 573, 2.95, 0.01},
    {10697, "Schott P-SK60", NWL, 0, 1, 587.6, 1.6103, 0.0005},
    {10697, "Schott P-SK60", E, 0, -1, 293, 99, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP211_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP211_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense crowns' index rises as they warm (P-SF69's lines, the overview file's, are not supplied).
TEST(GlassesP211_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
