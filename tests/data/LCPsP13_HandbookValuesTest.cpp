// Zenite 5115L, 5145L, 5145L BK010 and 5145L WT010 against well-established
// values at room temperature and above; their curves' trends, sign and
// joins are checked with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass reinforced liquid crystal polyesters at 23 C (makers' tables and
// plastics handbooks): 15 % glass about 1.50 g/cm3, 11-12 GPa and some
// 170 MPa in tension; 45 % glass about 1.75-1.77 g/cm3 and 15 GPa, its
// melt about 1.48 g/cm3 and 1.5 J/g-K.  At 100 C the density follows the
// mean expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {13178, "Zenite 5115L", RHO, 0, -1, 293, 1.50, 0.01},
    {13178, "Zenite 5115L", E, 0, -1, 293, 11.5, 0.1},
    {13178, "Zenite 5115L", UTS, 0, 0, 293, 170, 0.1},
    {13180, "Zenite 5145L", RHO, 0, -1, 293, 1.75, 0.01},
    {13180, "Zenite 5145L", E, 0, -1, 293, 15, 0.1},
    {13180, "Zenite 5145L", RHO, 1, -1, 595, 1.48, 0.03},
    {13180, "Zenite 5145L", CP, 1, -1, 595, 1.5 / 4.184, 0.1},
    {2245, "Zenite 5145L BK010", RHO, 0, -1, 293, 1.75, 0.01},
    {2245, "Zenite 5145L BK010", E, 0, -1, 293, 15, 0.1},
    {9829, "Zenite 5145L WT010", RHO, 0, -1, 293, 1.77, 0.01},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {13180, "Zenite 5145L", 0, -1, 373, 1.75, 0.01},
};

}  // namespace

TEST(LCPsP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, LCPsTest::expectHandbookValues(13, CASES, ELEVATED));
}
