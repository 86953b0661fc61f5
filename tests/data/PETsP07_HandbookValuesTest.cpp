// Rynite 935 against well-established handbook values of mica and glass
// filled PET: room temperature and 120 C, its electrical values and its
// creep.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 35 % mica and glass filled PET, a low-warp grade: 1.58 g/cm3, 10 GPa,
// 90 MPa at 2 % at break, flexural 9.5 GPa and 140 MPa; 0.26 W/m-K; 1e13
// ohm-m; Dk 3.7 and Df 0.025 at 1 MHz; a flow-direction mean coefficient
// of 2.2e-5 1/K, the platelets holding it near the cross-flow one; at 120
// C about 2.8 GPa and 35-40 MPa; in flexure at 23 C about 11 GPa after 1
// h, so 11 MPa at 0.1 % strain.
const Case CASES[] = {
    {2205, "Rynite 935", RHO, 0, 0, 293, 1.58, 0.02},    {2205, "Rynite 935", E, 0, -1, 296, 10.0, 0.1},
    {2205, "Rynite 935", E, 0, -1, 393, 2.8, 0.25},      {2205, "Rynite 935", UTS, 0, -1, 296, 90, 0.1},
    {2205, "Rynite 935", UTS, 0, -1, 393, 38, 0.25},     {2205, "Rynite 935", EL, 0, 0, 296, 2.0, 0.2},
    {2205, "Rynite 935", FM, 0, -1, 296, 9.5, 0.1},      {2205, "Rynite 935", FS, 0, -1, 296, 140, 0.1},
    {2205, "Rynite 935", K, 0, -1, 293.15, 0.0026, 0.1}, {2205, "Rynite 935", RES, 0, -1, 293.15, 1e13, 0.5},
    {2205, "Rynite 935", DK, 0, 0, 1e6, 3.7, 0.05},      {2205, "Rynite 935", DF, 0, 0, 1e6, 0.025, 0.2},
    {2205, "Rynite 935", MTE, 0, 0, 293, 2.2e-5, 0.2},   {2205, "Rynite 935", CS, 0, 1, 1, 11.0, 0.15},
};

}  // namespace

TEST(PETsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
