// The silver and barium perovskites against well-established handbook
// values: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& perovskites() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // BaTiO3: 6.02 g/cm3, 101.6 J/mol-K at 298 K and about 127 J/mol-K at
    // 1000 K, a mean expansion near 1.0e-5 /K to 1000 C, a dense ceramic's
    // Young's modulus about 110 GPa at room temperature.
    {1280, "CC(BaTiO3)CC", RHO, 0, -1, 293, 6.02, 0.01},
    {1280, "CC(BaTiO3)CC", CPM, 0, -1, 298.15, 101.6 / 4.184, 0.03},
    {1280, "CC(BaTiO3)CC", CPM, 0, -1, 1000, 126.6 / 4.184, 0.03},
    {1280, "CC(BaTiO3)CC", MTE, 0, -1, 1273, 1.0e-5, 0.15},
    {1280, "CC(BaTiO3)CC", E, 0, 0, 293, 110, 0.1},
    // BaZrO3: 6.23 g/cm3, a mean expansion about 7.9e-6 /K to 1000 C,
    // about 3.4 W/m-K above room temperature.
    {1281, "CC(BaZrO3)CC", RHO, 0, -1, 293, 6.23, 0.01},
    {1281, "CC(BaZrO3)CC", MTE, 0, -1, 1273, 7.9e-6, 0.15},
    {1281, "CC(BaZrO3)CC", K, 0, 0, 473, 0.034, 0.15},
    // BaSnO3: 7.24 g/cm3, a mean expansion about 9.3e-6 /K to 1000 C.
    {1279, "CC(BaSnO3)CC", RHO, 0, -1, 293, 7.24, 0.01},
    {1279, "CC(BaSnO3)CC", MTE, 0, -1, 1273, 9.3e-6, 0.15},
    // AgNbO3 6.77 g/cm3; the doped cerate near BaCeO3's 114.6 J/mol-K at
    // 298 K.
    {1274, "CC(AgNbO3)CC", RHO, 0, -1, 293, 6.77, 0.01},
    {18559, "CC(BaCe0.7Ho0.2In0.1O2.85)CC", CPM, 0, -1, 298.15, 114.6 / 4.184, 0.05},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (perovskites().expectAgrees(c)) ++checked;
  EXPECT_EQ(12, checked);
}

TEST(FuelCellBatteryElectroMatsP00_HandbookValues, SuppliedCurvesArePositive) {
  perovskites().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, E, DefinePropNames::DISSIPATION_FACTOR,
                                   DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
}

// Densities, conductivities and diffusivities fall with temperature; heat
// capacities and dL/L rise; the nanocrystals' permittivity and loss fall
// with frequency.
TEST(FuelCellBatteryElectroMatsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = perovskites();
  for (int p : {RHO, K, DIF}) f.expectTrend(p, -1, 0.0005, 1e9);
  for (int p : {CPM, CP, DLL}) f.expectTrend(p, 1, 0.002, 1e9);
  for (int p : {DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DefinePropNames::DISSIPATION_FACTOR})
    f.expectTrend(p, -1, 0.002, 1e9);
}
