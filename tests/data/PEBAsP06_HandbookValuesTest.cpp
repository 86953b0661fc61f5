// Pebax 7033 SP 01 against well-established values at room temperature and
// one elevated temperature; its curves' trends, sign and joins are checked
// with the family's in the Pebax 2533 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PEBAsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS, SV = P::SPECIFIC_VOLUME;

// Polyether block amides of Shore 60-70D at 23 C (makers' tables and
// plastics handbooks): 1.01 g/cm3 (0.99 cm3/g), a tensile modulus of 380-450
// MPa, so about 3.8 MPa at 1 % strain, about 2.1 MPa at 60 C where the
// modulus falls to about 55 % of it, a yield stress of 22-25 MPa, the 1 h
// creep modulus at low stress a little below the tensile modulus, about
// three quarters of it at 80 C; the melt at 200 C about 0.88 g/cm3 (1.13
// cm3/g).
// clang-format off
const Case CASES[] = {
    {11754, "Pebax 7033 SP 01", RHO, 0, -1, 293,  1.01, 0.01},
    {11754, "Pebax 7033 SP 01", E,   0, 0,  293,  0.41, 0.1},
    {11754, "Pebax 7033 SP 01", YS,  0, 0,  293,  23,   0.08},
    {11754, "Pebax 7033 SP 01", SS,  0, 1,  0.01, 3.8,  0.1},
    {11754, "Pebax 7033 SP 01", SS,  0, 2,  0.01, 2.1,  0.15},
    {11754, "Pebax 7033 SP 01", CM,  0, 0,  1,    0.30, 0.1},
    {11754, "Pebax 7033 SP 01", CM,  2, 0,  1,    0.22, 0.15},
    {11754, "Pebax 7033 SP 01", SV,  0, -1, 303,  0.99, 0.01},
    {11754, "Pebax 7033 SP 01", SV,  0, -1, 473,  1.13, 0.02},
};
// clang-format on

}  // namespace

TEST(PEBAsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
