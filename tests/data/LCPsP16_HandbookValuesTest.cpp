// Zenite 6130L against well-established values at room temperature and at
// 100 C; its curves' trends, sign and joins are checked with the Zenite
// grades' in the P14 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// A 30 % glass reinforced, lubricated liquid crystal polyester (makers'
// tables and plastics handbooks): about 1.62 g/cm3 at 23 C; 2 mm bars with
// a tensile modulus near 15 GPa, a strength near 150 MPa, about 2 % at
// break, a flexural modulus of 13-14 GPa and strength near 200 MPa; a
// Poisson's ratio of about 0.33-0.35.  At 100 C the density follows the
// mean expansion, 1 - 3 alpha (T - 293 K) of it, and the tensile strength
// has fallen to about half.
const Case CASES[] = {
    {2247, "Zenite 6130L", RHO, 0, -1, 293, 1.62, 0.01}, {2247, "Zenite 6130L", E, 0, 1, 296, 15, 0.1},
    {2247, "Zenite 6130L", UTS, 0, 1, 296, 150, 0.1},    {2247, "Zenite 6130L", EL, 0, 1, 296, 2.1, 0.1},
    {2247, "Zenite 6130L", FM, 0, 1, 296, 13.5, 0.1},    {2247, "Zenite 6130L", FS, 0, 1, 296, 200, 0.1},
    {2247, "Zenite 6130L", NU, 0, -1, 293, 0.34, 0.05},  {2247, "Zenite 6130L", UTS, 0, 1, 373, 75, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {2247, "Zenite 6130L", 0, -1, 373, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, LCPsTest::expectHandbookValues(16, CASES, ELEVATED));
}
