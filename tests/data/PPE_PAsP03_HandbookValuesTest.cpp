// The non-reinforced NORYL GTX grades of zDefinePPE_PAsP03 against
// well-established handbook values of PPE/PA blends: room temperature and
// 60 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// Unfilled PPE/PA (GTX type, makers' tables and plastics handbooks):
// density 1.08-1.13 g/cm3, tensile modulus 2.0-2.4 GPa, yield strength
// 55-65 MPa, flexural modulus 2.0-2.4 GPa, CTE 80-100e-6 1/K, thermal
// conductivity about 0.0023-0.0025 W/cm-K, permittivity about 2.7-3.0
// and dissipation factor about 0.01-0.03 at 1 MHz.
const Case CASES[] = {
    {12612, "NORYL GTX909", RHO, 0, -1, 293, 1.11, 0.03},     {12612, "NORYL GTX909", YS, 0, 0, 293, 62, 0.1},
    {12612, "NORYL GTX909", FM, 0, 0, 293, 2.3, 0.1},         {12612, "NORYL GTX909", CTE, 0, 2, 333.15, 90e-6, 0.12},
    {12612, "NORYL GTX909", DK, 0, 0, 1e6, 2.85, 0.06},       {12612, "NORYL GTX909", DF, 0, 0, 1e6, 0.02, 0.5},
    {12613, "NORYL GTX910", RHO, 0, -1, 293, 1.11, 0.03},     {12613, "NORYL GTX910", E, 0, 0, 293, 2.2, 0.1},
    {12613, "NORYL GTX910", K, 0, -1, 293, 0.0024, 0.1},      {12614, "NORYL GTX914", RHO, 0, -1, 333.15, 1.10, 0.03},
    {12614, "NORYL GTX914", E, 0, 0, 293, 2.1, 0.1},          {12614, "NORYL GTX914", DK, 0, 0, 1e6, 2.85, 0.06},
    {12615, "NORYL GTX918A", RHO, 0, -1, 293, 1.10, 0.03},    {12615, "NORYL GTX918A", FM, 0, 0, 293, 2.3, 0.1},
    {12615, "NORYL GTX918A", MTE, 0, 2, 333.15, 85e-6, 0.15}, {12616, "NORYL GTX918W", RHO, 0, -1, 293, 1.10, 0.02},
    {12616, "NORYL GTX918W", E, 0, 0, 293, 2.3, 0.1},         {12616, "NORYL GTX918W", CTE, 0, 0, 333.15, 85e-6, 0.12},
};

}  // namespace

TEST(PPE_PAsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}
