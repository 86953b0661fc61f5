// zDefineThermoelectricsP49 against well-established values: titanium
// disulfide's density of 3.22 g/cm^3 and heat capacity of about 68 J/mol-K
// (16.2 cal/mol-K) near room temperature; HfNiSn and ZrNiSn conducting heat
// at about 6.7 and 8 W/m-K near room temperature, and ZrNiSn's specific heat
// near Dulong-Petit (0.28 J/g-K) at room temperature and about 0.31 J/g-K
// near 1000 K.  Supplied curves positive, figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using TE::CPM;

const HandbookCheck::Family& p49() { return TE::handbookFamily(49); }

const Case CASES[] = {
    {14590, "CC(TiS2)CC", RHO, 0, -1, 293.15, 3.22, 0.01}, {14590, "CC(TiS2)CC", CPM, 0, -1, 298, 16.2, 0.03},
    {1363, "HfNiSn", K, 0, -1, 300, 0.067, 0.2},           {1364, "ZrNiSn", K, 0, -1, 300, 0.08, 0.25},
    {1364, "ZrNiSn", CP, 0, -1, 300, 0.0665, 0.08},        {1364, "ZrNiSn", CP, 0, -1, 1000, 0.074, 0.08},
};

}  // namespace

TEST(ThermoelectricsP49_HandbookValues, ValuesAgree) { EXPECT_EQ(6, p49().expectAgreeing(CASES)); }

TEST(ThermoelectricsP49_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p49().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DIF});
  // Heat capacities rise; the half-Heuslers' lattice conductivities and the
  // disulfides' fall, the borides' electronic part rises.
  p49().expectTrend(CP, +1, 1e-3, 1100, {},
                    {15438, 15435, 15440, 15437, 15436, 15439, 1363, 1364, 14633, 14634, 14635});
  p49().expectTrend(K, -1, 1e-3, 1100, {}, {14590, 14591, 14592, 14593, 1363, 1364, 14633, 14634, 14635, 15624});
  p49().expectTrend(K, +1, 1e-3, 1100, {}, {15434, 15438, 15435, 15440, 15437, 15436, 15439});
  p49().expectTrend(RES, +1, 1e-3, 1100, {}, {14591, 14592, 14593, 15434, 15438, 15435, 15437, 15436, 15439, 15624});
  p49().expectTrend(RES, -1, 1e-3, 1100, {}, {1363});
}

TEST(ThermoelectricsP49_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(7 + 2 + 3 + 5, TE::expectPlausibleFigureOfMerit(TE::classRun(49, 20), 1.0));
}
