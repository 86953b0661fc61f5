// The Schott optical glasses of zDefineGlassesP212 against well-established values of the classic dense flints: SF1
// (n_d 1.7174, 4.46 g/cm^3), SF2 (1.6477, 3.86 g/cm^3), SF3 (1.7400, 4.64 g/cm^3) and SF4 (1.7552, 4.79 g/cm^3);
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"
#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(212); }

// clang-format off
const Case CASES[] = {
    {10766, "Schott SF1", NWL, 0, 1, 587.6, 1.7174, 0.0005},
    {10766, "Schott SF1", RHO, 0, -1, 293, 4.46, 0.01},
    {10767, "Schott SF2", NWL, 0, 1, 587.6, 1.6477, 0.0005},
    {10767, "Schott SF2", NWL, 0, 3, 587.6, 1.6478, 0.0005},
    {10767, "Schott SF2", RHO, 0, -1, 573, 3.83, 0.01},
    {10768, "Schott SF3", NWL, 0, 1, 587.6, 1.7400, 0.0005},
    {10768, "Schott SF3", E, 0, -1, 293, 56, 0.05},
    {10769, "Schott SF4", NWL, 0, 1, 587.6, 1.7552, 0.0005},
    {10769, "Schott SF4", RHO, 0, -1, 293, 4.79, 0.01},
    {10769, "Schott SF4", TR, 1, 0, 460, 0.97, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP212_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP212_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// Of the dense flints' lines some fall from -30 C before they rise (the overview file's quadratics), so the trend of
// the index against temperature is left to the lines' own test; the other curves run as a glass's do.
TEST(GlassesP212_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = glasses();
  GlassesTest::expectSchottCurvesRunAsAGlassDoes(f);
}
