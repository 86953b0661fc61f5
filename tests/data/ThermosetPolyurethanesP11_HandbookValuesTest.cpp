// The LOCTITE UK 3142 and UK 3144 potting combinations of
// zDefineThermosetPolyurethanesP11 against well-established handbook values
// of filled, rigid polyurethane potting compounds.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// Mineral-filled polyurethane potting compounds: 1.45-1.7 g/cm3, expansion
// 2.5-5e-5 1/K below their glass transition and 0.9-1.5e-4 1/K above it,
// thermal conductivity 0.004-0.015 W/cm-K with a thermally conductive
// filler, permittivity 3.9-5.3 and dissipation factor 0.01-0.06 at 1 kHz
// and 23 C.
const Case CASES[] = {
    {11151, "LOCTITE UK 3142 / UK 3162", RHO, 0, -1, 293, 1.55, 0.06},
    {11151, "LOCTITE UK 3142 / UK 3162", K, 0, -1, 296, 0.012, 0.4},
    {11152, "LOCTITE UK 3142 / UK 3163", RHO, 0, -1, 293, 1.55, 0.06},
    {11152, "LOCTITE UK 3142 / UK 3163", RHO, 0, -1, 340, 1.53, 0.06},
    {11152, "LOCTITE UK 3142 / UK 3163", MTE, 0, -1, 340, 8e-5, 0.35},
    {11152, "LOCTITE UK 3142 / UK 3163", DF, 0, 0, 1e3, 0.025, 0.5},
    {11153, "LOCTITE UK 3142 / UK 3164", RHO, 0, -1, 293, 1.52, 0.06},
    {11153, "LOCTITE UK 3142 / UK 3164", RHO, 0, -1, 350, 1.50, 0.06},
    {11153, "LOCTITE UK 3142 / UK 3164", MTE, 0, -1, 280, 3.5e-5, 0.35},
    {11153, "LOCTITE UK 3142 / UK 3164", MTE, 0, -1, 350, 8.5e-5, 0.35},
    {11153, "LOCTITE UK 3142 / UK 3164", DK, 0, 0, 1e3, 5.0, 0.2},
    {11153, "LOCTITE UK 3142 / UK 3164", DF, 0, 0, 1e3, 0.03, 0.5},
    {11154, "LOCTITE UK 3142 / UK 3165", RHO, 0, -1, 293, 1.64, 0.06},
    {11154, "LOCTITE UK 3142 / UK 3165", DK, 0, 0, 1e3, 4.7, 0.2},
    {11154, "LOCTITE UK 3142 / UK 3165", DF, 0, 0, 1e3, 0.011, 0.5},
    {11155, "LOCTITE UK 3144 / UK 3162", RHO, 0, -1, 293, 1.535, 0.06},
    {11155, "LOCTITE UK 3144 / UK 3162", RHO, 0, -1, 340, 1.51, 0.06},
    {11155, "LOCTITE UK 3144 / UK 3162", K, 0, -1, 296, 0.005, 0.4},
    {11156, "LOCTITE UK 3144 / UK 3163", RHO, 0, -1, 293, 1.545, 0.06},
    {11156, "LOCTITE UK 3144 / UK 3163", RHO, 0, -1, 340, 1.52, 0.06},
    {11156, "LOCTITE UK 3144 / UK 3163", MTE, 0, -1, 280, 4e-5, 0.35},
    {11156, "LOCTITE UK 3144 / UK 3163", MTE, 0, -1, 330, 1.3e-4, 0.3},
    {11156, "LOCTITE UK 3144 / UK 3163", DK, 0, 0, 1e3, 4.4, 0.2},
    {11157, "LOCTITE UK 3144 / UK 3164", RHO, 0, -1, 293, 1.515, 0.06},
    {11157, "LOCTITE UK 3144 / UK 3164", DK, 0, 0, 1e3, 4.6, 0.2},
    {11158, "LOCTITE UK 3144 / UK 3165", RHO, 0, -1, 293, 1.64, 0.06},
    {11158, "LOCTITE UK 3144 / UK 3165", RHO, 0, -1, 345, 1.62, 0.06},
    {11158, "LOCTITE UK 3144 / UK 3165", DK, 0, 0, 1e3, 4.0, 0.2},
};

const std::vector<long> COMBINATIONS = {11151, 11152, 11153, 11154, 11155, 11156, 11157, 11158};

}  // namespace

TEST(ThermosetPolyurethanesP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(28, urethanes().expectAgreeing(CASES));
}

// Every supplied curve of the class sampled over its range: the density
// falls and the expansion rises with temperature, the permittivity falls
// with frequency; the dissipation factor falls where the glass transition
// lies near the test temperature and rises slowly well below it.
TEST(ThermosetPolyurethanesP11_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectPottingCurvesRunTheRightWay(COMBINATIONS);
  urethanes().expectTrend(DF, -1, 0.0, 1e9, {}, {11152, 11153});
  urethanes().expectTrend(DF, 1, 0.0, 1e9, {}, {11154});
}
