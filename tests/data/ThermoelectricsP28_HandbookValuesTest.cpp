// zDefineThermoelectricsP28 against well-established values: pyrite FeS2
// 5.01 g/cm^3 with a specific heat of 0.517 J/g-K at 298 K and 0.62 at
// 600 K, its nanoparticle pellets p-type, +100 to +180 uV/K, 10^-3 ohm-m;
// Co-doped pyrite n-type; Fe2TiSn's Dulong-Petit heat near room
// temperature and a few W/m-K when milled; Fe2VAl a semimetal of a few
// uohm-m and 20 to 28 W/m-K.  Supplied curves positive, resistivities
// falling with temperature, thermal conductivities falling above room
// temperature, figures of merit below 0.1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p28() { return ThermoelectricsTest::handbookFamily(28); }

const char* const FES2 = "CC(FeS2)CC";
const char* const DOPED = "CC(FeS2)CC (Co & Se doped)";
const char* const FE2TISN = "CC(Fe2TiSn)CC";
const char* const FE2VAL = "CC(Fe2VAl)CC";
const char* const SERIES = "CC(Fe2V1-xAl1+x)CC";

const Case CASES[] = {
    {15783, FES2, RHO, 0, -1, 293, 5.01, 0.01},  {15783, FES2, CP, 0, -1, 298, 0.1236, 0.01},
    {15783, FES2, CP, 0, -1, 600, 0.1484, 0.02}, {15783, FES2, SB, 0, 0, 293, 115, 0.25},
    {15783, FES2, SB, 0, 2, 293, 100, 0.25},     {15783, FES2, RES, 0, 1, 293, 2e-3, 0.5},
    {15783, FES2, K, 0, 1, 293, 0.065, 0.3},     {15647, DOPED, SB, 1, 3, 293, -60, 0.3},
    {15647, DOPED, SB, 2, 3, 598, 170, 0.25},    {15647, DOPED, K, 2, 0, 293, 0.04, 0.3},
    {15647, DOPED, RES, 1, 4, 500, 9e-5, 0.5},   {14650, FE2TISN, CP, 0, -1, 288, 0.0815, 0.05},
    {14650, FE2TISN, K, 0, 0, 293, 0.06, 0.3},   {14650, FE2TISN, K, 0, 2, 408, 0.04, 0.3},
    {15524, FE2VAL, K, 2, -1, 300, 0.27, 0.2},   {15524, FE2VAL, K, 0, -1, 543, 0.15, 0.3},
    {15524, FE2VAL, RES, 0, -1, 600, 3e-6, 0.5}, {15524, FE2VAL, RES, 1, 0, 300, 4e-6, 0.5},
    {15524, FE2VAL, SB, 1, 1, 300, 80, 0.3},     {15520, SERIES, K, 8, -1, 293, 0.09, 0.3},
};

}  // namespace

TEST(ThermoelectricsP28_HandbookValues, ValuesAgree) { EXPECT_EQ(20, p28().expectAgreeing(CASES)); }

TEST(ThermoelectricsP28_HandbookValues, SuppliedCurvesArePositive) {
  p28().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DefinePropNames::THERMAL_DIFFUSIVITY});
  // The supplied resistivities are all semiconducting or semimetallic.
  p28().expectTrend(RES, -1, 1e-3, 950);
  // The pyrite pellets' conductivities follow the study's quoted
  // diffusivity and minima; the W substitution study's Fe2VAl rises to its
  // phonon peak below 40 K (both checked in the class's own tests).
  p28().expectTrend(K, -1, 1e-3, 950, {15783, 15647, 15524});
}

TEST(ThermoelectricsP28_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(28, 28, 25, 8);
  EXPECT_EQ(16, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 0.1));
}
