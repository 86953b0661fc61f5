// The second thermal insulators against well-established values of their
// kinds: sprayed NiCrAlY stiffness, evacuated aerogel, carbon-fibre furnace
// boards in argon, rigid polyurethane foam, microporous and calcium
// silicate boards and a vermiculite castable, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermalInsulatorsP00_Support.h"
#include "data/WeightedClassRun.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& insulators() {
  static const HandbookCheck::Family f(ins00::classNames(1, 1), 40, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

const char* const XONOTLITE = "Xonotlite (6 CaO - 6 CC(SiO2)CC - CC(H2O)CC)";

const Case CASES[] = {
    // Plasma-sprayed NiCrAlY: about 200 GPa at room temperature, 165 at 1073 K.
    {2809, "plasma sprayed Ni - 15.6 Cr - 5.2 Al - 0.2 Y", E, 0, -1, 293, 200, 0.10},
    {2809, "plasma sprayed Ni - 15.6 Cr - 5.2 Al - 0.2 Y", E, 0, -1, 1073, 165, 0.10},
    {2810, "plasma sprayed Ni - 17.2 Cr - 11.6 Al - 0.98 Y", E, 0, -1, 293, 200, 0.10},
    // Evacuated silica aerogel: 0.008 W/m-K at 300 K.
    {2812, "Aerogel (CC(SiO2)CC based)", K, 0, -1, 300, 0.008e-2, 0.2},
    // Rigid carbon-fibre board of 0.17 g/cm3 in argon: 0.20 W/m-K at 1273 K.
    {2816, "Calcarb standard (board)", K, 0, 2, 1273, 0.20e-2, 0.25},
    // Rigid polyurethane foam: 0.023 W/m-K at 293 K.
    {2820, "Elastopor H2100/3", K, 0, -1, 293, 0.023e-2, 0.10},
    {2823, "Elastopor H116/9", K, 0, -1, 293, 0.023e-2, 0.10},
    // Microporous silica board in air: 0.021 W/m-K at 293 K, 0.027 at 673 K.
    {12295, "Min-K TE1400 board", K, 0, 2, 293, 0.021e-2, 0.15},
    {12295, "Min-K TE1400 board", K, 0, 2, 673, 0.027e-2, 0.15},
    // Cement-vermiculite castable: 0.17 W/m-K at 573 K.
    {2825, "Kaolite 1600", K, 0, -1, 573, 0.17e-2, 0.15},
    // Calcium silicate board (xonotlite): 0.058 W/m-K at 311 K.
    {3241, XONOTLITE, K, 0, 3, 311, 0.058e-2, 0.12},
    {3241, XONOTLITE, K, 0, 1, 311, 0.058e-2, 0.12},
    // The source's own: its 199.4 kg/m3 curve rises steeply near its end,
    // 0.135 W/m-K at 922 K where calcium silicate boards conduct about 0.10.
    {3241, XONOTLITE, K, 0, 2, 922, 0.10e-2, 0.2, Q},
};

}  // namespace

TEST(ThermalInsulatorsP01_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(12, insulators().expectAgreeingUnsourced(CASES));
}

TEST(ThermalInsulatorsP01_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  insulators().expectSourcesOwnOf(CASES);
}

TEST(ThermalInsulatorsP01_HandbookValues, SuppliedCurvesArePositive) { insulators().expectNonNegative({K, E}); }

// Conductivities rise with temperature, moduli fall.
TEST(ThermalInsulatorsP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  insulators().expectTrend(K, 1, 0.001, 1e9);
  insulators().expectTrend(E, -1, 0.001, 1e9);
}
