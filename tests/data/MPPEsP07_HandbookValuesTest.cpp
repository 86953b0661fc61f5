// Iupiace LV40 to VSG635V against well-established handbook values of
// PPE/PS blends, unfilled, filled and glass-filled, at room temperature and
// at 80 C; their curves' trends and sign are checked with the family's in
// the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// Non-reinforced PPE/PS blends (Noryl-type; makers' tables and plastics
// handbooks): 1.04-1.10 g/cm3, a tensile modulus of 2.2-2.7 GPa, a linear
// expansion of 55-80e-6 1/K, the density at 80 C about 1 % below along it;
// mineral filled at about 20 %: some 1.30 g/cm3 and 5-6 GPa, the expansion
// along the flow some 40e-6 1/K; glass fibre and filler at about 35 %:
// 1.35-1.45 g/cm3, 8-10 GPa and an expansion along the flow of 20-40e-6
// 1/K.
const Case CASES[] = {
    {12068, "Iupiace LV40", RHO, 0, -1, 293, 1.08, 0.03},     {12068, "Iupiace LV40", MTE, 0, 2, 293, 65e-6, 0.2},
    {12068, "Iupiace LV40", RHO, 0, -1, 353, 1.067, 0.03},    {12069, "Iupiace LV60", RHO, 0, -1, 293, 1.08, 0.03},
    {12069, "Iupiace LV60", CTE, 0, 1, 353, 65e-6, 0.2},      {12084, "Iupiace LMX420N", RHO, 0, -1, 293, 1.30, 0.05},
    {12084, "Iupiace LMX420N", E, 0, -1, 293, 5.5, 0.15},     {12084, "Iupiace LMX420N", CTE, 0, 0, 293, 40e-6, 0.3},
    {12075, "Iupiace TX403", RHO, 0, -1, 293, 1.08, 0.03},    {12075, "Iupiace TX403", E, 0, -1, 293, 2.45, 0.1},
    {12075, "Iupiace TX403", RHO, 0, -1, 353, 1.067, 0.03},   {12087, "Iupiace VSG635V", RHO, 0, -1, 293, 1.40, 0.05},
    {12087, "Iupiace VSG635V", E, 0, -1, 293, 9.0, 0.15},     {12087, "Iupiace VSG635V", CTE, 0, 0, 353, 30e-6, 0.3},
    {12087, "Iupiace VSG635V", RHO, 0, -1, 353, 1.388, 0.05},
};

}  // namespace

TEST(MPPEsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
