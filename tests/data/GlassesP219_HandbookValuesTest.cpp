// The Schott materials of zDefineGlassesP219 landed so far against well-established values: the glass-ceramic Ceran
// (2.56 g/cm^3, expansion near nought: about -0.2 1E-06/K from 20 to 700 C) and the cerium and samarium doped
// filter glasses (2.88 g/cm^3, n_d about 1.56); the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(219); }

// clang-format off
const Case CASES[] = {
    {1424, "Schott Ceran", RHO, 0, -1, 293, 2.56, 0.01},
    {1424, "Schott Ceran", RHO, 0, -1, 973, 2.56, 0.01},
    {10631, "Schott S7000", RHO, 0, -1, 293, 2.88, 0.01},
    {10632, "Schott S7005", NT, 0, 0, 293, 1.5623, 0.0005},
    {10633, "Schott S7010N", E, 0, -1, 293, 79, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP219_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP219_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO}); }

// Ceran shrinks as it warms from room temperature (its mean CTE below nought): its density rises to 400 K.
TEST(GlassesP219_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(RHO, 1, 0.0, 400, {}, {1424}); }
