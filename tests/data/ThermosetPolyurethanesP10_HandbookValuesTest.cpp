// The LOCTITE UK potting combinations of zDefineThermosetPolyurethanesP10
// against well-established handbook values of filled, rigid polyurethane
// potting compounds.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest::HandbookShorthand;

constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// Mineral-filled polyurethane potting compounds: 1.35-1.6 g/cm3, expansion
// 3.5-8e-5 1/K below their glass transition and 1.1-1.9e-4 1/K above it
// (the mean from room temperature rising towards it), permittivity 3.7-5
// and dissipation factor 0.01-0.05 at 1 kHz and 23 C, the lossier near or
// above the glass transition.
const Case CASES[] = {
    {11116, "LOCTITE UK 3173 / UK 3184", RHO, 0, -1, 293, 1.4, 0.06},
    {11116, "LOCTITE UK 3173 / UK 3184", MTE, 0, -1, 350, 1.5e-4, 0.3},
    {11116, "LOCTITE UK 3173 / UK 3184", DK, 0, 0, 1e3, 4.5, 0.2},
    {11143, "LOCTITE UK 3140 / UK 3162", RHO, 0, -1, 293, 1.49, 0.06},
    {11143, "LOCTITE UK 3140 / UK 3162", MTE, 0, -1, 280, 4.5e-5, 0.35},
    {11143, "LOCTITE UK 3140 / UK 3162", DK, 0, 0, 1e3, 4.3, 0.2},
    {11144, "LOCTITE UK 3140 / UK 3163", RHO, 0, -1, 293, 1.41, 0.06},
    {11144, "LOCTITE UK 3140 / UK 3163", RHO, 0, -1, 330, 1.39, 0.06},
    {11144, "LOCTITE UK 3140 / UK 3163", MTE, 0, -1, 330, 1.3e-4, 0.3},
    {11144, "LOCTITE UK 3140 / UK 3163", DK, 0, 0, 1e3, 4.5, 0.2},
    {11144, "LOCTITE UK 3140 / UK 3163", DF, 0, 0, 1e3, 0.03, 0.5},
    {11145, "LOCTITE UK 3140 / UK 3164", RHO, 0, -1, 293, 1.42, 0.06},
    {11145, "LOCTITE UK 3140 / UK 3164", RHO, 0, -1, 340, 1.40, 0.06},
    {11145, "LOCTITE UK 3140 / UK 3164", DK, 0, 0, 1e3, 4.6, 0.2},
    {11146, "LOCTITE UK 3140 / UK 3165", RHO, 0, -1, 293, 1.55, 0.06},
    {11146, "LOCTITE UK 3140 / UK 3165", RHO, 0, -1, 370, 1.53, 0.06},
    {11146, "LOCTITE UK 3140 / UK 3165", MTE, 0, -1, 320, 4.5e-5, 0.35},
    {11146, "LOCTITE UK 3140 / UK 3165", MTE, 0, -1, 380, 7e-5, 0.35},
    {11146, "LOCTITE UK 3140 / UK 3165", DK, 0, 0, 1e3, 4.3, 0.2},
    {11146, "LOCTITE UK 3140 / UK 3165", DF, 0, 0, 1e3, 0.012, 0.5},
    {11147, "LOCTITE UK 3141 / UK 3162", RHO, 0, -1, 293, 1.46, 0.06},
    {11147, "LOCTITE UK 3141 / UK 3162", RHO, 0, -1, 380, 1.44, 0.06},
    {11147, "LOCTITE UK 3141 / UK 3162", MTE, 0, -1, 320, 4.5e-5, 0.35},
    {11147, "LOCTITE UK 3141 / UK 3162", DK, 0, 0, 1e3, 3.9, 0.2},
    {11148, "LOCTITE UK 3141 / UK 3163", RHO, 0, -1, 293, 1.4, 0.06},
    {11148, "LOCTITE UK 3141 / UK 3163", MTE, 0, -1, 350, 1.0e-4, 0.35},
    {11148, "LOCTITE UK 3141 / UK 3163", DK, 0, 0, 1e3, 4.0, 0.2},
    {11149, "LOCTITE UK 3141 / UK 3164", RHO, 0, -1, 293, 1.4, 0.06},
    {11149, "LOCTITE UK 3141 / UK 3164", RHO, 0, -1, 340, 1.39, 0.06},
    {11149, "LOCTITE UK 3141 / UK 3164", DK, 0, 0, 1e3, 4.0, 0.2},
    {11149, "LOCTITE UK 3141 / UK 3164", DF, 0, 0, 1e3, 0.015, 0.5},
    {11150, "LOCTITE UK 3141 / UK 3165", RHO, 0, -1, 293, 1.4, 0.06},
    {11150, "LOCTITE UK 3141 / UK 3165", RHO, 0, -1, 410, 1.38, 0.06},
    {11150, "LOCTITE UK 3141 / UK 3165", MTE, 0, -1, 350, 4.5e-5, 0.35},
    {11150, "LOCTITE UK 3141 / UK 3165", MTE, 0, -1, 420, 6.5e-5, 0.35},
    {11150, "LOCTITE UK 3141 / UK 3165", DK, 0, 0, 1e3, 3.85, 0.2},
    {11150, "LOCTITE UK 3141 / UK 3165", DF, 0, 0, 1e3, 0.01, 0.5},
};

const std::vector<long> COMBINATIONS = {11116, 11143, 11144, 11145, 11146, 11147, 11148, 11149, 11150};

}  // namespace

TEST(ThermosetPolyurethanesP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(37, urethanes().expectAgreeing(CASES));
}

// Every supplied curve of the class sampled over its range: the density
// falls and the expansion rises with temperature, the permittivity falls
// with frequency and the dissipation factor never falls, all of them
// positive.
TEST(ThermosetPolyurethanesP10_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectPottingCurvesRunTheRightWay(COMBINATIONS);
  urethanes().expectTrend(DF, 1, 0.0, 1e9, {}, COMBINATIONS);
}
