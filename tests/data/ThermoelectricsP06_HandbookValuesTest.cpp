// zDefineThermoelectricsP06 against well-established values of BiCuSeO: the
// X-ray density 8.9 g/cm^3, a lattice conductivity of 0.5 to 0.8 W/m-K at
// room temperature, S about +350 uV/K and 2e-3 to 5e-3 ohm-m for undoped
// samples, S +100 to +150 uV/K for the heavily doped Pb samples; supplied
// curves positive, conductivities falling with temperature, figures of merit
// below 1.2 (the best doped samples reach about 1 near 800 to 900 K).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p06() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(6, 6), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BCSO = "BiCuSeO (Zn doped)";
const char* const NAPB = "CC(Bi0.985Na0.015CuSeO)CC (Pb doped)";

const Case CASES[] = {
    {14616, BCSO, RHO, 0, -1, 293, 8.9, 0.02},   {14616, BCSO, K, 0, 0, 300, 0.0065, 0.2},
    {14616, BCSO, K, 0, 2, 300, 0.0065, 0.25},   {14616, BCSO, SB, 0, 0, 323, 350, 0.15},
    {14616, BCSO, SB, 0, 2, 323, 350, 0.2},      {14616, BCSO, RES, 0, 0, 300, 3.5e-3, 0.3},
    {14616, BCSO, RES, 0, 2, 320, 3.5e-3, 0.35}, {14616, BCSO, K, 2, 0, 300, 0.0065, 0.2},
    {16211, NAPB, SB, 1, 1, 300, 120, 0.2},      {16211, NAPB, SB, 1, 2, 300, 100, 0.2},
    {16211, NAPB, K, 0, 0, 300, 0.0070, 0.2},
};

}  // namespace

TEST(ThermoelectricsP06_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p06().expectAgreeing(CASES)); }

TEST(ThermoelectricsP06_HandbookValues, SuppliedCurvesArePositiveAndConductivitiesFall) {
  p06().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, SB});
  p06().expectTrend(K, -1, 1e-3, 900);
}

TEST(ThermoelectricsP06_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(6, 6, 25, 3);
  EXPECT_EQ(19, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.2));
}
