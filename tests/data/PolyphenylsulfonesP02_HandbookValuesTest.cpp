// Ultrason P 3010 against well-established handbook values of PPSU at room
// temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenylsulfonesTestSupport.h"

namespace {

using namespace PolyphenylsulfonesTest::Handbook;

// PPSU (makers' tables and plastics handbooks): 1.29-1.30 g/cm3, CTE about
// 56e-6 1/K, tensile modulus 2.3 GPa and about 1.7 GPa at 150 C, yield
// strength about 70 MPa and about 40 MPa at 150 C, flexural modulus
// 2.4 GPa, specific heat about 1.1 J/g-K, permittivity about 3.7 and
// dissipation factor about 0.009 at 1 MHz.
const Case CASES[] = {
    {3206, "Ultrason P 3010", RHO, 0, -1, 296, 1.29, 0.01},
    {3206, "Ultrason P 3010", CTE, 0, -1, 296, 56e-6, 0.08},
    {3206, "Ultrason P 3010", E, 0, -1, 296, 2.3, 0.05},
    {3206, "Ultrason P 3010", E, 0, -1, 423, 1.7, 0.1},
    {3206, "Ultrason P 3010", YS, 0, -1, 296, 70, 0.08},
    {3206, "Ultrason P 3010", YS, 0, -1, 423, 40, 0.15},
    {3206, "Ultrason P 3010", FM, 0, -1, 293.15, 2.4, 0.05},
    {3206, "Ultrason P 3010", CP, 0, -1, 293.15, 1.1 / 4.184, 0.05},
    {3206, "Ultrason P 3010", DK, 0, 0, 1e6, 3.7, 0.05},
    {3206, "Ultrason P 3010", DF, 0, 0, 1e6, 0.0089, 0.15},
};

}  // namespace

TEST(PolyphenylsulfonesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}
