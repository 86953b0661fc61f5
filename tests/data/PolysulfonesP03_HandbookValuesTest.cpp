// The Ultrason S polysulfones against well-established handbook values of
// PSU at room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolysulfonesTestSupport.h"

namespace {

using namespace PolysulfonesTest::Handbook;

// PSU (Ultrason S; makers' tables and plastics handbooks): 1.24 g/cm3,
// tensile modulus 2.5-2.7 GPa and about 2.0 GPa at 150 C, yield strength
// about 75 MPa and about 40 MPa at 150 C, permittivity about 3.1 and
// dissipation factor about 0.004-0.006 at 1 MHz.  20 % glass fibre PSU:
// 1.40 g/cm3, tensile modulus about 6-7 GPa.  30 % glass fibre PSU:
// 1.45-1.5 g/cm3, tensile modulus about 9-10 GPa and about 8 GPa at
// 150 C, tensile strength about 120 MPa, thermal conductivity about
// 0.0022 W/cm-K, specific heat about 0.95 J/g-K.
const Case CASES[] = {
    {3205, "Ultrason S 3010", RHO, 0, -1, 293.15, 1.24, 0.01},
    {3205, "Ultrason S 3010", E, 0, -1, 296, 2.6, 0.05},
    {3205, "Ultrason S 3010", E, 0, -1, 423, 2.0, 0.12},
    {3205, "Ultrason S 3010", YS, 0, -1, 296, 75, 0.08},
    {3205, "Ultrason S 3010", YS, 0, -1, 423, 40, 0.15},
    {3205, "Ultrason S 3010", DK, 0, 0, 1e6, 3.1, 0.03},
    {3205, "Ultrason S 3010", DF, 0, 0, 1e6, 0.005, 0.3},
    {9859, "Ultrason S 2010 G4", RHO, 0, -1, 293.15, 1.40, 0.02},
    {9859, "Ultrason S 2010 G4", E, 0, -1, 293.15, 6.5, 0.08},
    {3208, "Ultrason S 2010 G6", RHO, 0, -1, 293.15, 1.48, 0.025},
    {3208, "Ultrason S 2010 G6", E, 0, -1, 296, 9.5, 0.06},
    {3208, "Ultrason S 2010 G6", E, 0, -1, 423, 8.0, 0.1},
    {3208, "Ultrason S 2010 G6", UTS, 0, -1, 296, 120, 0.08},
    {3208, "Ultrason S 2010 G6", K, 0, -1, 293.15, 0.0022, 0.05},
    {3208, "Ultrason S 2010 G6", CP, 0, -1, 293.15, 0.95 / 4.184, 0.05},
};

}  // namespace

TEST(PolysulfonesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
