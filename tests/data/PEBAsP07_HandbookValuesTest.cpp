// Pebax 7233 SP 01 and the Pebax RNEW grades against well-established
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

constexpr int SS = P::ENG_STRESS_ENG_STRAIN, SV = P::SPECIFIC_VOLUME, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

// Polyether block amides at 23 C (makers' tables and plastics handbooks):
// Shore 61-72D 1.01 g/cm3 (0.99 cm3/g), a tensile modulus of 450-550 MPa, a
// yield stress of 25-27 MPa, a dielectric constant of about 6 at 1 kHz, the
// melt at 200 C about 0.88 g/cm3 (1.13 cm3/g); the grades with polyamide 11
// blocks of renewable carbon 1.02-1.03 g/cm3, Shore 25D about 40 MPa (0.4
// MPa at 1 % strain), Shore 67D about 0.9 GPa and a yield stress near 33
// MPa.
// clang-format off
const Case CASES[] = {
    {11755, "Pebax 7233 SP 01",       RHO, 0, -1, 293,  1.01, 0.01},
    {11755, "Pebax 7233 SP 01",       E,   0, 0,  293,  0.50, 0.1},
    {11755, "Pebax 7233 SP 01",       YS,  0, 0,  293,  26,   0.08},
    {11755, "Pebax 7233 SP 01",       DK,  0, 0,  1000, 6.0,  0.1},
    {11755, "Pebax 7233 SP 01",       SV,  0, -1, 303,  0.99, 0.01},
    {11755, "Pebax 7233 SP 01",       SV,  0, -1, 473,  1.13, 0.02},
    {11756, "Pebax RNEW 35R53 SP 01", RHO, 0, -1, 293,  1.02, 0.01},
    {11756, "Pebax RNEW 35R53 SP 01", SS,  0, 0,  0.01, 0.4,  0.1},
    {11762, "Pebax RNEW 80R53 SP 01", RHO, 0, -1, 293,  1.02, 0.01},
    {11762, "Pebax RNEW 80R53 SP 01", E,   0, 0,  293,  0.9,  0.1},
    {11762, "Pebax RNEW 80R53 SP 01", YS,  0, 0,  293,  33,   0.08},
};
// clang-format on

}  // namespace

TEST(PEBAsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
