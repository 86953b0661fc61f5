// The honey and dairy data against well-established values: the classic
// 25 C viscosities of white clover honey by moisture content, honey's
// viscosity warmed to 50 C and its density, milk and butter near room
// temperature; every stored curve is the sources' own fit.
#include <gtest/gtest.h>

#include "data/FoodsP05_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& foods() {
  static const HandbookCheck::Family f(foods05::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const HandbookCheck::Family& cerealsMeatsPolyols() {
  static const HandbookCheck::Family f(foods05::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // White clover honey at 25 C: 42.0 Pa-s at 13.7 % moisture, 26.9 at
    // 14.2, 13.8 at 15.5, 6.9 at 17.1, 4.8 at 18.2, 3.49 at 19.1, 2.04 at
    // 20.2 and 1.36 at 21.5 %.
    {9245, "Honey/Nectar", VISC, 8, 9, 298.15, 42.0, 0.05},
    {9245, "Honey/Nectar", VISC, 8, 10, 298.15, 26.9, 0.05},
    {9245, "Honey/Nectar", VISC, 8, 11, 298.15, 13.8, 0.06},
    {9245, "Honey/Nectar", VISC, 8, 12, 298.15, 6.9, 0.05},
    {9245, "Honey/Nectar", VISC, 8, 13, 298.15, 4.8, 0.08},
    {9245, "Honey/Nectar", VISC, 8, 14, 298.15, 3.49, 0.08},
    {9245, "Honey/Nectar", VISC, 8, 15, 298.15, 2.04, 0.05},
    {9245, "Honey/Nectar", VISC, 8, 16, 298.15, 1.36, 0.05},
    // A honey of about 17 % moisture: near 0.8 Pa-s warmed to 50 C, 1.42
    // g/cm3 at 20 C (the Romanian batches' densities run 2 % under it).
    {9245, "Honey/Nectar", VISC, 8, 2, 323.15, 0.8, 0.25},
    {9245, "Honey/Nectar", VISC, 6, 0, 323.15, 0.8, 0.25},
    {9245, "Honey/Nectar", RHO, 6, 0, 293.15, 1.42, 0.03},
    // Whole milk 1.03 g/cm3; butter 0.91 g/cm3 and 0.20 W/m-K.
    {3248, "Whole milk", RHO, 1, -1, 293.15, 1.03, 0.01},
    {3244, "Butter", RHO, 0, -1, 293.15, 0.91, 0.05},
    {3244, "Butter", K, 0, -1, 293.15, 0.20e-2, 0.2},
};

// Glycerol at 20 C: 1.261 g/cm3, 1.41 Pa-s, 0.285 W/m-K, a linear
// expansion of a third of its 4.9E-04 /K volume coefficient; 221.9 J/mol-K
// at 25 C; 0.142 Pa-s at 50 C.  Lean beef near 0.47 W/m-K above freezing;
// dry wheat about 1.3 J/g-K.
const Case CEREALS_MEATS_POLYOLS[] = {
    {17264, "CC(C3H8O3)CC (glycerol)", RHO, 1, -1, 293.15, 1.261, 0.005},
    {17264, "CC(C3H8O3)CC (glycerol)", VISC, 1, -1, 293.15, 1.41, 0.04},
    {17264, "CC(C3H8O3)CC (glycerol)", VISC, 1, -1, 323.15, 0.142, 0.08},
    {17264, "CC(C3H8O3)CC (glycerol)", K, 1, 0, 293.15, 0.285e-2, 0.03},
    {17264, "CC(C3H8O3)CC (glycerol)", CTE, 1, -1, 293.15, 4.9e-4 / 3, 0.06},
    {17264, "CC(C3H8O3)CC (glycerol)", DefinePropNames::HEAT_CAPACITY, 1, -1, 298.15, 221.9 / 4.184, 0.02},
    {17264, "CC(C3H8O3)CC (glycerol)", CP, 1, -1, 298.15, 221.9 / 4.184 / 92.09, 0.02},
    {2147, "Meat (from beef)", K, 0, -1, 300, 0.47e-2, 0.15},
    {9269, "Wheat", CP, 0, 0, 293.15, 1.3 / 4.184, 0.06},
};

constexpr long GW = 17854;
constexpr const char* GW_NAME = "CC(C3H8O3)CC - CC(H2O)CC mixtures (glycerol/water)";

const HandbookCheck::Family& glycerolWater() {
  static const HandbookCheck::Family f(foods05::classNames(7, 7), 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// Measured viscosities of water, glycerol and their mixtures: water 1.002
// mPa-s at 20 C and 0.354 at 80 C, glycerol 1.41 Pa-s at 20 C and 0.142 at
// 50 C; 10, 50 and 80 wt % glycerol 1.31, 6.00 and 60.1 mPa-s at 20 C.  The
// mixtures follow the source's listed fits, 3 to 6 % under the measured at
// 20 C; warmer, 50 wt % glycerol runs 10 % under its 2.37 mPa-s at 50 C.
const Case GLYCEROL_WATER[] = {
    {GW, GW_NAME, VISC, 0, 0, 293.15, 1.002e-3, 0.01},
    {GW, GW_NAME, VISC, 0, 0, 353.15, 0.354e-3, 0.02},
    {GW, GW_NAME, VISC, 7, 9, 293.15, 1.41, 0.02},
    {GW, GW_NAME, VISC, 7, 9, 323.15, 0.142, 0.03},
    {GW, GW_NAME, VISC, 0, 10, 293.15, 1.31e-3, 0.04},
    {GW, GW_NAME, VISC, 2, 1, 293.15, 6.00e-3, 0.07},
    {GW, GW_NAME, VISC, 4, 15, 293.15, 60.1e-3, 0.07},
    {GW, GW_NAME, VISC, 2, 1, 323.15, 2.37e-3, 0.12},
};

// The listed fits run under the measured viscosities, the more the warmer:
// 49.5 wt % glycerol gives 2.10 mPa-s at 50 C against 2.32, 49 wt % 0.76 at
// 100 C against 0.86.
const Case GLYCEROL_WATER_SOURCES_OWN[] = {
    {GW, GW_NAME, VISC, 2, 0, 323.15, 2.32e-3, 0.05, Q},
    {GW, GW_NAME, VISC, 1, 29, 373.15, 0.86e-3, 0.05, Q},
};

// The 2013 study gives honey surface tensions of 0.31 to 0.32 N/m, four
// times those of water and of concentrated sugar solutions (0.07 to 0.08
// N/m); kept as given.
const Case SOURCES_OWN[] = {
    {9245, "Honey/Nectar", ST, 6, 0, 293.15, 0.075, 0.3, Q},
    {9245, "Honey/Nectar", ST, 6, 4, 293.15, 0.075, 0.3, Q},
};

}  // namespace

TEST(FoodsP05_HandbookValues, RoomTemperatureAndWarmValuesAgree) {
  EXPECT_EQ(14, foods().expectAgreeing(CASES));
}

TEST(FoodsP05_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { foods().expectSourcesOwnOf(SOURCES_OWN); }

TEST(FoodsP06_HandbookValues, RoomTemperatureAndWarmValuesAgree) {
  EXPECT_EQ(9, cerealsMeatsPolyols().expectAgreeing(CEREALS_MEATS_POLYOLS));
}

// The rescaled wheat specific heats stay positive and rise with temperature
// to 353 K; above it the moister samples' fall back by up to 4 % as they
// dry, as measured.
TEST(FoodsP06_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  cerealsMeatsPolyols().expectNonNegative({CP});
  cerealsMeatsPolyols().expectTrend(CP, 1, 0.002, 353.0);
}

TEST(FoodsP07_HandbookValues, WaterGlycerolAndMixturesAgree) { EXPECT_EQ(8, glycerolWater().expectAgreeing(GLYCEROL_WATER)); }

TEST(FoodsP07_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  glycerolWater().expectSourcesOwnOf(GLYCEROL_WATER_SOURCES_OWN);
}

// The supplied mixture fits stay positive and fall with temperature.
TEST(FoodsP07_HandbookValues, SuppliedCurvesFallWithTemperature) {
  glycerolWater().expectNonNegative({VISC});
  glycerolWater().expectTrend(VISC, -1, 0.0, 1e9);
}
