// Vectra E540i, E820iPd, E840i LDS and E845i LDS against well-established
// values at room temperature and above; their curves' trends, sign and
// joins are checked with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Mineral filled liquid crystal polyesters of the E series at 23 C (makers'
// tables and plastics handbooks): 40 % mineral about 1.74-1.81 g/cm3 with a
// tensile modulus of 8-10 GPa and some 90 MPa in tension, falling to about
// 60 MPa at 80 C, and a conductivity of about 0.6 W/m-K; the laser direct
// structurable E845i about 1.77 g/cm3 and 15 GPa.  At 120 C the density
// follows the mean expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12936, "Vectra E540i", RHO, 0, -1, 293, 1.74, 0.01}, {12936, "Vectra E540i", E, 0, -1, 293, 9, 0.1},
    {12936, "Vectra E540i", UTS, 0, -1, 296, 90, 0.1},    {12936, "Vectra E540i", UTS, 0, -1, 353, 60, 0.1},
    {12936, "Vectra E540i", K, 0, -1, 293, 0.006, 0.1},   {12937, "Vectra E820iPd", RHO, 0, -1, 293, 1.79, 0.01},
    {12937, "Vectra E820iPd", E, 0, -1, 293, 8, 0.1},     {12938, "Vectra E840i LDS", RHO, 0, -1, 293, 1.81, 0.01},
    {12938, "Vectra E840i LDS", E, 0, -1, 293, 10, 0.1},  {12939, "Vectra E845i LDS", RHO, 0, -1, 293, 1.77, 0.01},
    {12939, "Vectra E845i LDS", E, 0, -1, 293, 15, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12936, "Vectra E540i", 0, -1, 393, 1.74, 0.01},
    {12939, "Vectra E845i LDS", 0, -1, 393, 1.77, 0.01},
};

}  // namespace

TEST(LCPsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(7, CASES, ELEVATED));
}
