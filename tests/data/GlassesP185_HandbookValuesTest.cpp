// The Schott light flints of zDefineGlassesP185 against well-established values of their kind and their codes:
// LF5G19 (n_d 1.597, 3.30 g/cm^3), LF5HTi (1.581, 3.22 g/cm^3, about 0.87 W/(m-K)), LLF1 and LLF1HTi (1.548, 2.94
// g/cm^3, about 1.0 W/(m-K) and 0.65 J/(g-K)); the cerium-stabilised LF5G19 opaque in the near ultraviolet, the
// high-transmission grades clear from 350 nm; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(185); }

// clang-format off
const Case CASES[] = {
    {10786, "Schott LF5G19", RHO, 0, -1, 293, 3.30, 0.01},
    {10786, "Schott LF5G19", NWL, 0, 1, 587.6, 1.597, 0.001},
    {10786, "Schott LF5G19", TR, 1, 0, 546.1, 0.99, 0.01},
    {10717, "Schott LF5HTi", NWL, 0, 1, 587.6, 1.581, 0.001},
    {10717, "Schott LF5HTi", K, 0, -1, 293, 0.0087, 0.05},
    {10717, "Schott LF5HTi", TR, 0, 0, 400, 0.99, 0.02},
    {10714, "Schott LLF1", RHO, 0, -1, 293, 2.94, 0.01},
    {10714, "Schott LLF1", NWL, 0, 1, 587.6, 1.548, 0.001},
    {10714, "Schott LLF1", NWL, 0, 3, 587.6, 1.548, 0.001},
    {10714, "Schott LLF1", CP, 0, -1, 293, 0.155, 0.05},
    {10714, "Schott LLF1", RHO, 0, -1, 573, 2.92, 0.01},
    {10715, "Schott LLF1HTi", NWL, 0, 1, 587.6, 1.548, 0.001},
    {10715, "Schott LLF1HTi", E, 0, -1, 293, 60, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP185_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP185_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

TEST(GlassesP185_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
