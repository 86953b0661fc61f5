// Udel GF-120, GF-130 and Ultrason S 2010 against well-established handbook
// values of glass fibre PSU and PSU at room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolysulfonesTestSupport.h"

namespace {

using namespace PolysulfonesTest::Handbook;

// 20 % glass fibre PSU: 1.40 g/cm3, tensile modulus about 6 GPa, tensile
// strength about 100 MPa, flexural modulus about 5.9 GPa.  30 % glass
// fibre PSU: 1.45-1.5 g/cm3, tensile modulus about 9 GPa, tensile strength
// about 110 MPa and about 80 MPa at 150 C, CTE about 20e-6 1/K along the
// flow, thermal conductivity about 0.0022 W/cm-K.  PSU (Ultrason S): 1.24
// g/cm3, modulus 2.5-2.7 GPa, yield strength about 75 MPa, CTE about
// 56e-6 1/K, permittivity about 3.1.
const Case CASES[] = {
    {3070, "Udel GF-120", RHO, 0, -1, 296, 1.40, 0.02},     {3070, "Udel GF-120", E, 0, -1, 296, 6.0, 0.08},
    {3070, "Udel GF-120", UTS, 0, -1, 296, 100, 0.1},       {3070, "Udel GF-120", FM, 0, -1, 296, 5.9, 0.08},
    {3071, "Udel GF-130", RHO, 0, -1, 296, 1.48, 0.025},    {3071, "Udel GF-130", E, 0, -1, 296, 9.0, 0.05},
    {3071, "Udel GF-130", UTS, 0, -1, 296, 110, 0.12},      {3071, "Udel GF-130", UTS, 0, -1, 423, 80, 0.2},
    {3071, "Udel GF-130", CTE, 0, 0, 296, 20e-6, 0.15},     {3071, "Udel GF-130", K, 0, -1, 293.15, 0.0022, 0.05},
    {3211, "Ultrason S 2010", RHO, 0, -1, 296, 1.24, 0.01}, {3211, "Ultrason S 2010", E, 0, -1, 293.15, 2.6, 0.05},
    {3211, "Ultrason S 2010", YS, 0, 0, 293.15, 75, 0.05},  {3211, "Ultrason S 2010", CTE, 0, -1, 296, 56e-6, 0.1},
    {3211, "Ultrason S 2010", DK, 0, 0, 1e6, 3.1, 0.03},
};

}  // namespace

TEST(PolysulfonesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
