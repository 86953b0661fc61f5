// The Udel P-1720 to P-3703 resins and Udel GF-110 against
// well-established handbook values of PSU and 10 % glass fibre PSU at room
// temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolysulfonesTestSupport.h"

namespace {

using namespace PolysulfonesTest::Handbook;

// PSU: 1.24 g/cm3, tensile modulus 2.5 GPa, tensile strength about 70 MPa,
// flexural modulus 2.7 GPa, CTE about 56e-6 1/K, thermal conductivity
// about 0.0026 W/cm-K, permittivity about 3.05 at 1 MHz.  10 % glass fibre
// PSU: 1.33 g/cm3, tensile modulus about 3.7 GPa, tensile strength about
// 77 MPa at room temperature and about 50 MPa at 150 C, flexural modulus
// about 3.8 GPa, Poisson's ratio about 0.4, thermal conductivity about
// 0.002 W/cm-K.
const Case CASES[] = {
    {12644, "Udel P-1720", RHO, 0, -1, 296, 1.24, 0.01},
    {12644, "Udel P-1720", UTS, 0, -1, 293.15, 70, 0.05},
    {3072, "Udel P-3500 LCD", K, 0, -1, 293.15, 0.0026, 0.05},
    {3072, "Udel P-3500 LCD", FM, 0, -1, 293.15, 2.7, 0.05},
    {12880, "Udel P-3500 NT LCD", E, 0, -1, 293.15, 2.5, 0.05},
    {12880, "Udel P-3500 NT LCD", DK, 0, 0, 1e6, 3.05, 0.03},
    {12642, "Udel P-3703", RHO, 0, -1, 296, 1.24, 0.01},
    {12642, "Udel P-3703", CTE, 0, 0, 296, 56e-6, 0.05},
    {3069, "Udel GF-110", RHO, 0, -1, 296, 1.33, 0.02},
    {3069, "Udel GF-110", E, 0, -1, 296, 3.7, 0.08},
    {3069, "Udel GF-110", UTS, 0, -1, 296, 77, 0.08},
    {3069, "Udel GF-110", UTS, 0, -1, 423, 50, 0.15},
    {3069, "Udel GF-110", FM, 0, -1, 296, 3.8, 0.08},
    {3069, "Udel GF-110", NU, 0, -1, 293.15, 0.4, 0.1},
    {3069, "Udel GF-110", K, 0, -1, 293.15, 0.002, 0.1},
};

}  // namespace

TEST(PolysulfonesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
