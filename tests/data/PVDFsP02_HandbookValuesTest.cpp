// Kynar 740, 740 red and 760 against well-established values at room
// temperature and at 100 C; their curves' trends, sign and joins are
// checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// PVDF homopolymer grades (makers' tables and plastics handbooks): 1.78
// g/cm3, an expansion coefficient of 100-140e-6 1/K at 20 C, a yield
// strength near 50 MPa at 23 C falling to about 30 MPa at 100 C (the density
// then about 1.73), a tensile
// modulus about 2 GPa, a specific volume of 0.56-0.57 cm3/g at 40 C and
// about 0.69 in the melt at 240 C, a creep modulus near 1 GPa at 140 C.
// The database's permittivity of 740, 11.0 at 100 Hz, lies above the
// handbook's 7-10: the source's own, quoted.
const Case CASES[] = {
    {2288, "Kynar 740", RHO, 0, -1, 293, 1.78, 0.01},      {2288, "Kynar 740", RHO, 0, -1, 373, 1.73, 0.01},
    {2288, "Kynar 740", CTE, 0, -1, 293, 120e-6, 0.1},     {2288, "Kynar 740", YS, 0, -1, 296, 50, 0.1},
    {2288, "Kynar 740", YS, 0, -1, 373, 30, 0.1},          {2288, "Kynar 740", E, 0, -1, 293, 1.7, 0.2},
    {2288, "Kynar 740", SV, 0, -1, 313, 0.565, 0.02},      {2288, "Kynar 740", SV, 0, -1, 513, 0.69, 0.03},
    {11734, "Kynar 740 red", YS, 0, -1, 296, 50, 0.1},     {11734, "Kynar 740 red", YS, 0, -1, 373, 30, 0.1},
    {11734, "Kynar 740 red", SV, 0, -1, 313, 0.565, 0.02}, {2289, "Kynar 760", RHO, 0, -1, 293, 1.78, 0.01},
    {2289, "Kynar 760", RHO, 0, -1, 373, 1.73, 0.01},      {2289, "Kynar 760", CTE, 0, -1, 293, 125e-6, 0.1},
    {2289, "Kynar 760", E, 0, -1, 293, 2.0, 0.2},          {2289, "Kynar 760", UTS, 0, -1, 296, 48, 0.1},
    {2289, "Kynar 760", CM, 0, 0, 10, 0.95, 0.1},          {2288, "Kynar 740", DK, 0, 0, 100, 9.0, 0.1, Q},
};

}  // namespace

TEST(PVDFsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}

TEST(PVDFsP02_HandbookValues, DeviationsAreTheSourcesOwn) { PVDFsTest::handbookFamily().expectSourcesOwnOf(CASES); }
