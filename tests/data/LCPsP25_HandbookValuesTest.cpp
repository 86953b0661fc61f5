// Zenite SEA 30B and SEA 30N R1 against well-established values at room
// temperature and at 100 C; their curves' trends, sign and joins are
// checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Liquid crystal polyesters with 40 % mineral for low warpage (makers'
// tables and plastics handbooks): about 1.8-1.85 g/cm3 at 23 C, a soft
// tensile modulus of 7-8 GPa and a strength of 100-115 MPa; at 100 C about
// half the strength is left and the density follows the mean expansion.
const Case CASES[] = {
    {13197, "Zenite SEA 30B", RHO, 0, -1, 293, 1.84, 0.01},    {13197, "Zenite SEA 30B", E, 0, -1, 293, 7.5, 0.1},
    {13197, "Zenite SEA 30B", UTS, 0, 0, 296, 108, 0.1},       {13197, "Zenite SEA 30B", UTS, 0, 0, 373, 55, 0.15},
    {13198, "Zenite SEA 30N R1", RHO, 0, -1, 293, 1.84, 0.01}, {13198, "Zenite SEA 30N R1", E, 0, -1, 293, 7.5, 0.1},
};
const ElevatedDensity ELEVATED[] = {
    {13197, "Zenite SEA 30B", 0, -1, 373, 1.85, 0.01},
    {13198, "Zenite SEA 30N R1", 0, -1, 373, 1.85, 0.01},
};

}  // namespace

TEST(LCPsP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, LCPsTest::expectHandbookValues(25, CASES, ELEVATED));
}
