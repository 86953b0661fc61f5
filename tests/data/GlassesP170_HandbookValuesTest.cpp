// The glass-ceramics of zDefineGlassesP170 against well-established values: Cervit's density of 2.50 g/cm^3 (its
// source's 2.20 kept),
// CLEARCERAM-Z's E of 90.6 GPa, Poisson's ratio of 0.25, density of 2.55 g/cm^3 and n_d of 1.546; every supplied curve
// sampled for sign and for trend where it has one: HS's index (Regular's) falls with wavelength; a low-expansion
// glass-ceramic's expansion and density turn with temperature, so they show no one trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(170); }

// clang-format off
const Case CASES[] = {
    // Cervit's density is its source's curve, 2.20 g/cm^3, fused silica's
    {1423, "Cervit", RHO, 0, -1, 293.15, 2.50, 0.01, Q},
    {1426, "CLEARCERAM-Z Regular", RHO, 0, -1, 293.15, 2.55, 0.01},
    {1427, "CLEARCERAM-Z HS", RHO, 0, -1, 400, 2.55, 0.01},
    {1426, "CLEARCERAM-Z Regular", E, 0, -1, 293.15, 90.6, 0.02},
    {1427, "CLEARCERAM-Z HS", E, 0, -1, 473, 90.6, 0.03},
    {1426, "CLEARCERAM-Z Regular", NU, 0, -1, 293.15, 0.25, 0.03},
    {1427, "CLEARCERAM-Z HS", NWL, 0, 0, 587.56, 1.546, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP170_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectCases(glasses(), CASES, 6);
  glasses().expectSourcesOwnOf(CASES);
}

TEST(GlassesP170_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL}); }

TEST(GlassesP170_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(NWL, -1, 0.0, 1e9); }
