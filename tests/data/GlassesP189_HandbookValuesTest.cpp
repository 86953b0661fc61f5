// The Schott optical glasses of zDefineGlassesP189 against well-established values of the glasses: the boron crowns
// N-BK7HT and N-BK7HTi (n_d 1.5168, 2.51 g/cm^3, 82 GPa) and N-BK10 (1.4978, 2.39 g/cm^3), the flint N-F2 (1.6200,
// 2.65 g/cm^3, about 1.05 W/(m-K) and 0.81 J/(g-K)) and the fluorine crown N-FK5 (1.4875, 2.45 g/cm^3), whose index
// falls as it warms; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(189); }

const long N_FK5 = 10662;

// clang-format off
const Case CASES[] = {
    {10669, "Schott N-BK7HT", NWL, 0, 1, 587.6, 1.5168, 0.0005},
    {10669, "Schott N-BK7HT", TR, 1, 0, 365, 0.99, 0.01},
    {10670, "Schott N-BK7HTi", RHO, 0, -1, 293, 2.51, 0.01},
    {10670, "Schott N-BK7HTi", E, 0, -1, 293, 82, 0.05},
    {10671, "Schott N-BK10", NWL, 0, 1, 587.6, 1.4978, 0.0005},
    {10671, "Schott N-BK10", RHO, 0, -1, 293, 2.39, 0.01},
    {10720, "Schott N-F2", NWL, 0, 1, 587.6, 1.6200, 0.0005},
    {10720, "Schott N-F2", RHO, 0, -1, 293, 2.65, 0.01},
    {10720, "Schott N-F2", K, 0, -1, 293, 0.0105, 0.05},
    {10720, "Schott N-F2", CP, 0, -1, 293, 0.194, 0.05},
    {10662, "Schott N-FK5", NWL, 0, 1, 587.6, 1.4875, 0.0005},
    {10662, "Schott N-FK5", NWL, 0, 3, 587.6, 1.4872, 0.0005},
    {10662, "Schott N-FK5", RHO, 0, -1, 573, 2.42, 0.01},
    {10662, "Schott N-FK5", MTE, 0, -1, 573, 1.0e-5, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP189_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP189_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// N-FK5's index falls as it warms, a fluorine crown's way; the others' rises.
TEST(GlassesP189_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {N_FK5});
  glasses().expectTrend(NT, -1, 0.0, 1e9, {}, {N_FK5});
}
