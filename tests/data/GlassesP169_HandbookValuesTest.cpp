// The Ohara silica glasses of zDefineGlassesP169 against well-established values of fused silica: E about 72 GPa,
// density 2.20 g/cm^3, mean expansion 5.5E-07/K, conductivity 1.38 W/(m-K) and specific heat 0.74 J/(g-K) at room
// temperature, diffusivity about 0.0085 cm^2/s, a melt of 10^12 Pa-s near 1170 C; the catalogue's own conductivity of
// SK-1320, a fifth under the handbook's, and the diffusivity from it recorded as the source's.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(169); }

// clang-format off
const Case CASES[] = {
    {10947, "Ohara SK-1310", E, 0, -1, 293.15, 72.5, 0.03},
    {10949, "Ohara SK-4304", E, 0, -1, 293.15, 72.5, 0.03},
    {10947, "Ohara SK-1310", RHO, 0, -1, 293.15, 2.20, 0.005},
    {10950, "Ohara SK-4306", RHO, 0, -1, 473, 2.20, 0.005},
    {10948, "Ohara SK-1320 series", MTE, 0, -1, 473, 5.5e-7, 0.05},
    {10947, "Ohara SK-1310", K, 0, -1, 293.15, 0.0138, 0.1},
    {10947, "Ohara SK-1310", K, 0, -1, 373, 0.0150, 0.12},
    {10947, "Ohara SK-1310", CP, 0, -1, 293.15, 0.74 / 4.184, 0.03},
    {10948, "Ohara SK-1320 series", CP, 0, -1, 293.15, 0.74 / 4.184, 0.03},
    {10947, "Ohara SK-1310", DIF, 0, -1, 293.15, 0.0085, 0.1},
    {10947, "Ohara SK-1310", VISC, 1, -1, 1433, 1e12, 0.01},
    {10948, "Ohara SK-1320 series", VISC, 1, -1, 1433, 1e12, 0.01},
    {10949, "Ohara SK-4304", VISC, 1, -1, 1400, 1e12, 0.05},
    // The catalogue's conductivity of SK-1320, 1.08 W/(m-K) at 293 K, and its diffusivity from it.
    {10948, "Ohara SK-1320 series", K, 0, -1, 293.15, 0.0138, 0.1, Source::QUOTED},
    {10948, "Ohara SK-1320 series", DIF, 0, -1, 293.15, 0.0085, 0.1, Source::STATED},
};
// clang-format on

}  // namespace

TEST(GlassesP169_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP169_HandbookValues, DeviationsAreTheSourcesOwn) { expectSources(glasses(), CASES); }

TEST(GlassesP169_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, K, VISC}); }

TEST(GlassesP169_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
