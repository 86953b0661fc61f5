// Zenite 7130 WT010 and 7145L against well-established values at room
// temperature and at 100 C; their curves' trends, sign and joins are
// checked with the Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass reinforced liquid crystal polyesters (makers' tables and plastics
// handbooks): 30 % glass pigmented white with titanium dioxide about 1.67
// g/cm3 at 23 C, a few hundredths above the black grade, with a tensile
// strength near 150 MPa; 45 % glass about 1.74 g/cm3 with a tensile
// modulus near 18 GPa and a strength of 120-140 MPa.  At 100 C the density
// follows the mean expansion.
const Case CASES[] = {
    {9824, "Zenite 7130 WT010", RHO, 0, -1, 293, 1.67, 0.01}, {9824, "Zenite 7130 WT010", RHO, 1, -1, 293, 1.67, 0.01},
    {9824, "Zenite 7130 WT010", UTS, 0, 1, 296, 150, 0.1},    {13187, "Zenite 7145L", RHO, 0, -1, 293, 1.74, 0.01},
    {13187, "Zenite 7145L", E, 0, -1, 293, 18, 0.1},          {13187, "Zenite 7145L", UTS, 0, 0, 293, 130, 0.1},
};
const ElevatedDensity ELEVATED[] = {
    {9824, "Zenite 7130 WT010", 0, -1, 373, 1.67, 0.01},
    {13187, "Zenite 7145L", 0, -1, 373, 1.74, 0.01},
};

}  // namespace

TEST(LCPsP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, LCPsTest::expectHandbookValues(21, CASES, ELEVATED));
}
