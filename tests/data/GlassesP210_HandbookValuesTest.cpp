// The Schott optical glasses of zDefineGlassesP210 against well-established values of the catalogue's glasses:
// P-PK53 (n_d 1.5273, 2.83 g/cm^3), P-SF8 (1.6893, 2.90 g/cm^3), P-SF67 (1.9068, 4.24 g/cm^3) and P-SF68 (2.0052,
// 6.19 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"
#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const long P_PK53 = 10787, P_SF67 = 10790, P_SF68 = 10764;

const HandbookCheck::Family& glasses() { return glassClass(210); }

// clang-format off
const Case CASES[] = {
    {10787, "Schott P-PK53", NWL, 0, 1, 587.6, 1.5273, 0.0005},
    {10787, "Schott P-PK53", RHO, 0, -1, 293, 2.83, 0.01},
    {10787, "Schott P-PK53", RHO, 0, -1, 573, 2.80, 0.01},
    {10763, "Schott P-SF8", NWL, 0, 1, 587.6, 1.6893, 0.0005},
    {10763, "Schott P-SF8", TR, 1, 0, 460, 0.97, 0.02},
    {10790, "Schott P-SF67", NWL, 0, 1, 587.6, 1.9068, 0.0005},
    {10790, "Schott P-SF67", E, 0, -1, 293, 90, 0.05},
    {10764, "Schott P-SF68", NWL, 0, 1, 587.6, 2.0052, 0.0005},
    {10764, "Schott P-SF68", NWL, 0, 3, 587.6, 2.0065, 0.0005},
    {10764, "Schott P-SF68", RHO, 0, -1, 293, 6.19, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP210_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP210_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints P-SF67 and P-SF68 rise in index as they warm, the phosphate crown P-PK53 falls; P-SF8 rises in
// the blue and green and falls at 1060 nm (its lines are tested through the file's indices).
TEST(GlassesP210_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = glasses();
  GlassesTest::expectSchottCurvesRunAsAGlassDoes(f);
  f.expectTrend(NT, 1, 0.0, 1e9, {}, {P_SF67, P_SF68});
  f.expectTrend(NT, -1, 0.0, 1e9, {}, {P_PK53});
}
