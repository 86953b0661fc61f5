// Vectra A950, B230 and C130 against well-established values at room
// temperature and at 120 C; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): unfilled about 1.40 g/cm3 with a tensile modulus of 8-10 GPa,
// some 150 MPa in tension and a flexural modulus of about 9 GPa; 30 %
// carbon fibre about 1.50 g/cm3 with a flexural modulus of 25 GPa and a
// tensile modulus of 30-35 GPa; 30 % glass fibre about 1.62 g/cm3, 15-16
// GPa in tension and flexure.  At 120 C the density follows the mean
// expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12922, "Vectra A950", RHO, 0, -1, 293, 1.40, 0.01}, {12922, "Vectra A950", E, 0, -1, 293, 8.5, 0.1},
    {12922, "Vectra A950", UTS, 0, 0, 293, 150, 0.08},   {12922, "Vectra A950", FM, 0, -1, 293, 9.0, 0.1},
    {12923, "Vectra B230", RHO, 0, -1, 293, 1.50, 0.01}, {12923, "Vectra B230", FM, 0, -1, 293, 25.5, 0.1},
    {12923, "Vectra B230", E, 0, -1, 293, 32, 0.15},     {12924, "Vectra C130", RHO, 0, -1, 293, 1.62, 0.01},
    {12924, "Vectra C130", E, 0, -1, 293, 16, 0.1},      {12924, "Vectra C130", FM, 0, -1, 293, 15.5, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12922, "Vectra A950", 0, -1, 393, 1.40, 0.01},
    {12923, "Vectra B230", 0, -1, 393, 1.50, 0.01},
    {12924, "Vectra C130", 0, -1, 393, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(3, CASES, ELEVATED));
}
