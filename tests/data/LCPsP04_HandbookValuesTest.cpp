// Vectra E115i, E130G and E130i against well-established values at room
// temperature and at 120 C; their curves' trends, sign and joins are checked
// with the family's in the Kevlar and Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Glass fibre filled liquid crystal polyesters of the higher melting E
// series at 23 C (makers' tables and plastics handbooks): 15 % glass fibre
// about 1.46 g/cm3 with a tensile and flexural modulus of about 13 GPa and
// some 160 MPa in tension; 30 % glass fibre about 1.61 g/cm3 with 13-16 GPa
// in tension and 15 GPa in flexure.  At 120 C the density follows the mean
// expansion, 1 - 3 alpha (T - 293 K) of it.
const Case CASES[] = {
    {12925, "Vectra E115i", RHO, 0, -1, 293, 1.46, 0.01}, {12925, "Vectra E115i", E, 0, -1, 293, 13, 0.1},
    {12925, "Vectra E115i", FM, 0, -1, 293, 13, 0.1},     {12925, "Vectra E115i", UTS, 0, 0, 293, 160, 0.08},
    {12926, "Vectra E130G", RHO, 0, -1, 293, 1.61, 0.01}, {12926, "Vectra E130G", E, 0, -1, 293, 13, 0.15},
    {12927, "Vectra E130i", RHO, 0, -1, 293, 1.61, 0.01}, {12927, "Vectra E130i", E, 0, -1, 293, 15, 0.1},
    {12927, "Vectra E130i", FM, 0, -1, 293, 15, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12926, "Vectra E130G", 0, -1, 393, 1.61, 0.01},
    {12927, "Vectra E130i", 0, -1, 393, 1.61, 0.01},
};

}  // namespace

TEST(LCPsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, LCPsTest::expectHandbookValues(4, CASES, ELEVATED));
}
