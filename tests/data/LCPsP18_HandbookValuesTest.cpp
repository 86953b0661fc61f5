// Zenite 6244L and 6330 against well-established values at room
// temperature, at 100 C and in the melt; their curves' trends, sign and
// joins are checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters (makers' tables and plastics handbooks):
// 40 % glass fibre and mineral about 1.73 g/cm3 with a tensile modulus of
// about 13 GPa; 30 % mineral about 1.64 g/cm3, 10 GPa in tension and 9-10
// GPa in flexure, a strength near 130 MPa, and a melt of about 1.4-1.5
// J/g-K.  At 100 C the density follows the mean expansion, 1 - 3 alpha (T
// - 293 K) of it.
const Case CASES[] = {
    {13184, "Zenite 6244L", RHO, 0, -1, 293, 1.73, 0.01},      {13184, "Zenite 6244L", E, 0, -1, 293, 13, 0.1},
    {13185, "Zenite 6330", RHO, 0, -1, 293, 1.64, 0.01},       {13185, "Zenite 6330", E, 0, -1, 293, 10, 0.1},
    {13185, "Zenite 6330", FM, 0, -1, 293, 9.5, 0.1},          {13185, "Zenite 6330", UTS, 0, 0, 293, 130, 0.1},
    {13185, "Zenite 6330", CP, 1, -1, 613, 1.45 / 4.184, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {13184, "Zenite 6244L", 0, -1, 373, 1.73, 0.01},
    {13185, "Zenite 6330", 0, -1, 373, 1.64, 0.01},
};

}  // namespace

TEST(LCPsP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, LCPsTest::expectHandbookValues(18, CASES, ELEVATED));
}
