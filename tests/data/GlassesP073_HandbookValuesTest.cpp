// The Nikon dense barium flints of zDefineGlassesP073 against
// well-established values of their kind: n_d against the glass codes, the
// moduli of dense barium flints (90 to 100 GPa), and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(73); }

// clang-format off
const Case CASES[] = {
    {13950, "Nikon J-BAF11", NWL, 0, 5, 587.56, 1.667, 0.001},
    {13951, "Nikon J-BAF12", NWL, 0, 5, 587.56, 1.639, 0.001},
    {13949, "Nikon J-BAF10", E, 0, -1, 293.15, 95, 0.06},
};
// clang-format on

}  // namespace

TEST(GlassesP073_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP073_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP073_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
