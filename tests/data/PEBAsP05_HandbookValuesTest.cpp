// Pebax 6333 SP 01 and 7033 SN 01 against well-established values at room
// temperature and one elevated temperature; their curves' trends, sign and
// joins are checked with the family's in the Pebax 2533 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PEBAsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int FM = P::FLEXURAL_MODULUS, SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS,
              SV = P::SPECIFIC_VOLUME;

// Polyether block amides at 23 C (makers' tables and plastics handbooks):
// Shore 58-63D 1.01 g/cm3, a tensile modulus of 280-320 MPa, so about 3 MPa
// at 1 % strain, about 1.7 MPa at 60 C where the modulus falls to about 55
// % of it, a yield stress of 18-20 MPa, the 1 h creep modulus at low
// stress at 40 C about 0.18 GPa; the melt at 200 C about 0.87 g/cm3 (1.15
// cm3/g); Shore 70D 1.02 g/cm3, a flexural modulus of 400-500 MPa, falling
// to about 60 % of it at 77 C, a mean expansion of about 1.3e-4 1/K and
// 0.3 W/m-K.
// clang-format off
const Case CASES[] = {
    {11753, "Pebax 6333 SP 01", RHO, 0, -1, 293,  1.01,   0.01},
    {11753, "Pebax 6333 SP 01", E,   0, 0,  293,  0.30,   0.1},
    {11753, "Pebax 6333 SP 01", YS,  0, 0,  293,  19,     0.08},
    {11753, "Pebax 6333 SP 01", SS,  0, 1,  0.01, 3.0,    0.1},
    {11753, "Pebax 6333 SP 01", SS,  0, 2,  0.01, 1.7,    0.15},
    {11753, "Pebax 6333 SP 01", CM,  0, 0,  1,    0.18,   0.15},
    {11753, "Pebax 6333 SP 01", SV,  0, -1, 473,  1.15,   0.02},
    {2097,  "Pebax 7033 SN 01", RHO, 0, -1, 293,  1.02,   0.01},
    {2097,  "Pebax 7033 SN 01", FM,  0, -1, 296,  0.45,   0.15},
    {2097,  "Pebax 7033 SN 01", FM,  0, -1, 350,  0.27,   0.2},
    {2097,  "Pebax 7033 SN 01", MTE, 0, -1, 296,  1.3e-4, 0.1},
    {2097,  "Pebax 7033 SN 01", K,   0, -1, 296,  0.003,  0.1},
};
// clang-format on

}  // namespace

TEST(PEBAsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
