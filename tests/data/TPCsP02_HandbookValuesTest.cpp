// The last four Riteflex grades against well-established values of TPC-ET
// at room temperature and, for their expansion, at 50 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TPCsTestSupport.h"

namespace {

using namespace TPCsTest::Handbook;

// TPC-ET (makers' tables and handbooks): 1.22-1.28 g/cm3 for Shore D
// 60-75 grades; flexural modulus about 0.3 GPa at Shore D 63 and about
// 0.5 GPa at Shore D 72; expansion about 1.8e-4 1/K at Shore D 63; a
// stress of about 20 MPa at 100 % strain for Shore D 63, about 7 MPa
// for Shore D 40.
const Case CASES[] = {
    {13117, "Riteflex 663", RHO, 0, -1, 293, 1.23, 0.03},  {13117, "Riteflex 663", FM, 0, -1, 296, 0.32, 0.2},
    {13117, "Riteflex 663", MTE, 0, 0, 323, 1.8e-4, 0.25}, {13117, "Riteflex 663", SS, 0, 0, 1.0, 20, 0.25},
    {13118, "Riteflex 672", RHO, 0, -1, 293, 1.25, 0.03},  {13118, "Riteflex 672", FM, 0, -1, 296, 0.5, 0.3},
    {13119, "Riteflex 677", RHO, 0, -1, 293, 1.26, 0.03},  {13120, "Riteflex XFR 440", SS, 0, 0, 1.0, 7, 0.3},
};

}  // namespace

TEST(TPCsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, TPCsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
