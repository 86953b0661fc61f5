// Pebax 3533 SP 01, 4011 MA 00 and 4033 SN 01 against well-established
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

constexpr int FM = P::FLEXURAL_MODULUS, SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS,
              SV = P::SPECIFIC_VOLUME;

// Polyether block amides at 23 C (makers' tables and plastics handbooks):
// Shore 25-35D about 1.00-1.01 g/cm3 and a tensile modulus of 15-25 MPa, the
// 1 h creep modulus at low stress a little below it; the melt at 200 C
// about 0.86-0.88 g/cm3 (1.14-1.16 cm3/g).  Shore 40D: 1.01 g/cm3, flexural
// modulus about 75-80 MPa, falling to about half of it at 75 C; mean
// expansion about 1.8-2e-4 1/K, 2e-4 at 80 C; thermal conductivity
// 0.25-0.3 W/m-K.  The hydrophilic polyamide 6 - polyethylene oxide grades
// about 1.14 g/cm3.
const Case CASES[] = {
    {11749, "Pebax 3533 SP 01", RHO, 0, -1, 293, 1.005, 0.01},
    {11749, "Pebax 3533 SP 01", E, 0, 0, 293, 0.019, 0.15},
    {11749, "Pebax 3533 SP 01", SS, 0, 1, 0.01, 0.19, 0.1},
    {11749, "Pebax 3533 SP 01", CM, 0, 0, 1, 0.017, 0.15},
    {11749, "Pebax 3533 SP 01", SV, 0, -1, 303, 1.0, 0.01},
    {11749, "Pebax 3533 SP 01", SV, 0, -1, 473, 1.15, 0.02},
    {3273, "Pebax 4011 MA 00", RHO, 0, -1, 293, 1.14, 0.02},
    {3273, "Pebax 4011 MA 00", MTE, 0, -1, 296, 1.9e-4, 0.12},
    {3273, "Pebax 4011 MA 00", MTE, 0, -1, 353, 2.0e-4, 0.12},
    {3273, "Pebax 4011 MA 00", K, 0, -1, 296, 0.0029, 0.1},
    {2093, "Pebax 4033 SN 01", RHO, 0, -1, 293, 1.01, 0.01},
    {2093, "Pebax 4033 SN 01", FM, 0, -1, 296, 0.077, 0.1},
    {2093, "Pebax 4033 SN 01", FM, 0, -1, 348, 0.04, 0.2},
    {2093, "Pebax 4033 SN 01", MTE, 0, -1, 296, 1.9e-4, 0.12},
    {2093, "Pebax 4033 SN 01", MTE, 0, -1, 353, 2.0e-4, 0.12},
    {2093, "Pebax 4033 SN 01", K, 0, -1, 296, 0.0027, 0.1},
};

}  // namespace

TEST(PEBAsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, PEBAsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
