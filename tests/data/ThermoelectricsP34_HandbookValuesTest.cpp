// zDefineThermoelectricsP34 against well-established values: n-type
// Mg2Si0.75Sn0.25 near -200 uV/K and 2.5 W/m-K at room temperature;
// Mg2Si0.3Sn0.7 of 3.1 g/cm^3 with E near 84 GPa; Li-doped p-type
// Mg2Si0.3Sn0.7 near +100 uV/K; Na-doped p-type Mg2Si0.25Sn0.75 near
// +200 uV/K with about 2.7 W/m-K.  Supplied curves positive, thermal
// conductivities falling to 480 K, resistivities 1 / (n e mu) of their
// carriers near room temperature, Seebeck coefficients growing in size to
// 370 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p34() { return ThermoelectricsTest::handbookFamily(34); }

const char* const ALSB = "CC(Mg2-xAlxSi0.75Sn0.25-ySby)CC";
const char* const MG2SI03 = "CC(Mg2Si0.3Sn0.7)CC (Bi & Li doped)";
const char* const NA = "CC(Mg2Si0.25Sn0.75)CC (Na doped)";

const Case CASES[] = {
    {15629, ALSB, SB, 1, 2, 300, -170, 0.2},      {15629, ALSB, K, 1, 2, 300, 0.026, 0.2},
    {15629, ALSB, SB, 2, 0, 800, -230, 0.15},     {15629, ALSB, RES, 2, 0, 300, 1.8e-5, 0.25},
    {14615, MG2SI03, RHO, 0, -1, 293, 3.1, 0.03}, {14615, MG2SI03, E, 1, 0, 300, 84, 0.1},
    {14615, MG2SI03, SB, 1, 0, 300, 100, 0.2},    {14615, MG2SI03, SB, 1, 1, 700, 180, 0.15},
    {15576, NA, SB, 0, 2, 300, 190, 0.2},         {15576, NA, K, 0, 2, 300, 0.027, 0.2},
    {15576, NA, K, 0, 1, 700, 0.025, 0.2},
};

}  // namespace

TEST(ThermoelectricsP34_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p34().expectAgreeing(CASES)); }

TEST(ThermoelectricsP34_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p34().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, E});
  p34().expectTrend(K, -1, 1e-3, 480);
  p34().expectTrend(E, -1, 1e-3, 620);
}

// The resistivities of the doped samples fall from liquid-nitrogen
// temperatures as the Al/Sb donors' electrons are freed, and rise there
// for the Na acceptors' holes as the phonons scatter them.
TEST(ThermoelectricsP34_HandbookValues, LowTemperatureResistivitiesByDopant) {
  int curves = 0;
  p34().forEachSuppliedCurve({RES}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    const double lo = d.getTemperature(0);
    if (lo > 100) return;
    ++curves;
    const double low = ThermoelectricsTest::valueAt(d, p, lo), room = ThermoelectricsTest::valueAt(d, p, 293);
    EXPECT_EQ(m.getUniqueID() == 15576, room > low) << m.getUniqueID() << " " << q << " " << o;
  });
  EXPECT_EQ(9, curves);
}

TEST(ThermoelectricsP34_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(10, ThermoelectricsTest::expectSeebeckGrowsInSize(p34(), 370));
}

TEST(ThermoelectricsP34_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(34, 3), 1.5));
}
