// The Schott optical glasses of zDefineGlassesP190 against well-established values of the glasses: the fluorine
// crowns N-FK51 and N-FK51A (n_d 1.4866, 3.68 g/cm^3) and N-FK58 (1.4560, 3.65 g/cm^3), whose index falls as they
// warm, the crown N-K5 (1.5225, 2.59 g/cm^3, about 0.95 W/(m-K)) and the crown flint N-KF9 (1.5235, 2.50 g/cm^3,
// about 1.04 W/(m-K)); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(190); }

const long N_FK51 = 13721, N_FK51A = 10663, N_FK58 = 10664;

// clang-format off
const Case CASES[] = {
    {13721, "Schott N-FK51", NWL, 0, 1, 587.6, 1.4866, 0.0005},
    {13721, "Schott N-FK51", E, 0, -1, 293, 81, 0.05},
    {10663, "Schott N-FK51A", NWL, 0, 1, 587.6, 1.4866, 0.0005},
    {10663, "Schott N-FK51A", NWL, 0, 3, 587.6, 1.4863, 0.0005},
    {10663, "Schott N-FK51A", RHO, 0, -1, 293, 3.68, 0.01},
    {10664, "Schott N-FK58", NWL, 0, 1, 587.6, 1.4560, 0.0005},
    {10664, "Schott N-FK58", RHO, 0, -1, 293, 3.65, 0.01},
    {10664, "Schott N-FK58", MTE, 0, -1, 573, 1.68e-5, 0.1},
    {10675, "Schott N-K5", NWL, 0, 1, 587.6, 1.5225, 0.0005},
    {10675, "Schott N-K5", RHO, 0, -1, 573, 2.57, 0.01},
    {10675, "Schott N-K5", K, 0, -1, 293, 0.0095, 0.05},
    {10698, "Schott N-KF9", NWL, 0, 1, 587.6, 1.5235, 0.0005},
    {10698, "Schott N-KF9", RHO, 0, -1, 293, 2.50, 0.01},
    {10698, "Schott N-KF9", MTE, 0, -1, 573, 1.09e-5, 0.1},
    {10698, "Schott N-KF9", TR, 1, 0, 400, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP190_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP190_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The fluorine crowns' index falls as they warm; the others' rises; the transmission rises to 380 nm, where the
// crown's edge ends.
TEST(GlassesP190_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {N_FK51, N_FK51A, N_FK58}, 380);
  glasses().expectTrend(NT, -1, 0.0, 1e9, {}, {N_FK51, N_FK51A, N_FK58});
}
