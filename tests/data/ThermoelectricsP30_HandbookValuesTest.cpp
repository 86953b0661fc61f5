// zDefineThermoelectricsP30 against well-established values: GeTe 6.14
// g/cm^3 with a specific heat of 0.22 J/g-K at room temperature, p-type
// with +30 to +40 uV/K and about 1.5 uohm-m at room temperature, +150
// uV/K and about 5 uohm-m near 700 K; TAGS-85 about +100 uV/K with 1.5
// W/m-K at room temperature.  Supplied curves positive, the Seebeck
// coefficients rising with temperature, the resistivities of the
// degenerate samples rising and of the lightly doped one falling, the In
// and Sb2Te3 series' thermal conductivities falling, figures of merit
// below 2.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p30() { return ThermoelectricsTest::handbookFamily(30); }

const char* const GETE = "GeTe";
const char* const MGSB = "CC(Ge0.95-xMg0.05SbxTe)CC";
const char* const PB5 = "CC(Ge0.95Pb0.05Te)CC";
const char* const INX = "CC(Ge1-xTeInx)CC";
const char* const SB2TE3 = "CC((GeTe)1-x(Sb2Te3)x)CC";
const char* const TAGS = "CC((GeTe)85(AgSbTe2)15)CC";

const Case CASES[] = {
    {15416, GETE, RHO, 0, -1, 293, 6.14, 0.01}, {15416, GETE, CP, 0, -1, 298, 0.052, 0.05},
    {15416, GETE, SB, 0, 1, 300, 35, 0.3},      {15416, GETE, SB, 0, 3, 700, 155, 0.25},
    {15416, GETE, RES, 0, 0, 300, 1.5e-6, 0.5}, {15416, GETE, RES, 0, 3, 700, 5e-6, 0.5},
    {16196, MGSB, RES, 0, 0, 293, 2e-6, 0.5},   {15615, PB5, SB, 0, 0, 300, 45, 0.3},
    {15469, INX, SB, 1, -1, 500, 120, 0.3},     {15470, SB2TE3, SB, 2, 0, 700, 185, 0.25},
    {15474, TAGS, SB, 1, 0, 300, 100, 0.4},     {15474, TAGS, K, 1, 0, 300, 0.015, 0.3},
};

const long MGSB_ID = 16196, GETE_ID = 15416, INX_ID = 15469, TAGS_ID = 15474;

}  // namespace

TEST(ThermoelectricsP30_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p30().expectAgreeing(CASES)); }

TEST(ThermoelectricsP30_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p30().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
  // p-type and degenerate: the Seebeck coefficients and most resistivities
  // rise up to the transition; the layered compound's resistivity peaks at
  // it (below 650 K here).
  p30().expectTrend(SB, +1, 1e-3, 600);
  p30().expectTrend(RES, +1, 1e-3, 650, {MGSB_ID});
  // The sintering study's GeTe conductivity (GeTe's and the In series'
  // x = 0) follows its diffusivity, TAGS-85's rises to its phonon peak
  // below 200 K, the Mg/Sb samples' turn up with their carriers (the last
  // two records checked below).
  p30().expectTrend(K, -1, 1e-3, 520, {GETE_ID, MGSB_ID, INX_ID, TAGS_ID});
}

// The Mg/Sb and In samples: the resistivity rises with temperature but for
// the Mg/Sb x = 0.1 sample, whose few carriers make it semiconducting; the
// thermal conductivity falls to 570 K but for the In series' x = 0, the
// sintering study's GeTe (above).
TEST(ThermoelectricsP30_HandbookValues, MgSbAndInSamplesTrends) {
  int curves = 0;
  p30().forEachSuppliedCurve({RES, K}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    const bool mgsb = m.getUniqueID() == MGSB_ID, in = m.getUniqueID() == INX_ID;
    if (!(mgsb || (in && !(p == K && q == 0)))) return;
    ++curves;
    const double direction = p == K || (mgsb && q == 3) ? -1 : 1;
    for (double T = 303; T <= 570; T += 10) {
      EXPECT_GT(direction * (ThermoelectricsTest::valueAt(d, p, T) - ThermoelectricsTest::valueAt(d, p, T - 10)), 0)
          << m.getUniqueID() << " " << p << " " << q << " " << o << " " << T;
    }
  });
  EXPECT_EQ(8 + 7, curves);
}

TEST(ThermoelectricsP30_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(30, 30, 25, 10);
  EXPECT_EQ(17, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 2.0));
}
