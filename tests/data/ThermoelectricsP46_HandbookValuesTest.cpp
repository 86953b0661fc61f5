// zDefineThermoelectricsP46 against well-established values of lead
// telluride: about 70 uV/K at 1e20 holes per cm^3 and -100 uV/K at 5e19
// electrons near room temperature, about 250 uV/K in size near 800 K, 3 to
// 4 W/m-K at room temperature falling to 1.2 to 1.5 W/m-K near 750 K,
// alloying cutting the lattice part, and the specific heat of about 0.150
// J/g-K at room temperature and 0.165 J/g-K at 800 K.  Supplied curves
// positive, thermal conductivities falling, resistivities and Seebeck
// coefficients rising, figures of merit below 2.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p46() { return ThermoelectricsTest::handbookFamily(46); }

const char* const MGTE = "CC(Pb0.98Na0.02Te + MgTe)CC";
const char* const SNSE = "CC(Pb0.985Sb0.015Te + SnSe)CC";
const char* const CU = "(PbTe - 30% SnSe) + Cu";

const Case CASES[] = {
    {15484, MGTE, SB, 1, 0, 300, 75, 0.2},      {15484, MGTE, SB, 1, 3, 800, 250, 0.15},
    {15484, MGTE, K, 1, 1, 300, 0.036, 0.2},    {15484, MGTE, CP, 1, 2, 300, 0.0359, 0.05},
    {15484, MGTE, CP, 1, 4, 800, 0.0395, 0.05}, {15559, SNSE, SB, 0, 0, 300, -100, 0.2},
    {15559, SNSE, SB, 0, 0, 700, -215, 0.15},   {15559, SNSE, K, 0, 0, 300, 0.034, 0.2},
    {15559, SNSE, K, 0, 0, 750, 0.0135, 0.2},   {15560, CU, K, 0, 2, 300, 0.012, 0.25},
};

}  // namespace

TEST(ThermoelectricsP46_HandbookValues, ValuesAgree) { EXPECT_EQ(10, p46().expectAgreeing(CASES)); }

// The diffusivities are the conductivities over the density and specific
// heat of the same sample.
TEST(ThermoelectricsP46_HandbookValues, DiffusivitiesAreMadeOfTheirSample) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(46, 5);
  const Material& m = run.record(1);
  for (int o = 0; o < 6; ++o)
    for (double T : {293.0, 600.0, 930.16}) {
      const double k = ThermoelectricsTest::valueAt(ThermoelectricsTest::set(m, K, 1, o), K, T);
      const double cp = ThermoelectricsTest::valueAt(ThermoelectricsTest::set(m, CP, 1, o), CP, T);
      const double rho = ThermoelectricsTest::valueAt(ThermoelectricsTest::set(m, RHO, 1, o), RHO, 293.15);
      EXPECT_NEAR(k / (rho * cp * 4.184), ThermoelectricsTest::valueAt(ThermoelectricsTest::set(m, DIF, 1, o), DIF, T),
                  0.03 * k / (rho * cp * 4.184))
          << o << " " << T;
    }
}

TEST(ThermoelectricsP46_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p46().expectNonNegative({K, RES, COND, CP, DIF});
  // The MgTe samples follow the 1% sample's quoted conductivity, which
  // turns up above 760 K with the minority carriers; the Cu-doped samples'
  // turn up above 580 K as the minority carriers lower their resistivity
  // past its peak near 500 K.
  p46().expectTrend(K, -1, 1e-3, 740, {}, {15484});
  p46().expectTrend(K, -1, 1e-3, 773.16, {}, {15559});
  p46().expectTrend(K, -1, 1e-3, 580, {}, {15560});
  p46().expectTrend(CP, +1, 1e-3, 930.16);
  p46().expectTrend(RES, +1, 1e-3, 900, {}, {15484, 15559});
  p46().expectTrend(RES, +1, 1e-3, 490, {}, {15560});
}

TEST(ThermoelectricsP46_HandbookValues, SeebeckCoefficientsGrowInSize) {
  // The Cu-doped samples peak near 650 K.
  EXPECT_EQ(16, ThermoelectricsTest::expectSeebeckGrowsInSize(p46(), 640));
}

TEST(ThermoelectricsP46_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(17, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(46, 5), 2.0));
}
