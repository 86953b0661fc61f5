// Pebax 5533 SP 01, 5562 MA 01 and 6333 SN 01 against well-established
// values at room temperature and one elevated temperature; their curves'
// trends, sign and joins are checked with the family's in the Pebax 2533
// audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PEBAsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int FM = P::FLEXURAL_MODULUS, SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS;

// Polyether block amides at 23 C (makers' tables and plastics handbooks):
// Shore 50-55D 1.01 g/cm3, a tensile modulus of 160-200 MPa, so about 1.6
// MPa at 1 % strain, about 1 MPa at 60 C where the modulus falls to about
// 60 % of it, a yield stress of 11-13 MPa, the 1 h creep modulus at low
// stress a little below the tensile modulus, about a fifth less at 40 C;
// the hydrophilic grades of Shore 55D about 1.06 g/cm3, a mean expansion of
// about 1.7e-4 1/K, 2e-4 at 80 C, and 0.25 W/m-K; Shore 63D 1.01 g/cm3, a
// flexural modulus of 280-300 MPa, falling to about 60 % of it at 77 C, a
// mean expansion of about 1.5e-4 1/K and 0.3 W/m-K.
// clang-format off
const Case CASES[] = {
    {11752, "Pebax 5533 SP 01", RHO, 0, -1, 293,  1.01,   0.01},
    {11752, "Pebax 5533 SP 01", E,   0, 0,  293,  0.18,   0.1},
    {11752, "Pebax 5533 SP 01", YS,  0, 0,  293,  12,     0.1},
    {11752, "Pebax 5533 SP 01", SS,  0, 1,  0.01, 1.6,    0.1},
    {11752, "Pebax 5533 SP 01", SS,  0, 2,  0.01, 1.0,    0.15},
    {11752, "Pebax 5533 SP 01", CM,  0, 0,  1,    0.15,   0.15},
    {11752, "Pebax 5533 SP 01", CM,  1, 0,  1,    0.12,   0.15},
    {3274,  "Pebax 5562 MA 01", RHO, 0, -1, 293,  1.06,   0.02},
    {3274,  "Pebax 5562 MA 01", MTE, 0, -1, 296,  1.7e-4, 0.1},
    {3274,  "Pebax 5562 MA 01", MTE, 0, -1, 353,  2.0e-4, 0.1},
    {3274,  "Pebax 5562 MA 01", K,   0, -1, 296,  0.0025, 0.1},
    {2096,  "Pebax 6333 SN 01", RHO, 0, -1, 293,  1.01,   0.01},
    {2096,  "Pebax 6333 SN 01", FM,  0, -1, 296,  0.29,   0.1},
    {2096,  "Pebax 6333 SN 01", FM,  0, -1, 350,  0.17,   0.2},
    {2096,  "Pebax 6333 SN 01", MTE, 0, -1, 296,  1.5e-4, 0.1},
    {2096,  "Pebax 6333 SN 01", K,   0, -1, 296,  0.003,  0.1},
};
// clang-format on

}  // namespace

TEST(PEBAsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
