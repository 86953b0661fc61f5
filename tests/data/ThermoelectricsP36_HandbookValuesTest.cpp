// zDefineThermoelectricsP36 against well-established values: n-type
// Bi-doped Mg2(Si,Sn) near -90 uV/K, 6e-6 ohm-m and 2.9 W/m-K at room
// temperature, -200 uV/K near 800 K; the Mn-Cr-Si-Al compound near
// 3 W/m-K; p-type higher manganese silicide near +120 uV/K, 1.5e-5 ohm-m
// and 2.5 W/m-K at room temperature, +220 uV/K near 800 K, 5.19 g/cm^3,
// 10e-6 /K and 0.136 cal/g-K (0.57 J/g-K).  Supplied curves positive,
// thermal conductivities and density falling, resistivities, expansion and
// heat capacities rising, resistivities 1 / (n e mu) of their stated
// carriers at room temperature, Seebeck coefficients of one carrier type
// growing in size to 480 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p36() { return ThermoelectricsTest::handbookFamily(36); }

const char* const MG2SISNGE = "CC(Mg2Si0.55Sn0.4Ge0.05)CC (Bi doped)";
const char* const MNCRSIAL = "CC(Mn2.7Cr0.3Si4Al2-xInx)CC";
const char* const MNSI172 = "CC(MnSi1.72)CC (Cr doped)";
const char* const MNSI173 = "CC(MnSi1.73)CC";
const char* const MNSI175 = "CC(MnSi1.75)CC (Cr doped)";
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const Material& record(int i) { return ThermoelectricsTest::classRun(36, 10).record(i); }

const Case CASES[] = {
    {18925, MG2SISNGE, SB, 1, 0, 300, -90, 0.2},    {18925, MG2SISNGE, K, 0, 0, 300, 0.029, 0.2},
    {18925, MG2SISNGE, RES, 2, 0, 300, 6e-6, 0.3},  {18925, MG2SISNGE, SB, 3, 0, 800, -190, 0.15},
    {18925, MG2SISNGE, K, 2, 0, 800, 0.024, 0.2},   {18925, MG2SISNGE, RHO, 0, 0, 293, 2.6, 0.03},
    {15487, MNCRSIAL, K, 0, -1, 300, 0.03, 0.3},    {15487, MNCRSIAL, K, 1, 3, 800, 0.024, 0.3},
    {1368, MNSI173, SB, 3, -1, 300, 120, 0.2},      {1368, MNSI173, K, 3, -1, 300, 0.025, 0.25},
    {1368, MNSI173, RES, 3, -1, 300, 1.5e-5, 0.35}, {1368, MNSI173, SB, 2, -1, 800, 215, 0.15},
    {1368, MNSI173, K, 2, -1, 800, 0.021, 0.3},     {1368, MNSI173, RHO, 0, -1, 293, 5.19, 0.02},
    {1368, MNSI173, CTE, 0, 0, 600, 10e-6, 0.2},    {1368, MNSI173, CP, 0, -1, 300, 0.136, 0.05},
    {15635, MNSI172, SB, 1, 0, 300, 100, 0.25},     {15637, MNSI175, K, 0, -1, 800, 0.0225, 0.25},
};

}  // namespace

TEST(ThermoelectricsP36_HandbookValues, ValuesAgree) { EXPECT_EQ(18, p36().expectAgreeing(CASES)); }

// MnSi1.73's milled sample and the average of its four sources, which the
// milled sample alone carries above 933 K, pass a minimum near 680 K as
// both carriers conduct: they are checked to 640 K.
TEST(ThermoelectricsP36_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p36().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, CP, CPM});
  p36().expectTrend(K, -1, 1e-3, 900, {}, {18925, 15487, 15635, 15638, 15636, 15637});
  p36().expectTrend(K, -1, 1e-3, 640, {}, {1368});
  p36().expectTrend(RES, +1, 1e-3, 980);
  p36().expectTrend(RHO, -1, 1e-3, 1400);
  for (int p : {DLL, CPM, CP}) p36().expectTrend(p, +1, 1e-3, 1400);
}

// MnSi1.73's milled samples at 293 K; its arc melted sample's quoted
// resistivity at 348 K, where its carriers were measured.
TEST(ThermoelectricsP36_HandbookValues, ResistivitiesOfTheStatedCarriers) {
  EXPECT_EQ(4, ThermoelectricsTest::expectStatedCarrierResistivities(record(3), 0.05));
  EXPECT_EQ(3, ThermoelectricsTest::expectStatedCarrierResistivities(record(6), 0.05));
  const BlockOfData& arc = ThermoelectricsTest::set(record(6), RES, 0, 0);
  double rho = 0;
  ASSERT_TRUE(ThermoelectricsTest::statedCarrierResistivity(ThermoelectricsTest::str(arc.getNote()), rho));
  EXPECT_NEAR(rho, ThermoelectricsTest::valueAt(arc, RES, 348), 0.01 * rho);
}

// Up to 800 K for the Bi-doped samples and the higher manganese silicides;
// to 480 K for the Mn-Cr-Si-Al compound's n-type samples, whose holes
// cancel them above 520 K; its samples with both carriers cross zero.
TEST(ThermoelectricsP36_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const auto manganese = [](const std::string& note) { return note.find("arc melted") != std::string::npos; };
  EXPECT_EQ(16, ThermoelectricsTest::expectSeebeckGrowsInSize(p36(), 800, manganese));
  EXPECT_EQ(21, ThermoelectricsTest::expectSeebeckGrowsInSize(p36(), 480, [](const std::string& note) {
              return note.find("n-type and p-type") != std::string::npos;
            }));
}

TEST(ThermoelectricsP36_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(25, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(36, 10), 1.5));
}
