// zDefineThermoelectricsP51 against well-established values of its
// compounds: the p-type thallium tellurides with glass-like lattices near
// 0.4 to 0.5 W/m-K, Tl9BiTe6 about +110 uV/K at room temperature and +190
// near 500 K, where its figure of merit reaches about 1.2, TlBiTe2 near
// 1.7 W/m-K and +65 uV/K, TlSbTe2 near +80 uV/K rising to +185 at 700 K;
// Tl-doped PbTe near 2 W/m-K at room temperature falling to about
// 1.2 W/m-K at 600 K; the intermediate-valence YbAl3 near -70 uV/K and
// 45 uohm-cm at room temperature, its size falling above.  Supplied curves
// positive, the semiconductors' thermal conductivities falling and their
// resistivities rising, the metals' conductivities no lower than their
// Wiedemann-Franz part, figures of merit below 1.5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p51() { return TE::handbookFamily(51); }
const TE::Thermoelectrics& run() { return TE::classRun(51, 25); }

const char* const TLBITE2 = "CC(TlBiTe2)CC";
const char* const TL9BITE6 = "CC(Tl9BiTe6)CC";
const char* const TLSBTE2 = "CC(TlSbTe2)CC";
const char* const SERIES = "CC((TlSbTe2)x(Tl0.02Pb0.98Te)1-x)CC";
const char* const YBAL3 = "CC(YbAl3)CC";

const Case CASES[] = {
    {15655, TLBITE2, SB, 0, -1, 300, 65, 0.2},      {15655, TLBITE2, K, 0, -1, 300, 0.017, 0.2},
    {15656, TL9BITE6, SB, 0, -1, 300, 115, 0.15},   {15656, TL9BITE6, SB, 0, -1, 500, 190, 0.1},
    {15656, TL9BITE6, K, 0, -1, 300, 0.0044, 0.15}, {15656, TL9BITE6, K, 0, -1, 500, 0.0039, 0.15},
    {15656, TL9BITE6, RES, 0, -1, 500, 4e-5, 0.25}, {15657, TLSBTE2, SB, 0, -1, 300, 85, 0.15},
    {15657, TLSBTE2, SB, 0, -1, 700, 183, 0.1},     {15657, TLSBTE2, K, 0, -1, 300, 0.006, 0.2},
    {15675, SERIES, K, 0, 0, 300, 0.02, 0.15},      {15675, SERIES, K, 0, 0, 600, 0.0123, 0.15},
    {15429, YBAL3, SB, 0, -1, 300, -70, 0.15},      {15429, YBAL3, SB, 0, -1, 500, -54, 0.15},
    {15429, YBAL3, RES, 0, -1, 300, 4.5e-7, 0.3},   {15429, YBAL3, K, 0, -1, 300, 0.18, 0.25},
};

// The thallium tellurides' supplied curves but Tl9BiTe6's, whose
// conductivity turns up above 630 K, Tl8GeTe5's, which turn where both
// carriers conduct, and Tl9SbTe6's, which join its source's rising middle
// segment; V17Ge31 and the aluminides are metals.
const std::vector<long> SEMICONDUCTORS = {15623, 15530, 15659, 15666, 15672, 15667, 15670, 15657, 15675, 15669};
const std::vector<long> METALS = {15534, 15429, 15430, 15431, 15432};

}  // namespace

TEST(ThermoelectricsP51_HandbookValues, ValuesAgree) { EXPECT_EQ(16, p51().expectAgreeing(CASES)); }

TEST(ThermoelectricsP51_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p51().expectNonNegative({K, RES, COND});
  p51().expectTrend(K, -1, 1e-3, 630, {}, {15656});
  p51().expectTrend(RES, +1, 1e-3, 663, {}, {15656});
  p51().expectTrend(K, -1, 1e-3, 1100, {}, SEMICONDUCTORS);
  p51().expectTrend(K, +1, 1e-3, 1100, {}, METALS);
  p51().expectTrend(RES, +1, 1e-3, 1100, {}, SEMICONDUCTORS);
  p51().expectTrend(RES, +1, 1e-3, 1100, {}, METALS);
  // Tl8GeTe5's resistivity rises to about 560 K and falls beyond.
  p51().expectTrend(RES, +1, 1e-3, 540, {}, {15671});
}

// To 590 K, where Tl9BiTe6's passes its largest size, both carriers
// conducting; the aluminides' size falls from their peak below room
// temperature.
TEST(ThermoelectricsP51_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const std::string aluminides = TE::str(TE::set(run().record(21), SB, 0).getNote());
  EXPECT_EQ(12, TE::expectSeebeckGrowsInSize(p51(), 590, [&](const std::string& note) { return note == aluminides; }));
  for (int i = 21; i < 25; ++i) TE::expectRunsOneWay(TE::set(run().record(i), SB, 0), SB, +1, 550);
}

// A metal's thermal conductivity holds at least the Wiedemann-Franz part
// L0 T / rho of its resistivity and a lattice part of no more than 5 W/m-K.
TEST(ThermoelectricsP51_HandbookValues, MetalsFollowTheWiedemannFranzLaw) {
  for (int i : {4, 16, 21, 22, 23, 24}) {
    const Material& m = run().record(i);
    const BlockOfData &k = TE::set(m, K, 0), &rho = TE::set(m, RES, 0);
    for (double T : {300.0, k.getTemperature(k.getNumOfEqu())}) {
      const double electronic = 2.44e-8 * T / TE::valueAt(rho, RES, T) / 100, total = TE::valueAt(k, K, T);
      EXPECT_GT(total, electronic) << i << " " << T;
      EXPECT_LT(total, electronic + 0.05) << i << " " << T;
    }
  }
}

// Tl9BiTe6 reaches about 1.2 near 500 K, TlSbTe2 about 0.9 near 700 K.
TEST(ThermoelectricsP51_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(20, TE::expectPlausibleFigureOfMerit(run(), 1.5));
  const TE::Sample tl9 = TE::samplesOf(run().record(2)).at(0), tlsb = TE::samplesOf(run().record(11)).at(0);
  EXPECT_NEAR(1.2, TE::figureOfMerit(*tl9.seebeck, *tl9.resistivity, *tl9.conductivity, 500), 0.15);
  EXPECT_NEAR(0.9, TE::figureOfMerit(*tlsb.seebeck, *tlsb.resistivity, *tlsb.conductivity, 700), 0.15);
}
