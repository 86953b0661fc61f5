// Pebax 4033 SP 01 against well-established values at room temperature and
// one elevated temperature; its curves' trends, sign and joins are checked
// with the family's in the Pebax 2533 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PEBAsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS, SV = P::SPECIFIC_VOLUME,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

// Polyether block amides of Shore 35-40D at 23 C (makers' tables and
// plastics handbooks): 1.00-1.01 g/cm3 (0.99-1.00 cm3/g), a tensile modulus
// of 70-80 MPa, so about 0.7 MPa at 1 % strain, and 0.45 MPa at 60 C where
// the modulus falls to about 60 % of it; the 1 h creep modulus at low
// stress a little below the tensile modulus, about half of it at 60 C; a
// dielectric constant of about 5 at 1 kHz; the melt at 200 C about 0.88-0.89
// g/cm3 (1.12-1.14 cm3/g).
// clang-format off
const Case CASES[] = {
    {11750, "Pebax 4033 SP 01", RHO, 0, -1, 293, 1.005, 0.01},
    {11750, "Pebax 4033 SP 01", E, 0, 0, 293, 0.075, 0.1},
    {11750, "Pebax 4033 SP 01", SS, 0, 1, 0.01, 0.7, 0.1},
    {11750, "Pebax 4033 SP 01", SS, 0, 2, 0.01, 0.45, 0.15},
    {11750, "Pebax 4033 SP 01", CM, 0, 0, 1, 0.065, 0.15},
    {11750, "Pebax 4033 SP 01", CM, 1, 0, 1, 0.035, 0.2},
    {11750, "Pebax 4033 SP 01", DK, 0, 0, 1000, 5.0, 0.1},
    {11750, "Pebax 4033 SP 01", SV, 0, -1, 303, 0.995, 0.01},
    {11750, "Pebax 4033 SP 01", SV, 0, -1, 473, 1.13, 0.02},
};
// clang-format on

}  // namespace

TEST(PEBAsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
