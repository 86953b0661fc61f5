// The Schott optical glasses of zDefineGlassesP208 against well-established values of the catalogue's glasses:
// N-KZFS5 (n_d 1.6541, 3.04 g/cm^3), N-KZFS8 (1.7205, 3.20 g/cm^3), N-KZFS11 (1.6378, 3.20 g/cm^3), P-BK7 (1.5164,
// 2.43 g/cm^3) and P-LAF37 (1.7550, 3.99 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(208); }

// clang-format off
const Case CASES[] = {
    {10780, "Schott N-KZFS5", NWL, 0, 1, 587.6, 1.6541, 0.0005},
    {10780, "Schott N-KZFS5", RHO, 0, -1, 293, 3.04, 0.01},
    {10781, "Schott N-KZFS8", NWL, 0, 1, 587.6, 1.7205, 0.0005},
    {10781, "Schott N-KZFS8", E, 0, -1, 293, 103, 0.05},
    {10776, "Schott N-KZFS11", NWL, 0, 1, 587.6, 1.6378, 0.0005},
    {10776, "Schott N-KZFS11", NWL, 0, 3, 587.6, 1.6380, 0.0005},
    {10776, "Schott N-KZFS11", RHO, 0, -1, 573, 3.18, 0.01},
    {10672, "Schott P-BK7", NWL, 0, 1, 587.6, 1.5164, 0.0005},
    {10672, "Schott P-BK7", RHO, 0, -1, 293, 2.43, 0.01},
    {10672, "Schott P-BK7", TR, 1, 0, 460, 0.99, 0.01},
    {10730, "Schott P-LAF37", NWL, 0, 1, 587.6, 1.7550, 0.0005},
    {10730, "Schott P-LAF37", K, 0, -1, 293, 0.009, 0.05},
    {10730, "Schott P-LAF37", TR, 0, 0, 700, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP208_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP208_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The short flints', boron crown's and lanthanum flint's index rises as they warm.
TEST(GlassesP208_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
