// Vectra MT1345, MT4310 and MT4350 against well-established values at room
// temperature and above; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters of the MT series at 23 C (makers'
// tables and plastics handbooks): 30 % mineral about 1.65 g/cm3 and 11 GPa,
// some 180 MPa in tension falling to about 50 MPa at 120 C; 30 % glass
// fibre about 1.61 g/cm3 and 16 GPa, some 160 MPa falling to about 100 MPa
// at 80 C; 40 % mineral about 1.74 g/cm3 and 10 GPa.  At 120 C the density
// follows the mean expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12947, "Vectra MT1345", RHO, 0, -1, 293, 1.65, 0.01}, {12947, "Vectra MT1345", E, 0, -1, 293, 11, 0.1},
    {12947, "Vectra MT1345", UTS, 0, -1, 296, 180, 0.1},   {12947, "Vectra MT1345", UTS, 0, -1, 393, 50, 0.15},
    {12948, "Vectra MT4310", RHO, 0, -1, 293, 1.61, 0.01}, {12948, "Vectra MT4310", E, 0, -1, 293, 16, 0.1},
    {12948, "Vectra MT4310", UTS, 0, -1, 296, 160, 0.1},   {12948, "Vectra MT4310", UTS, 0, -1, 353, 100, 0.1},
    {12949, "Vectra MT4350", RHO, 0, -1, 293, 1.74, 0.01}, {12949, "Vectra MT4350", E, 0, -1, 293, 10, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12948, "Vectra MT4310", 0, -1, 393, 1.61, 0.01},
};

}  // namespace

TEST(LCPsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, LCPsTest::expectHandbookValues(10, CASES, ELEVATED));
}
