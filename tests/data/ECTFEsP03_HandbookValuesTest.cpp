// Halar 1450LC and 5001C against well-established handbook values of
// ECTFE at room temperature and at 50 C.
#include <gtest/gtest.h>

#include "data/ECTFEsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ECTFEsTest::Handbook;

const HandbookCheck::Family& grades() { return ECTFEsTest::handbookFamily(); }

// ECTFE: 1.68 g/cm3, 1.665 at 50 C along its expansion of about 1e-4 1/K;
// tensile modulus about 1.55 GPa, flexural modulus 1.66 GPa, yield
// strength about 31 MPa, tensile strength about 50 MPa, elongation at
// break about 250 %; thermal conductivity 0.00155 W/cm-K.
const Case CASES[] = {
    {12475, "Halar 1450LC", RHO, 0, -1, 293, 1.68, 0.01}, {12475, "Halar 1450LC", RHO, 0, -1, 323, 1.665, 0.01},
    {12475, "Halar 1450LC", E, 0, 0, 293, 1.55, 0.15},    {12475, "Halar 1450LC", UTS, 0, 0, 293, 50, 0.1},
    {12475, "Halar 1450LC", YS, 0, 0, 293, 31, 0.1},      {12475, "Halar 1450LC", EL, 0, 0, 293, 250, 0.1},
    {12475, "Halar 1450LC", K, 0, 0, 293, 0.00155, 0.05}, {12475, "Halar 1450LC", CTE, 0, 0, 323, 1e-4, 0.15},
    {12473, "Halar 5001C", RHO, 0, -1, 293, 1.68, 0.01},  {12473, "Halar 5001C", E, 0, 0, 293, 1.55, 0.15},
    {12473, "Halar 5001C", UTS, 0, 0, 293, 50, 0.1},      {12473, "Halar 5001C", FM, 0, 0, 293, 1.66, 0.1},
};

}  // namespace

TEST(ECTFEsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
