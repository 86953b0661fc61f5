// The Hoya moulding glasses of zDefineGlassesP053 against well-established
// values of their kinds: n_d at room temperature and at 145 C, the very dense
// flint's density and mean expansion, and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(53); }

// n_d of the codes (1.689 and 2.002), within 1.5e-3 of it at 145 C (dn/dT of
// these flints a few 1e-6/K); the very dense flints of this index about 5.1
// g/cm3 with a mean expansion of about 9e-6/K from 20 to 300 C.
// clang-format off
const Case CASES[] = {
    {15023, "Hoya MC-FD80", NWL, 0, 3, 587.56, 1.689, 5e-4},
    {15023, "Hoya MC-FD80", NWL, 0, 10, 587.56, 1.689, 1.5e-3},
    {14232, "Hoya MP-FD80", NWL, 0, 0, 587.56, 1.689, 5e-4},
    {14233, "Hoya M-FDS2", NWL, 0, 3, 587.56, 2.002, 5e-4},
    {14233, "Hoya M-FDS2", NWL, 0, 10, 587.56, 2.002, 1.5e-3},
    {14233, "Hoya M-FDS2", RHO, 0, -1, 293, 5.1, 0.03},
    {14233, "Hoya M-FDS2", MTE, 0, -1, 573, 9e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP053_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP053_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

// MP-FD80 repeats M-FD80's 632.8 nm curve of the file (zDefineGlassesP052),
// which dips 4e-7 below its start within its first 10 K.
TEST(GlassesP053_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 253.0); }
