// Impet 2700 GV1/45 against well-established handbook values of 45 % glass
// fibre PET: room temperature, 120 C and the creep modulus.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 45 % glass fibre PET: 1.69-1.74 g/cm3, 16-17 GPa, about 196 MPa at
// 23 C and half of it at 120 C, flexural 16 GPa and 250-285 MPa, Dk about
// 4.2 at 1 MHz; its creep modulus in tension at 1 h about 0.95 of the
// tensile modulus.
const Case CASES[] = {
    {13124, "Impet 2700 GV1/45", RHO, 0, -1, 293, 1.715, 0.02},
    {13124, "Impet 2700 GV1/45", E, 0, -1, 293.15, 16.5, 0.05},
    {13124, "Impet 2700 GV1/45", UTS, 0, 0, 296, 196, 0.05},
    {13124, "Impet 2700 GV1/45", UTS, 0, 0, 393, 98, 0.1},
    {13124, "Impet 2700 GV1/45", FM, 0, -1, 293.15, 16, 0.1},
    {13124, "Impet 2700 GV1/45", FS, 0, -1, 293.15, 260, 0.1},
    {13124, "Impet 2700 GV1/45", DK, 0, 0, 1e6, 4.2, 0.1},
    // The data sheet's creep modulus at 20 MPa and 1 h, 20.2 GPa, lies
    // above its own tensile modulus, 17 GPa: quoted.
    {13124, "Impet 2700 GV1/45", CM, 0, 0, 1, 0.95 * 17, 0.1, Q},
};

}  // namespace

TEST(PETsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, grades().expectAgreeingUnsourced(CASES));
}

TEST(PETsP02_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }
