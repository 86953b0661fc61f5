// Kynar 720 and its variants against well-established values at room
// temperature and at 100 C; their curves' trends, sign and joins are
// checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// A PVDF homopolymer injection grade (makers' tables and plastics
// handbooks): 1.78 g/cm3, a tensile modulus about 2 GPa and a yield
// strength near 50 MPa at 23 C falling to about 30 MPa at 100 C; a specific
// volume of 0.56-0.57 cm3/g at 40 C, about 0.7 in the melt at 240 C; a
// melt viscosity of a few hundred Pa-s at 1000 1/s; a dielectric constant
// 7-9.  The brochure's expansion coefficient, about 54e-6 1/K at 20 C,
// lies below the handbook's 100-140e-6: the slope of the brochure's
// quoted dL/L.
const Case CASES[] = {
    {2287, "Kynar 720", RHO, 0, -1, 293, 1.78, 0.01},      {2287, "Kynar 720", RHO, 0, -1, 373, 1.76, 0.01},
    {2287, "Kynar 720", YS, 0, -1, 296, 52, 0.1},          {2287, "Kynar 720", YS, 0, -1, 373, 30, 0.1},
    {2287, "Kynar 720", UTS, 0, -1, 296, 48, 0.1},         {2287, "Kynar 720", SV, 0, -1, 313, 0.565, 0.03},
    {2287, "Kynar 720", SV, 0, -1, 513, 0.70, 0.05},       {2287, "Kynar 720", AV, 1, 2, 1000, 300, 0.5},
    {2287, "Kynar 720", DK, 0, 0, 1000, 8.5, 0.1},         {11736, "Kynar 720 med", YS, 0, -1, 293, 52, 0.1},
    {11736, "Kynar 720 med", RHO, 0, -1, 293, 1.78, 0.01}, {11737, "Kynar 720 red", YS, 0, -1, 296, 52, 0.1},
    {11737, "Kynar 720 red", YS, 0, -1, 373, 30, 0.1},     {2287, "Kynar 720", CTE, 0, -1, 293, 120e-6, 0.2, DQ, DLL},
};

}  // namespace

TEST(PVDFsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}

TEST(PVDFsP01_HandbookValues, DeviationsAreTheSourcesOwn) { PVDFsTest::handbookFamily().expectSourcesOwnOf(CASES); }
