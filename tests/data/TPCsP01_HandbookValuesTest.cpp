// The first seven Riteflex grades against well-established values of
// TPC-ET at room temperature and, for their flexural moduli, at 100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TPCsTestSupport.h"

namespace {

using namespace TPCsTest::Handbook;

// TPC-ET (makers' tables and handbooks): 1.1-1.2 g/cm3 for Shore D 35-55;
// Shore D 55 grades of tensile modulus about 180 MPa, flexural modulus
// about 180 MPa at 23 C and about half of it at 100 C; Shore D 35-40
// grades of flexural modulus about 30 MPa at 100 C; a stress of about
// 13 MPa at 100 % strain for Shore D 55, about 7 MPa for Shore D 40;
// expansion about 2e-4 1/K.
const Case CASES[] = {
    {13112, "Riteflex 440", RHO, 0, -1, 293, 1.12, 0.03},  {13112, "Riteflex 440", FM, 0, -1, 373, 0.03, 0.35},
    {13116, "Riteflex 655A", RHO, 0, -1, 293, 1.2, 0.03},  {13116, "Riteflex 655A", E, 0, -1, 293, 0.18, 0.2},
    {13116, "Riteflex 655A", FM, 0, -1, 296, 0.18, 0.2},   {13116, "Riteflex 655A", FM, 0, -1, 373, 0.09, 0.3},
    {13116, "Riteflex 655A", MTE, 0, 2, 303, 1.9e-4, 0.2}, {13116, "Riteflex 655A", SS, 0, 0, 1.0, 13, 0.25},
    {13115, "Riteflex 640A", SS, 0, 0, 1.0, 7.5, 0.3},
};

}  // namespace

TEST(TPCsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, TPCsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
