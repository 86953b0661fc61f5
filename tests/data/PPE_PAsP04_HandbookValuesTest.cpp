// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP04 against
// well-established handbook values of PPE/PA blends: room temperature and
// 60-90 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// Unfilled PPE/PA (GTX type, makers' tables and plastics handbooks):
// density 1.08-1.10 g/cm3, tensile modulus 2.0-2.4 GPa, yield strength
// 55-65 MPa, flexural modulus 2.0-2.4 GPa, CTE 80-100e-6 1/K, thermal
// conductivity about 0.0023-0.0025 W/cm-K, permittivity about 2.7-3.0 at
// 1 MHz.
const Case CASES[] = {
    {12617, "NORYL GTX918WR", RHO, 0, -1, 293, 1.09, 0.02},    {12617, "NORYL GTX918WR", FM, 0, 0, 293, 2.3, 0.1},
    {12617, "NORYL GTX918WR", MTE, 0, 2, 333.15, 85e-6, 0.15}, {12618, "NORYL GTX934", RHO, 0, -1, 333.15, 1.08, 0.02},
    {12618, "NORYL GTX934", E, 0, 0, 293, 2.3, 0.1},           {12618, "NORYL GTX934", YS, 0, 0, 293, 62, 0.1},
    {12619, "NORYL GTX942", RHO, 0, -1, 293, 1.09, 0.02},      {12619, "NORYL GTX942", RHO, 0, -1, 363.15, 1.07, 0.02},
    {12619, "NORYL GTX942", CTE, 0, 2, 293, 85e-6, 0.12},      {12620, "NORYL GTX944", RHO, 0, -1, 293, 1.09, 0.02},
    {12620, "NORYL GTX944", E, 0, 0, 293, 2.0, 0.1},           {12620, "NORYL GTX944", K, 0, -1, 293, 0.0024, 0.1},
    {12620, "NORYL GTX944", DK, 0, 0, 1e6, 2.85, 0.06},
};

}  // namespace

TEST(PPE_PAsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}
