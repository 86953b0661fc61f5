// The NORYL GTX grades of zDefinePPE_PAsP08 against well-established
// handbook values of PPE/PA blends: room temperature and 40-60 C, and
// the data sheet's own expansion and modulus of GTX9400W.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// PPE/PA (GTX type, makers' tables and plastics handbooks): unfilled
// density 1.08-1.10 g/cm3, tensile modulus 2.0-2.3 GPa, CTE 80-100e-6
// 1/K; lightly glass filled (8-10 %) about 1.15-1.17 g/cm3, modulus
// 3.5-4.5 GPa, average CTE 65-80e-6.  GTX9400W's expansion (122e-6 and
// 142e-6 1/K by direction) is its data sheet's, well above the unfilled
// grades' range, and so is its tensile modulus of 19.5 GPa, a slipped
// decimal point.
const Case CASES[] = {
    {12632, "NORYL GTX8408", RHO, 0, -1, 293, 1.16, 0.03},
    {12632, "NORYL GTX8408", E, 1, 0, 293, 4.0, 0.12},
    {12632, "NORYL GTX8408", MTE, 0, 2, 313.15, 75e-6, 0.12},
    {12634, "NORYL GTX9400W", RHO, 0, -1, 293, 1.09, 0.02},
    {12634, "NORYL GTX9400W", E, 0, 0, 293, 2.1, 0.1, S},
    {12634, "NORYL GTX9400W", FM, 0, 0, 293, 2.3, 0.1},
    {12634, "NORYL GTX9400W", MTE, 0, 2, 313.15, 90e-6, 0.25, Q},
    {12635, "NORYL GTX9500", RHO, 0, -1, 293, 1.09, 0.02},
    {12635, "NORYL GTX9500", RHO, 0, -1, 333.15, 1.08, 0.02},
    {12635, "NORYL GTX9500", E, 0, 0, 293, 2.2, 0.1},
    {12635, "NORYL GTX9500", CTE, 0, 2, 333.15, 95e-6, 0.15},
};

}  // namespace

TEST(PPE_PAsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

TEST(PPE_PAsP08_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }
