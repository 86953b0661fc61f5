// Rynite 555 against well-established handbook values of 55 % glass fibre
// PET: room temperature and 120 C, its thermal values and its creep.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 55 % glass fibre PET: 1.80 g/cm3, 18 GPa, 190 MPa at 1.6 % at break,
// flexural 18 GPa and 290 MPa; 0.33 W/m-K and 0.98 J/g-K (45 % PET at
// 1.15, 55 % glass at 0.84), so 1.9e-3 cm2/s; a flow-direction mean
// coefficient near 1e-5 1/K; at 120 C about 40 % of its modulus and 45 %
// of its strength; in flexure at 23 C, 15.5 GPa after 1 h, so 15.5 MPa at
// 0.1 % strain.
const Case CASES[] = {
    {2204, "Rynite 555", RHO, 0, 0, 293, 1.80, 0.02},       {2204, "Rynite 555", E, 0, -1, 296, 18.0, 0.1},
    {2204, "Rynite 555", E, 0, -1, 393, 7.5, 0.25},         {2204, "Rynite 555", UTS, 0, -1, 296, 190, 0.1},
    {2204, "Rynite 555", UTS, 0, -1, 393, 85, 0.25},        {2204, "Rynite 555", EL, 0, 0, 296, 1.6, 0.2},
    {2204, "Rynite 555", FM, 0, -1, 296, 18.0, 0.1},        {2204, "Rynite 555", FS, 0, -1, 296, 290, 0.1},
    {2204, "Rynite 555", FS, 0, -1, 393, 130, 0.25},        {2204, "Rynite 555", K, 0, -1, 293, 0.0033, 0.1},
    {2204, "Rynite 555", CP, 0, 0, 293, 0.98 / 4.184, 0.1}, {2204, "Rynite 555", DIF, 0, -1, 293, 0.0019, 0.15},
    {2204, "Rynite 555", MTE, 0, 0, 293, 1e-5, 0.2},        {2204, "Rynite 555", CS, 0, 1, 1, 15.5, 0.15},
};

}  // namespace

TEST(PETsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
