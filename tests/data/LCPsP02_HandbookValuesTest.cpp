// Vectra A530, A625, A700 and A725 against well-established values at room
// temperature and at 120 C; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Filled liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 30 % mineral about 1.65 g/cm3, a tensile modulus of about 11
// GPa; 25 % graphite about 1.54 g/cm3 and 9-10
// GPa; the conductive 30 % glass fibre grade about 1.63 g/cm3, 14 GPa and
// 140 MPa; graphite with carbon black and PTFE about 1.56 g/cm3 and 8 GPa.
// At 120 C the density follows the mean expansion, 1 - 3 alpha (T - 293 K)
// of it, 0.6 % (glass fibre) to 1.7 % (mineral) lower.
const Case CASES[] = {
    {12918, "Vectra A530", RHO, 0, -1, 293, 1.65, 0.01}, {12918, "Vectra A530", E, 0, -1, 293, 11, 0.1},
    {12919, "Vectra A625", RHO, 0, -1, 293, 1.54, 0.01}, {12919, "Vectra A625", FM, 0, -1, 293, 10.5, 0.1},
    {12920, "Vectra A700", RHO, 0, -1, 293, 1.63, 0.01}, {12920, "Vectra A700", E, 0, -1, 293, 14, 0.1},
    {12920, "Vectra A700", UTS, 0, 0, 293, 140, 0.08},   {12921, "Vectra A725", RHO, 0, -1, 293, 1.56, 0.01},
    {12921, "Vectra A725", E, 0, -1, 293, 8, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12918, "Vectra A530", 0, -1, 393, 1.65, 0.01},
    {12919, "Vectra A625", 0, -1, 393, 1.54, 0.01},
    {12920, "Vectra A700", 0, -1, 393, 1.63, 0.01},
    {12921, "Vectra A725", 0, -1, 393, 1.56, 0.01},
};

}  // namespace

TEST(LCPsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(2, CASES, ELEVATED));
}
