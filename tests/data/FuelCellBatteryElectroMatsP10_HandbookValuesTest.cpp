// Polyethylene glycol, the PEO - lithium salt electrolytes and the Ni-Zn
// ferrite - polymer composites against well-established handbook values,
// and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(10, 10), 27, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Solid PEG / PEO about 1.2 g/cm3 and 0.19 W/m-K near room
    // temperature; the electrolytes close to their polymer.
    {1390, "Polyethylene glycol", RHO, 0, -1, 293.15, 1.2, 0.05},
    {1390, "Polyethylene glycol", K, 0, -1, 300, 0.0019, 0.15},
    {1391, "CC(P(EO)8LiClO4)CC", K, 0, -1, 300, 0.0019, 0.15},
    {1395, "CC(P(EO)8LiCF3SO3)CC", K, 0, -1, 300, 0.0019, 0.15},
    {1396, "CC(P(EO)12LiCF3SO3)CC", K, 0, -1, 400, 0.0018, 0.15},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(5, checked);
}

TEST(FuelCellBatteryElectroMatsP10_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({K, DIF});
}
