// The Nikon dense flint and dense crowns of zDefineGlassesP124 against well-established values of their kinds: the
// moduli and densities of a lead-free dense flint (about 3.4 g/cm^3) and of dense crowns (about 80 to 100 GPa, 2.8
// to 3.3 g/cm^3), their mean expansion to 300 C (about 1.0E-05/K and 8E-06/K), and every supplied curve sampled for
// sign and trend, the index rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(124); }

// clang-format off
const Case CASES[] = {
    {14073, "Nikon Q-SF6S",  RHO, 0, -1, 293.15, 3.37, 0.05},
    {14070, "Nikon Q-SK15S", E, 0, -1, 293.15, 88, 0.12},
    {14071, "Nikon Q-SK52S", E, 0, -1, 293.15, 88, 0.12},
    {14072, "Nikon Q-SK55S", E, 0, -1, 293.15, 88, 0.12},
    {14070, "Nikon Q-SK15S", RHO, 0, -1, 293.15, 3.05, 0.1},
    {14071, "Nikon Q-SK52S", RHO, 0, -1, 293.15, 3.05, 0.1},
    {14072, "Nikon Q-SK55S", RHO, 0, -1, 293.15, 3.05, 0.1},
    {14073, "Nikon Q-SF6S",  MTE, 0, -1, 573, 1.05e-5, 0.15},
    {14070, "Nikon Q-SK15S", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {14071, "Nikon Q-SK52S", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {14072, "Nikon Q-SK55S", MTE, 0, -1, 573, 7.5e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP124_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP124_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises from the absorption edge to past 430 nm; the index
// of every supplied curve falls with wavelength and rises with temperature
// (Q-SF6S's own curves are not sampled).
TEST(GlassesP124_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
