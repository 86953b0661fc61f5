// Vectra MT1305, MT1310 and MT1335 against well-established values at room
// temperature and above; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass fibre filled liquid crystal polyesters of the lower melting MT
// series at 23 C (makers' tables and plastics handbooks): 15 % glass fibre
// about 1.50 g/cm3 and 12 GPa, some 190 MPa in tension; 30 % glass fibre
// about 1.62 g/cm3 and 15 GPa, some 190 MPa falling to about 100 MPa at
// 80 C; glass and PTFE about 1.62 g/cm3 and 11 GPa.  At 120 C the density
// follows the mean expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12944, "Vectra MT1305", RHO, 0, -1, 293, 1.50, 0.01}, {12944, "Vectra MT1305", E, 0, -1, 293, 12, 0.1},
    {12944, "Vectra MT1305", UTS, 0, 0, 293, 190, 0.08},   {12945, "Vectra MT1310", RHO, 0, -1, 293, 1.62, 0.01},
    {12945, "Vectra MT1310", E, 0, -1, 293, 15, 0.1},      {12945, "Vectra MT1310", UTS, 0, -1, 296, 190, 0.08},
    {12945, "Vectra MT1310", UTS, 0, -1, 353, 100, 0.1},   {12946, "Vectra MT1335", RHO, 0, -1, 293, 1.62, 0.01},
    {12946, "Vectra MT1335", E, 0, -1, 293, 11, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12945, "Vectra MT1310", 0, -1, 393, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, LCPsTest::expectHandbookValues(9, CASES, ELEVATED));
}
