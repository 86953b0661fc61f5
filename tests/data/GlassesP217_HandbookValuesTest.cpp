// The Schott glasses of zDefineGlassesP217 against well-established values of thin technical glasses: AF 32 eco
// (2.43 g/cm^3, about 3.2 1E-06/K), AS 87 eco (2.47 g/cm^3), B 270 (soda-lime, n_d 1.523, 2.55 g/cm^3, Dk about 6.9
// at GHz frequencies), D 263 (borosilicate, n_d 1.523, 2.51 g/cm^3) and Borofloat 33 (n_d 1.4714, 2.23 g/cm^3, 3.25
// 1E-06/K from 20 to 300 C, 1.2 W/(m-K) at 90 C, E 64 GPa); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(217); }

// clang-format off
const Case CASES[] = {
    {10657, "Schott AF 32 eco", RHO, 0, -1, 293, 2.43, 0.01},
    {10657, "Schott AF 32 eco", MTE, 0, -1, 573, 3.2e-6, 0.05},
    {10658, "Schott AS 87 eco", RHO, 0, -1, 293, 2.47, 0.01},
    {10654, "Schott B 270 i", RHO, 0, -1, 293, 2.55, 0.01},
    {10654, "Schott B 270 i", DK, 0, 0, 2e9, 6.9, 0.03},
    {10654, "Schott B 270 i", TR, 0, 0, 550, 0.99, 0.01},
    {10659, "Schott B 270 D", DF, 0, 0, 2.4e10, 0.016, 0.3},
    {10655, "Schott D 263 T eco", RHO, 0, -1, 573, 2.50, 0.01},
    {10655, "Schott D 263 T eco", DK, 0, 0, 1e10, 6.3, 0.05},
    {9268, "Schott Borofloat 33", RHO, 0, -1, 293, 2.23, 0.01},
    {9268, "Schott Borofloat 33", NWL, 0, 0, 587.6, 1.4714, 0.0005},
    {9268, "Schott Borofloat 33", MTE, 0, -1, 573, 3.25e-6, 0.05},
    {9268, "Schott Borofloat 33", K, 0, -1, 363, 0.012, 0.05},
    {9268, "Schott Borofloat 33", E, 0, -1, 293, 64, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP217_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP217_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CP, DIF, NWL, DK, DF, TR});
}

// The transmission rises from its edge into the blue; Borofloat's density falls and its specific heat rises as it
// warms, its index falls with wavelength.
TEST(GlassesP217_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = glasses();
  f.expectTrend(TR, 1, 0.0, 430);
  f.expectTrend(RHO, -1, 0.0, 1e9);
  f.expectTrend(CP, 1, 0.0, 1e9);
  f.expectTrend(NWL, -1, 0.0, 1e9);
}
