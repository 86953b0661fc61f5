// The Schott optical glasses of zDefineGlassesP207 against well-established values of the short flints: N-KZFS4 and
// N-KZFS4HT (n_d 1.6134, 3.00 g/cm^3, 0.84 W/(m-K)), KZFS12 (1.6960, 3.84 g/cm^3, 0.71 W/(m-K)), KZFSN4 (1.6134,
// 3.20 g/cm^3) and KZFSN5 (1.6541, 3.46 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(207); }

// clang-format off
const Case CASES[] = {
    {10778, "Schott N-KZFS4", NWL, 0, 1, 587.6, 1.6134, 0.0005},
    {10778, "Schott N-KZFS4", RHO, 0, -1, 573, 2.98, 0.01},
    {10778, "Schott N-KZFS4", K, 0, -1, 293, 0.0084, 0.05},
    {10779, "Schott N-KZFS4HT", TR, 1, 0, 500, 0.99, 0.01},
    {12247, "Schott KZFS12", NWL, 0, 1, 587.6, 1.6960, 0.0005},
    {12247, "Schott KZFS12", RHO, 0, -1, 293, 3.84, 0.01},
    {12247, "Schott KZFS12", K, 0, -1, 293, 0.0071, 0.05},
    {13717, "Schott KZFSN4", NWL, 0, 1, 587.6, 1.6134, 0.0005},
    {13717, "Schott KZFSN4", NWL, 0, 3, 587.6, 1.6136, 0.0005},
    {13717, "Schott KZFSN4", RHO, 0, -1, 573, 3.19, 0.01},
    {12248, "Schott KZFSN5", NWL, 0, 1, 587.6, 1.6541, 0.0005},
    {12248, "Schott KZFSN5", RHO, 0, -1, 293, 3.46, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP207_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP207_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The short flints' index rises as they warm.
TEST(GlassesP207_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 360); }
