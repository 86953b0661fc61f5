// The lithium ferrites, manganites, cuprates and interconnect chromites
// against well-established handbook values: room temperature and one
// elevated temperature, the sources' own deviations, and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(7, 7), 41, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int EH = DefinePropNames::HEMI_TOTAL_EMISSIVITY;

const Case CASES[] = {
    // Spinel Li0.5Fe2.5O4: X-ray density 4.75 g/cm3.
    {1333, "CC(Li0.5Fe2.5O4)CC", RHO, 0, -1, 293.15, 4.75, 0.01},
    // The manganites: X-ray densities of orthorhombic LaMnO3 6.57 g/cm3
    // and rhombohedral La0.7Sr0.3MnO3 6.45; the Ca- and Sr-doped ceramics
    // near 1.2e-5 /K mean to 1273 K; the insulating LaMnO3 emits about
    // 0.8, the metallic La0.7Sr0.3MnO3 0.2 to 0.4 below its Curie point.
    {1340, "CC(LaMnO3)CC", RHO, 0, -1, 293.15, 6.57, 0.02},
    {1342, "CC(La0.7Sr0.3MnO3)CC", RHO, 0, -1, 293.15, 6.45, 0.02},
    {1343, "CC(La0.6Ca0.4MnO3)CC", MTE, 0, -1, 1273, 1.2e-5, 0.08},
    {1344, "CC(La0.6Sr0.4MnO3)CC", MTE, 0, -1, 1273, 1.25e-5, 0.08},
    {1340, "CC(LaMnO3)CC", EH, 0, -1, 300, 0.8, 0.1},
    {1342, "CC(La0.7Sr0.3MnO3)CC", EH, 0, -1, 300, 0.33, 0.2},
    // La2CuO4: X-ray density 7.08 g/cm3, about 1.3e-5 /K mean to 1273 K;
    // La1.85Sr0.15CuO4 near 20 uV/K and 2.8e-6 ohm-m in plane at 300 K.
    {1346, "CC(La2CuO4)CC", RHO, 0, -1, 293, 7.08, 0.01},
    {1346, "CC(La2CuO4)CC", MTE, 0, -1, 1273, 1.3e-5, 0.08},
    {1348, "CC(La2-xSrxCuO4)CC", SEEBECK, 4, 0, 300, 20, 0.2},
    {1348, "CC(La2-xSrxCuO4)CC", RES, 1, 0, 298, 2.8e-6, 0.2},
    // La(Sr)CrO3 interconnects about 9.5e-6 /K.
    {1352, "CC(La0.9Sr0.1CrO3)CC", MTE, 0, -1, 1000, 9.5e-6, 0.08},
    // The sources' own: the lithium ferrite's quoted coefficient starts at
    // 3.4e-6 /K, well below a spinel ferrite's 9e-6; the 2004 study's
    // specific heats of the manganite crystals lie about a quarter above
    // LaMnO3's 0.45 J/g-K (107 J/mol-K) and La0.7Sr0.3MnO3's 0.46.
    {1333, "CC(Li0.5Fe2.5O4)CC", CTE, 0, -1, 293, 9.0e-6, 0.3, Q},
    {1340, "CC(LaMnO3)CC", CP, 0, -1, 293.15, 0.45 / 4.184, 0.1, S},
    {1342, "CC(La0.7Sr0.3MnO3)CC", CP, 0, -1, 293.15, 0.46 / 4.184, 0.1, S},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(12, checked);
}

TEST(FuelCellBatteryElectroMatsP07_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) materials().expectSourcesOwn(c);
}

TEST(FuelCellBatteryElectroMatsP07_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({RHO, CTE, MTE, DIF, RES, SEEBECK, EH});
}

// Densities fall and dL/L and the expansion coefficients rise; the
// cuprate crystals are metals above their transitions; the manganites'
// emittance rises towards the insulating state.
TEST(FuelCellBatteryElectroMatsP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = materials();
  ElectroMatsTest::expectExpansionTrends(f);
  f.expectTrend(CTE, 1, 0.002, 1e9);
  f.expectTrend(MTE, 1, 0.002, 1e9);
  f.expectTrend(RES, 1, 0.002, 1e9, {1341});
  f.expectTrend(EH, 1, 0.002, 1e9);
}
