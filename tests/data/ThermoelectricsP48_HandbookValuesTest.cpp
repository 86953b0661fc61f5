// zDefineThermoelectricsP48 against well-established values: antimony
// telluride's density of 6.50 g/cm^3 and heat capacity of about 127 J/mol-K
// (30.4 cal/mol-K) near room temperature, rising to about 150 J/mol-K near
// 800 K, and Bridgman-grown crystals at 80 to 90 uV/K; the p-type bismuth
// antimony telluride of this composition at about 200 uV/K, 1e-5 ohm-m and
// 1.3 to 1.5 W/m-K at room temperature; Sr2IrO4's heat capacity near 150
// J/mol-K at room temperature, below the 7 x 3R of Dulong-Petit.  Supplied
// curves positive with their trends, figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using TE::CPM;
using TE::SEEBECK;

const HandbookCheck::Family& p48() { return TE::handbookFamily(48); }

// Antimony telluride and its mixture with bismuth telluride.
const char *const SB2TE3 = "CC(Sb2Te3)CC", *const MIXED = "74 CC(Sb2Te3)CC - 26 CC(Bi2Te3)CC (mol %)";

const Case CASES[] = {
    {15566, SB2TE3, RHO, 0, -1, 293, 6.50, 0.01},        {15566, SB2TE3, CPM, 0, -1, 298, 30.4, 0.03},
    {15566, SB2TE3, CPM, 0, -1, 800, 35.8, 0.06},        {15566, SB2TE3, SEEBECK, 1, 0, 300, 85, 0.15},
    {15566, SB2TE3, SEEBECK, 1, 1, 300, 85, 0.15},       {17369, MIXED, SEEBECK, 0, -1, 293, 200, 0.1},
    {17369, MIXED, RES, 0, -1, 293, 1.0e-5, 0.2},        {17369, MIXED, K, 0, -1, 300, 0.014, 0.15},
    {15607, "CC(Sr2IrO4)CC", CPM, 0, -1, 293, 36, 0.08},
};

}  // namespace

TEST(ThermoelectricsP48_HandbookValues, ValuesAgree) { EXPECT_EQ(9, p48().expectAgreeing(CASES)); }

TEST(ThermoelectricsP48_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p48().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, CPM, DIF, RHO});
  // Heat capacities rise; the iridates and the semiconducting clathrate
  // conduct by activated carriers, the metallic samples' resistivities rise.
  p48().expectTrend(CPM, +1, 1e-3, 1000);
  p48().expectTrend(RES, -1, 1e-3, 1000, {}, {15583, 15607, 15611, 15610, 15609, 15608});
  p48().expectTrend(RES, +1, 1e-3, 1000, {}, {14622, 17369, 15582, 17234});
  // The Heuslers' resistivities peak and fall as carriers cross the gap,
  // their conductivities and the mixture's fall.
  p48().expectTrend(K, -1, 1e-3, 1000, {}, {17369, 18964, 18965, 18966, 18967, 18968});
  p48().expectTrend(RES, +1, 1e-3, 300, {}, {18964, 18965, 18966, 18967, 18968});
}

// The Sb2Te3 samples but the as-deposited film, the clathrates and the
// iridates grow in size with temperature; the double perovskite's change
// sign, the Heuslers' peak near 650 K.
TEST(ThermoelectricsP48_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(15, TE::expectSeebeckGrowsInSize(p48(), 1000, [](const std::string& note) {
              return note.find("as-deposited") != std::string::npos || note.find("antisite") != std::string::npos ||
                     note.find("arc melted") != std::string::npos;
            }));
}

TEST(ThermoelectricsP48_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(8, TE::expectPlausibleFigureOfMerit(TE::classRun(48, 21), 1.0));
}
