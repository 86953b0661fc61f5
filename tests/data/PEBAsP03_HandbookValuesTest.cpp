// Pebax 4533 SP 01, 5533 SN 01 and 5533 SN 70 Black against well-established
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

constexpr int FM = P::FLEXURAL_MODULUS, SS = P::ENG_STRESS_ENG_STRAIN, SV = P::SPECIFIC_VOLUME;

// Polyether block amides at 23 C (makers' tables and plastics handbooks):
// Shore 40-45D 1.01 g/cm3 (0.99 cm3/g), a tensile modulus of 80-100 MPa, so
// about 0.85 MPa at 1 % strain, the melt at 200 C about 0.89-0.90 g/cm3
// (1.11-1.13 cm3/g); Shore 55D a flexural modulus of 170-200 MPa, falling
// to about half of it at 77 C, and a mean expansion of 1.7-1.9e-4 1/K, 1.9e-4
// at 80 C; carbon black filled Shore 60D grades 1.08-1.10 g/cm3, a tensile
// modulus near 300 MPa, a yield stress of 17-19 MPa and a shear modulus
// about a third of it at 23 C, a tenth of that at 150 C.
// clang-format off
const Case CASES[] = {
    {11751, "Pebax 4533 SP 01",       RHO, 0, -1, 293,  1.01,   0.01},
    {11751, "Pebax 4533 SP 01",       E,   0, 0,  293,  0.088,  0.1},
    {11751, "Pebax 4533 SP 01",       SS,  0, 1,  0.01, 0.85,   0.1},
    {11751, "Pebax 4533 SP 01",       SV,  0, -1, 303,  0.99,   0.01},
    {11751, "Pebax 4533 SP 01",       SV,  0, -1, 473,  1.12,   0.02},
    {2094,  "Pebax 5533 SN 01",       RHO, 0, -1, 293,  1.01,   0.01},
    {2094,  "Pebax 5533 SN 01",       FM,  0, -1, 296,  0.18,   0.1},
    {2094,  "Pebax 5533 SN 01",       FM,  0, -1, 350,  0.10,   0.2},
    {2094,  "Pebax 5533 SN 01",       MTE, 0, -1, 296,  1.8e-4, 0.1},
    {2094,  "Pebax 5533 SN 01",       MTE, 0, -1, 353,  1.9e-4, 0.1},
    {2095,  "Pebax 5533 SN 70 Black", RHO, 0, -1, 293,  1.09,   0.02},
    {2095,  "Pebax 5533 SN 70 Black", E,   0, 0,  293,  0.30,   0.1},
    {2095,  "Pebax 5533 SN 70 Black", YS,  0, 0,  293,  18,     0.08},
    {2095,  "Pebax 5533 SN 70 Black", G,   0, 0,  293,  0.11,   0.2},
    {2095,  "Pebax 5533 SN 70 Black", G,   0, 0,  423,  0.012,  0.3},
};
// clang-format on

}  // namespace

TEST(PEBAsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
