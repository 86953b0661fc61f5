// The thermocouple alloys against well-established handbook values: Alumel
// 8.61 g/cm3, 29.4 uohm-cm and 0.30 W/cm-K; Constantan 8.9 g/cm3, 49
// uohm-cm, 0.21 W/cm-K and 0.40 J/g-K; Chromel 8.73 g/cm3, 70.6 uohm-cm and
// 0.19 W/cm-K at room temperature; the sheath alloy's 12.5E-6 1/K mean
// expansion to 100 C.
#include <gtest/gtest.h>

#include "data/ThermocoupleAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ThermocoupleAlloysTest::J;

// clang-format off
const Case CASES[] = {
    {2826, "Alumel", RHO, 0, -1, 293, 8.61, 0.01},
    {2826, "Alumel", RES, 0, -1, 293, 2.94e-7, 0.06},
    {2826, "Alumel", K, 0, 0, 293, 0.30, 0.05},
    {2826, "Alumel", RES, 0, -1, 400, 3.7e-7, 0.1},
    {816, "Constantan", RHO, 0, -1, 293, 8.9, 0.01},
    {816, "Constantan", RES, 0, 0, 293, 4.9e-7, 0.02},
    {816, "Constantan", K, 0, 0, 293, 0.21, 0.08},
    {816, "Constantan", CP, 0, -1, 293, 0.40 * J, 0.05},
    {2827, "Chromel", RHO, 0, -1, 293, 8.73, 0.01},
    {2827, "Chromel", RES, 0, 0, 293, 7.06e-7, 0.06},
    // The 1992 study measured 0.171 W/cm-K on its annealed wire.
    {2827, "Chromel", K, 0, 0, 293, 0.19, 0.05, Q},
    {2830, "Incotherm TD", MTE, 0, -1, 373, 12.5e-6, 0.05},
};
// clang-format on

}  // namespace

TEST(ThermocoupleAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ThermocoupleAlloysTest::expectHandbookCases(0, CASES);
}
