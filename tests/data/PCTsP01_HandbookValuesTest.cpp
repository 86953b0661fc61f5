// Thermx CG933, CGT33 and LED 0201 against well-established handbook values
// of glass fibre and reinforced PCT: room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PCTsTestSupport.h"

namespace {

using namespace PCTsTest::Handbook;

// 30 % glass fibre PCT (makers' tables and plastics handbooks): flame
// retardant about 1.63 g/cm3, flexural 10 GPa, 115 MPa at room
// temperature and, far above the glass transition of about 100 C, a third
// of that at 150 C; toughened about 1.44 g/cm3, 9 GPa, 115 MPa, flexural
// 180 MPa.  White reflector PCT of 40 % glass and titanium dioxide:
// about 1.62 g/cm3 and 75 MPa.
const Case CASES[] = {
    {13088, "Thermx CG933", RHO, 0, -1, 293, 1.63, 0.02},    {13088, "Thermx CG933", FM, 0, -1, 293.15, 10, 0.15},
    {13088, "Thermx CG933", UTS, 0, -1, 296.15, 115, 0.1},   {13088, "Thermx CG933", UTS, 0, -1, 423.15, 38, 0.15},
    {13089, "Thermx CGT33", RHO, 0, -1, 293, 1.44, 0.02},    {13089, "Thermx CGT33", E, 0, -1, 293.15, 9, 0.15},
    {13089, "Thermx CGT33", UTS, 0, 0, 293.15, 115, 0.1},    {13089, "Thermx CGT33", FS, 0, -1, 293.15, 180, 0.1},
    {13090, "Thermx LED 0201", RHO, 0, -1, 293, 1.62, 0.03}, {13090, "Thermx LED 0201", UTS, 0, 0, 293.15, 75, 0.15},
};

}  // namespace

TEST(PCTsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, PCTsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
