// Zenite 7130 BK010 against well-established values at room temperature
// and at 100 C; its curves' trends, sign and joins are checked with the
// Zenite grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// A 30 % glass reinforced liquid crystal polyester (makers' tables and
// plastics handbooks): about 1.62 g/cm3 at 23 C, a tensile strength near
// 150 MPa, a flexural modulus of 14-15 GPa and about 1.5 % at break; at
// 100 C about half the strength is left and the density follows the mean
// expansion.
const Case CASES[] = {
    {2251, "Zenite 7130 BK010", RHO, 0, -1, 293, 1.62, 0.01}, {2251, "Zenite 7130 BK010", RHO, 1, -1, 293, 1.62, 0.01},
    {2251, "Zenite 7130 BK010", UTS, 0, 1, 296, 150, 0.1},    {2251, "Zenite 7130 BK010", FM, 1, -1, 296, 14.5, 0.1},
    {2251, "Zenite 7130 BK010", EL, 0, 0, 296, 1.5, 0.15},    {2251, "Zenite 7130 BK010", UTS, 0, 1, 373, 80, 0.15},
};
const ElevatedDensity ELEVATED[] = {
    {2251, "Zenite 7130 BK010", 0, -1, 373, 1.62, 0.01},
    {2251, "Zenite 7130 BK010", 1, -1, 373, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, LCPsTest::expectHandbookValues(20, CASES, ELEVATED));
}
