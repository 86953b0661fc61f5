// Zenite 6130LX, 6140L and 6140L BK010 & WT010 against well-established
// values at room temperature and at 100 C; their curves' trends, sign and
// joins are checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass reinforced, lubricated liquid crystal polyesters at 23 C (makers'
// tables and plastics handbooks): 30 % glass about 1.66 g/cm3 with a
// tensile modulus near 15 GPa, a strength near 140 MPa and about 1.5 %
// at break; 40 % glass about 1.71 g/cm3 (the white grade with titanium
// dioxide about 1.77) with 17 GPa, 130 MPa and a flexural modulus of 16-17
// GPa.  At 100 C the density follows the mean expansion, 1 - 3 alpha (T -
// 293 K), and the tensile strength of the 30 % grade has fallen to about
// half its room-temperature value.
const Case CASES[] = {
    {2248, "Zenite 6130LX", RHO, 0, -1, 293, 1.66, 0.01},
    {2248, "Zenite 6130LX", E, 0, -1, 293, 15, 0.1},
    {2248, "Zenite 6130LX", UTS, 0, 0, 296, 140, 0.1},
    {2248, "Zenite 6130LX", EL, 0, 0, 296, 1.5, 0.15},
    {2248, "Zenite 6130LX", UTS, 0, 0, 373, 70, 0.15},
    {13183, "Zenite 6140L", RHO, 0, -1, 293, 1.71, 0.01},
    {13183, "Zenite 6140L", E, 0, -1, 293, 17, 0.1},
    {13183, "Zenite 6140L", FM, 0, -1, 293, 16.5, 0.1},
    {2249, "Zenite 6140L BK010 & WT010", RHO, 0, 0, 293, 1.71, 0.01},
    {2249, "Zenite 6140L BK010 & WT010", RHO, 1, 1, 293, 1.77, 0.01},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {2248, "Zenite 6130LX", 0, -1, 373, 1.66, 0.01},
    {13183, "Zenite 6140L", 0, -1, 373, 1.71, 0.01},
    {2249, "Zenite 6140L BK010 & WT010", 1, 0, 373, 1.71, 0.01},
};

}  // namespace

TEST(LCPsP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(17, CASES, ELEVATED));
}
