// Vectra E471i, E473i, E480i, E488i and E531i against well-established
// values at room temperature and above; their curves' trends, sign and
// joins are checked with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters of the E series at 23 C (makers' tables
// and plastics handbooks): 45 % glass fibre about 1.67 g/cm3 with a tensile
// modulus of 13-14 GPa and a conductivity of about 0.29 W/m-K, rising to
// some 0.33 W/m-K at 400 K; 40 % glass fibre about 17 GPa and 0.30 W/m-K,
// some 0.37 W/m-K at 573 K; 32 % glass and mineral about 1.63 g/cm3 and
// 11 GPa, some 110 MPa in tension falling to about 80 MPa at 80 C; 30 %
// mineral about 1.64 g/cm3 and 10 GPa.  At 120 C the density follows the
// mean expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12932, "Vectra E471i", RHO, 0, -1, 293, 1.67, 0.01}, {12932, "Vectra E471i", E, 0, -1, 293, 13.5, 0.1},
    {12932, "Vectra E471i", K, 0, -1, 293, 0.0029, 0.1},  {12932, "Vectra E471i", K, 0, -1, 400, 0.0033, 0.1},
    {12933, "Vectra E473i", RHO, 0, -1, 293, 1.63, 0.01}, {12933, "Vectra E473i", E, 0, -1, 293, 11, 0.1},
    {12933, "Vectra E473i", UTS, 0, -1, 296, 110, 0.1},   {12933, "Vectra E473i", UTS, 0, -1, 353, 80, 0.1},
    {12956, "Vectra E480i", E, 0, -1, 293, 17, 0.1},      {12956, "Vectra E480i", K, 0, -1, 293, 0.0030, 0.1},
    {12956, "Vectra E480i", K, 0, -1, 573, 0.0037, 0.1},  {12934, "Vectra E488i", RHO, 0, -1, 293, 1.77, 0.01},
    {12934, "Vectra E488i", E, 0, -1, 293, 13, 0.1},      {12935, "Vectra E531i", RHO, 0, -1, 293, 1.64, 0.01},
    {12935, "Vectra E531i", E, 0, -1, 293, 10, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12932, "Vectra E471i", 0, -1, 393, 1.67, 0.01},
    {12934, "Vectra E488i", 0, -1, 393, 1.77, 0.01},
};

}  // namespace

TEST(LCPsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, LCPsTest::expectHandbookValues(6, CASES, ELEVATED));
}
