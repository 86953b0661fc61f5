// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP05 against
// well-established handbook values of PPE/PA blends: room temperature and
// 40-60 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// Unfilled PPE/PA (GTX type, makers' tables and plastics handbooks):
// density 1.08-1.10 g/cm3, tensile modulus 2.0-2.3 GPa, yield strength
// 55-65 MPa, flexural modulus 2.0-2.4 GPa, CTE 80-100e-6 1/K, thermal
// conductivity about 0.0023-0.0026 W/cm-K, permittivity about 2.7-3.0 at
// 1 MHz.
const Case CASES[] = {
    {12621, "NORYL GTX951A", RHO, 0, -1, 293, 1.09, 0.02},    {12621, "NORYL GTX951A", E, 0, 0, 293, 2.2, 0.1},
    {12621, "NORYL GTX951A", MTE, 0, 2, 313.15, 88e-6, 0.12}, {12622, "NORYL GTX951W", RHO, 0, -1, 313.15, 1.09, 0.02},
    {12622, "NORYL GTX951W", FM, 0, 0, 293, 2.3, 0.12},       {12622, "NORYL GTX951W", YS, 0, 0, 293, 62, 0.1},
    {12623, "NORYL GTX964", RHO, 0, -1, 293, 1.09, 0.02},     {12623, "NORYL GTX964", RHO, 0, -1, 333.15, 1.08, 0.02},
    {12623, "NORYL GTX964", E, 0, 0, 293, 2.0, 0.1},          {12623, "NORYL GTX964", K, 0, -1, 293, 0.0024, 0.1},
    {12623, "NORYL GTX964", DK, 0, 0, 1e6, 2.85, 0.06},       {12624, "NORYL GTX973", RHO, 0, -1, 293, 1.09, 0.02},
    {12624, "NORYL GTX973", E, 0, 0, 293, 2.2, 0.1},          {12624, "NORYL GTX973", CTE, 0, 2, 333.15, 90e-6, 0.12},
};

}  // namespace

TEST(PPE_PAsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
