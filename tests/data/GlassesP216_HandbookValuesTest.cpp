// The Schott laser glasses of zDefineGlassesP216 against well-established values of phosphate laser glasses: n_d
// about 1.53 to 1.57, density 2.5 to 3.1 g/cm^3, E 47 to 90 GPa, conductivity about 0.6 to 1.2 W/(m-K); every set is
// the data sheet's, none supplied (their run is tested with the class's relations).
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(216); }

// clang-format off
const Case CASES[] = {
    {10628, "Schott APG-1", RHO, 0, -1, 293, 2.63, 0.01},
    {10628, "Schott APG-1", NT, 0, 0, 293, 1.537, 0.0005},
    {10621, "Schott LG-680", E, 0, -1, 293, 90, 0.02},
    {10622, "Schott LG-750", RHO, 0, -1, 573, 2.81, 0.01},
    {10624, "Schott LG-770", NWL, 0, 0, 1054, 1.4996, 0.0005},
    {10625, "Schott LG-940", K, 0, -1, 363, 0.0061, 0.05},
    {10626, "Schott LG-950", NT, 0, 0, 293, 1.529, 0.0005},
};
// clang-format on

}  // namespace

TEST(GlassesP216_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }
