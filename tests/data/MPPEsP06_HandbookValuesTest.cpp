// Iupiace LN30 to LN91 against well-established handbook values of
// unfilled PPE/PS blends at room temperature and at 80 C; their curves'
// trends and sign are checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// Unfilled PPE/PS blends (makers' tables and plastics handbooks):
// 1.04-1.10 g/cm3, a tensile modulus of 2.2-2.7 GPa, an expansion of
// 55-80e-6 1/K, a tensile strength of 55-75 MPa at 23 C and some 40 % less
// at 80 C; the density at 80 C about 1 % lower.
const Case CASES[] = {
    {12064, "Iupiace LN30", RHO, 0, -1, 293, 1.08, 0.03}, {12064, "Iupiace LN30", MTE, 0, 2, 293, 65e-6, 0.2},
    {12065, "Iupiace LN40", RHO, 0, -1, 353, 1.07, 0.03}, {3337, "Iupiace LN60", UTS, 0, -1, 296, 70, 0.15},
    {3337, "Iupiace LN60", UTS, 0, -1, 353, 45, 0.15},    {12066, "Iupiace LN80", E, 0, -1, 293, 2.45, 0.1},
    {3338, "Iupiace LN91", UTS, 0, -1, 296, 70, 0.15},    {3338, "Iupiace LN91", UTS, 0, -1, 353, 45, 0.15},
    {3338, "Iupiace LN91", RHO, 0, -1, 293, 1.08, 0.03},
};

}  // namespace

TEST(MPPEsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}
