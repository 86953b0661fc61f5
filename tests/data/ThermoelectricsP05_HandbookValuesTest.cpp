// zDefineThermoelectricsP05 against well-established values: Ge-rich melts
// near liquid germanium's 5.60 g/cm^3 and 0.6 N/m at its melting point and
// below them with barium; the 31-atom clathrates at the Dulong-Petit heat
// capacity 3R per atom near room temperature; type-I Ba8Ga16Ge30-type
// clathrates with S about -50 uV/K and 1.3 to 1.5 W/m-K at room
// temperature; the reduced Ba-Nd-Ti-O bronzes near -200 uV/K at 1000 K;
// supplied curves positive where they must be and falling where the melts
// do; figures of merit below 1.2.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VISC = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& p05() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BA6 = "CC(Ba6Ge25)CC";
const char* const SB_CLATHRATE = "CC(Ba8Sb2Ga14Ge30)CC";
// 31 atoms at 3R = 5.96 cal/mol-K each
constexpr double DULONG_PETIT_31 = 31 * 3 * 1.98720;

const Case CASES[] = {
    {17392, "Ge - 5 Ba (at %)", RHO, 1, -1, 1211, 5.60, 0.03},
    {17392, "Ge - 5 Ba (at %)", ST, 1, -1, 1211, 0.60, 0.2},
    {17393, "Ge - 10 Ba (at %)", RHO, 1, -1, 1211, 5.60, 0.05},
    {17396, "CC(BaGe2)CC", RHO, 1, -1, 1211, 5.20, 0.1},
    {15645, BA6, CPM, 0, -1, 298.15, DULONG_PETIT_31, 0.05},
    {15646, "CC(Ba4Ge25Na2)CC", CPM, 0, -1, 298.15, DULONG_PETIT_31, 0.05},
    {15547, "CC(Ba6Nd8Ti18O54)CC", SB, 0, -1, 1000, -200, 0.1},
    {15482, "CC(Ba5.19Nd8.54Ti18O54)CC", SB, 0, -1, 1000, -200, 0.15},
    {15482, "CC(Ba5.19Nd8.54Ti18O54)CC", K, 0, -1, 300, 0.017, 0.2},
    {15525, SB_CLATHRATE, SB, 0, -1, 300, -50, 0.3},
    {15525, SB_CLATHRATE, K, 0, -1, 300, 0.014, 0.15},
    {15525, SB_CLATHRATE, RES, 1, 0, 300, 1.3e-5, 0.3},
    {15676, "CC(BaSi2)CC (La doped)", K, 0, 0, 300, 0.015, 0.2},
};

// Ba6Ge25's resistivity at 300 K is 1.7 times 1 / (n e mu) of the carriers
// its note states (1.55e22 /cm^3, 1.3 cm^2/V-s): kept as the source gives it.
const Case SOURCES_OWN = {15645, BA6, RES, 0, -1, 300, 3.10e-6, 0.3, Q, -1, "quoted resistivity above its carriers'"};

}  // namespace

TEST(ThermoelectricsP05_HandbookValues, ValuesAgree) { EXPECT_EQ(13, p05().expectAgreeing(CASES)); }

TEST(ThermoelectricsP05_HandbookValues, TheSourcesOwnDeviation) { p05().expectSourcesOwn(SOURCES_OWN); }

TEST(ThermoelectricsP05_HandbookValues, SuppliedCurvesArePositiveAndTheMeltsFall) {
  p05().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, ST, VISC, CPM, CP});
  for (int p : {RHO, ST, VISC}) p05().expectTrend(p, -1, 1e-6, 2000);
}

TEST(ThermoelectricsP05_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(5, 5, 25, 16);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.2));
}
