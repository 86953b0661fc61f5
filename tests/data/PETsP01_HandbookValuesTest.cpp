// Impet 830R, 2700 GV1/20 and 2700 GV1/30 against well-established handbook
// values of glass and mineral filled PET: room temperature and 120 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 35 % glass and mineral filled PET: 1.59 g/cm3, 11 GPa, 120 MPa, 2 % at
// break, flexural 11 GPa and 190 MPa.  Glass fibre PET (crystalline PET of
// 1.38 with glass of 2.55 g/cm3): 1.52 g/cm3 at 20 % and 1.60 at 30 %;
// 8 and 10.5 GPa, 115 and 165 MPa at room temperature, about 65 and
// 90 MPa at 120 C; Dk about 4.1 and 4.0, Df about 0.02 at 1 MHz.
const Case CASES[] = {
    {3359, "Impet 830R", RHO, 0, -1, 293, 1.59, 0.01},
    {3359, "Impet 830R", E, 0, 0, 293.15, 11, 0.1},
    {3359, "Impet 830R", UTS, 0, 0, 293.15, 120, 0.08},
    {3359, "Impet 830R", EL, 0, 0, 293.15, 2, 0.15},
    {3359, "Impet 830R", FM, 0, -1, 293.15, 11, 0.1},
    {3359, "Impet 830R", FS, 0, -1, 293.15, 190, 0.1},
    {13122, "Impet 2700 GV1/20", RHO, 0, -1, 293, 1.52, 0.02},
    {13122, "Impet 2700 GV1/20", E, 0, -1, 293.15, 8, 0.1},
    {13122, "Impet 2700 GV1/20", UTS, 0, 0, 293, 115, 0.08},
    {13122, "Impet 2700 GV1/20", UTS, 0, 0, 393, 65, 0.1},
    {13122, "Impet 2700 GV1/20", DK, 0, 0, 1e6, 4.1, 0.1},
    {13123, "Impet 2700 GV1/30", RHO, 0, -1, 293, 1.60, 0.02},
    {13123, "Impet 2700 GV1/30", E, 0, -1, 293.15, 10.5, 0.1},
    {13123, "Impet 2700 GV1/30", UTS, 0, 0, 293, 165, 0.08},
    {13123, "Impet 2700 GV1/30", UTS, 0, 0, 393, 90, 0.1},
    {13123, "Impet 2700 GV1/30", DK, 0, 0, 1e6, 4.0, 0.1},
    {13123, "Impet 2700 GV1/30", DF, 0, 0, 1e6, 0.018, 0.15},
};

}  // namespace

TEST(PETsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}
