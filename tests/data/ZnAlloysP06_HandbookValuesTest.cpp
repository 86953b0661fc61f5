// The last zinc alloy class against well-established values: the thin-wall
// alloys' 6.56 and 6.6 g/cm3 and about 0.39 J/g-K at room temperature;
// liquid Zn - 5 Al near 6.0 g/cm3 at 773 K and about 2.8 mPa s at 740 K;
// liquid Zn - 1 Li near 3.0 mPa s at 750 K (zinc 3.2); the beta-gamma brass near 7.5
// uohm-cm at room temperature.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ZnAlloysTest::J;

constexpr int VISC = DefinePropNames::VISCOSITY;

// clang-format off
const Case CASES[] = {
    {16194, "Superloy GDSL", RHO, 0, -1, 293, 6.56, 0.01},
    {16194, "Superloy GDSL", CP, 0, -1, 293, 0.395 * J, 0.02},
    {16195, "HF Alloy", RHO, 0, -1, 293, 6.6, 0.01},
    {16195, "HF Alloy", CP, 0, -1, 293, 0.39 * J, 0.02},
    {3225, "95 Zn - 5 Al (wt %) (eutectic)", RHO, 1, -1, 773, 6.0, 0.03},
    {3225, "95 Zn - 5 Al (wt %) (eutectic)", VISC, 1, 0, 740, 2.8e-3, 0.1},
    {2772, "Zn - 1 Li (wt %) (9 a/o Li)", VISC, 1, -1, 750, 3.0e-3, 0.05},
    {9244, "53 Zn - 47 Cu (wt %)", RES, 0, -1, 293, 7.5e-8, 0.05},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(6, CASES); }

// The supplied curves stay positive; the melts' densities and viscosities
// and the solids' strengths fall, the resistivities and specific heats rise
// with temperature.
TEST(ZnAlloysP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const HandbookCheck::Family& f = ZnAlloysTest::handbookFamily(6);
  f.expectNonNegative({RHO, VISC, RES, CP, YS, DefinePropNames::PERCENT_ELONGATION});
  for (int p : {RHO, VISC, YS}) f.expectTrend(p, -1, 1e-4, 2000);
  for (int p : {RES, CP}) f.expectTrend(p, +1, 1e-4, 2000);
}
