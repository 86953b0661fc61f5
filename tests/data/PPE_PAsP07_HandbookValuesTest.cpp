// The glass fibre and mineral reinforced NORYL GTX grades of
// zDefinePPE_PAsP07 against well-established handbook values of filled
// PPE/PA blends: room temperature and 40-80 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// Filled PPE/PA (GTX type, makers' tables and plastics handbooks): 10 %
// glass fibre density about 1.16-1.2 g/cm3, modulus 4-5 GPa; 20 % glass
// fibre 1.22-1.25 g/cm3, modulus 6-7 GPa; 20 % mineral about 1.25 g/cm3,
// modulus 4-5 GPa; expansion of the filled grades 35-75e-6 1/K by
// direction, the average about 60-65e-6; thermal conductivity of the
// filled grades about 0.0025-0.003 W/cm-K.
const Case CASES[] = {
    {12633, "NORYL GTX4610", RHO, 0, -1, 293, 1.19, 0.03},
    {12633, "NORYL GTX4610", E, 0, 0, 293, 4.8, 0.1},
    {12633, "NORYL GTX4610", MTE, 0, 2, 313.15, 62e-6, 0.12},
    {12629, "NORYL GTX6203", RHO, 0, -1, 293, 1.25, 0.03},
    {12629, "NORYL GTX6203", RHO, 0, -1, 353.15, 1.24, 0.03},
    {12629, "NORYL GTX6203", K, 0, -1, 293, 0.0027, 0.12},
    {12629, "NORYL GTX6203", E, 1, 0, 293, 4.8, 0.1},
    {12629, "NORYL GTX6203", CTE, 0, 2, 353.15, 80e-6, 0.15},
    {12630, "NORYL GTX8110P", RHO, 0, -1, 293, 1.17, 0.03},
    {12630, "NORYL GTX8110P", E, 0, 0, 293, 4.5, 0.12},
    {12630, "NORYL GTX8110P", CTE, 0, 2, 333.15, 65e-6, 0.12},
    {12631, "NORYL GTX8120P", RHO, 0, -1, 333.15, 1.23, 0.03},
    {12631, "NORYL GTX8120P", E, 0, 0, 293, 6.5, 0.1},
    {12631, "NORYL GTX8120P", CTE, 0, 0, 293, 35e-6, 0.15},
};

}  // namespace

TEST(PPE_PAsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
