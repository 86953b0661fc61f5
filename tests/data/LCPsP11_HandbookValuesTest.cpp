// Vectra S135, S471 and S475 against well-established values at room
// temperature and above; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass and mineral filled liquid crystal polyesters of the high melting S
// series at 23 C (makers' tables and plastics handbooks): 35 % glass fibre
// about 1.67 g/cm3 and 16 GPa, some 0.30 W/m-K; 45 % glass and mineral
// about 1.76 g/cm3, 13 GPa and some 120 MPa in tension, falling to about
// 80 MPa at 80 C; 32 % glass fibre and mineral about 1.65 g/cm3, 13 GPa and
// some 140 MPa.  At 120 C the density follows the mean expansion,
// 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12950, "Vectra S135", RHO, 0, -1, 293, 1.67, 0.01}, {12950, "Vectra S135", E, 0, -1, 293, 16, 0.1},
    {12950, "Vectra S135", K, 0, -1, 293, 0.0030, 0.1},  {12951, "Vectra S471", RHO, 0, -1, 293, 1.76, 0.01},
    {12951, "Vectra S471", E, 0, -1, 293, 13, 0.1},      {12951, "Vectra S471", UTS, 0, -1, 296, 120, 0.1},
    {12951, "Vectra S471", UTS, 0, -1, 353, 80, 0.1},    {12952, "Vectra S475", RHO, 0, -1, 293, 1.65, 0.01},
    {12952, "Vectra S475", E, 0, -1, 293, 13, 0.1},      {12952, "Vectra S475", UTS, 0, -1, 296, 140, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12950, "Vectra S135", 0, -1, 393, 1.67, 0.01},
    {12952, "Vectra S475", 0, -1, 393, 1.65, 0.01},
};

}  // namespace

TEST(LCPsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, LCPsTest::expectHandbookValues(11, CASES, ELEVATED));
}
