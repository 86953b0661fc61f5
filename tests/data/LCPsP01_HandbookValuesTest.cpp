// Vectra A230, A430, A435 and A515 against well-established values at room
// temperature and at 120 C; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 30 % carbon fibre about 1.49-1.50 g/cm3 with a flexural
// modulus of 25-30 GPa and a flexural strength of about 230-250 MPa; the
// PTFE blend about 1.5 g/cm3 and 7 GPa; 35 % glass fibre with PTFE about
// 1.62 g/cm3 and 170 MPa; 15 % mineral about 1.52 g/cm3, 12 GPa and 190
// MPa.  At 120 C the density follows the mean expansion: 1 - 3 alpha (T -
// 293 K) of it, about 0.4 % (carbon fibre) to 1.1 % (PTFE blend) lower.
const Case CASES[] = {
    {12915, "Vectra A230", RHO, 0, -1, 293, 1.495, 0.01},
    {12915, "Vectra A230", FM, 0, -1, 293, 26, 0.1},
    {12915, "Vectra A230", P::FLEXURAL_STRENGTH, 0, -1, 293, 235, 0.08},
    {12916, "Vectra A430", RHO, 0, -1, 293, 1.50, 0.01},
    {12916, "Vectra A430", E, 0, -1, 293, 7, 0.1},
    {12917, "Vectra A435", RHO, 0, -1, 293, 1.62, 0.01},
    {12917, "Vectra A435", UTS, 0, 0, 293, 170, 0.08},
    {12913, "Vectra A515", RHO, 0, -1, 293, 1.52, 0.01},
    {12913, "Vectra A515", E, 0, -1, 293, 12, 0.1},
    {12913, "Vectra A515", UTS, 0, 0, 293, 190, 0.08},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12915, "Vectra A230", 0, -1, 393, 1.495, 0.01},
    {12916, "Vectra A430", 0, -1, 393, 1.50, 0.01},
    {12917, "Vectra A435", 0, -1, 393, 1.62, 0.01},
    {12913, "Vectra A515", 0, -1, 393, 1.52, 0.01},
};

}  // namespace

TEST(LCPsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, LCPsTest::expectHandbookValues(1, CASES, ELEVATED));
}
