// The conductive NORYL GTX grades of zDefinePPE_PAsP06 against
// well-established handbook values of PPE/PA blends: room temperature and
// 60 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// Conductive PPE/PA (GTX type, makers' tables and plastics handbooks):
// unfilled about 1.08-1.10 g/cm3, tensile modulus 2.0-2.3 GPa, CTE
// 80-100e-6 1/K; mineral reinforced (15-20 %) about 1.2-1.3 g/cm3,
// modulus 4-5 GPa, CTE 50-70e-6 1/K.  GTX987, a carbon-laden grade,
// stands between the two (its data sheet: 1.25 g/cm3, 3 GPa).
const Case CASES[] = {
    {12625, "NORYL GTX974", RHO, 0, -1, 293, 1.09, 0.02},    {12625, "NORYL GTX974", E, 0, 0, 293, 2.1, 0.1},
    {12625, "NORYL GTX974", CTE, 0, 2, 333.15, 95e-6, 0.12}, {12626, "NORYL GTX975", RHO, 0, -1, 293, 1.22, 0.04},
    {12626, "NORYL GTX975", E, 0, 0, 293, 4.3, 0.1},         {12626, "NORYL GTX975", MTE, 0, 2, 333.15, 60e-6, 0.15},
    {12627, "NORYL GTX985", RHO, 0, -1, 333.15, 1.24, 0.04}, {12627, "NORYL GTX985", FM, 0, 0, 293, 4.3, 0.1},
    {12627, "NORYL GTX985", CTE, 0, 2, 293, 63e-6, 0.15},    {12628, "NORYL GTX987", RHO, 0, -1, 293, 1.22, 0.04},
    {12628, "NORYL GTX987", E, 1, 0, 293, 3.0, 0.15},        {12628, "NORYL GTX987", CTE, 0, 2, 333.15, 80e-6, 0.15},
};

}  // namespace

TEST(PPE_PAsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
