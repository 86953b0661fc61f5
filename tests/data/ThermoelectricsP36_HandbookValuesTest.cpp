// zDefineThermoelectricsP36 as far as it has come, against well-established
// values: n-type Bi-doped Mg2(Si,Sn) near -90 uV/K, 6e-6 ohm-m and
// 2.9 W/m-K at room temperature, -200 uV/K near 800 K; the Mn-Cr-Si-Al
// compound near 3 W/m-K.  Supplied curves positive, thermal conductivities
// falling and resistivities rising, the In-substituted compound's
// 1 / (n e mu) of its stated carriers at room temperature, Seebeck
// coefficients of one carrier type growing in size to 480 K, figures of
// merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p36() { return ThermoelectricsTest::handbookFamily(36); }

const char* const MG2SISNGE = "CC(Mg2Si0.55Sn0.4Ge0.05)CC (Bi doped)";
const char* const MNCRSIAL = "CC(Mn2.7Cr0.3Si4Al2-xInx)CC";

const Case CASES[] = {
    {18925, MG2SISNGE, SB, 1, 0, 300, -90, 0.2},   {18925, MG2SISNGE, K, 0, 0, 300, 0.029, 0.2},
    {18925, MG2SISNGE, RES, 2, 0, 300, 6e-6, 0.3}, {18925, MG2SISNGE, SB, 3, 0, 800, -190, 0.15},
    {18925, MG2SISNGE, K, 2, 0, 800, 0.024, 0.2},  {18925, MG2SISNGE, RHO, 0, 0, 293, 2.6, 0.03},
    {15487, MNCRSIAL, K, 0, -1, 300, 0.03, 0.3},   {15487, MNCRSIAL, K, 1, 3, 800, 0.024, 0.3},
};

}  // namespace

TEST(ThermoelectricsP36_HandbookValues, ValuesAgree) { EXPECT_EQ(8, p36().expectAgreeing(CASES)); }

TEST(ThermoelectricsP36_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p36().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p36().expectTrend(K, -1, 1e-3, 900);
  p36().expectTrend(RES, +1, 1e-3, 860);
}

TEST(ThermoelectricsP36_HandbookValues, ResistivitiesOfTheStatedCarriers) {
  EXPECT_EQ(
      4, ThermoelectricsTest::expectStatedCarrierResistivities(ThermoelectricsTest::classRun(36, 4).record(3), 0.05));
}

// Up to 800 K for the Bi-doped samples; to 480 K for the Mn-Cr-Si-Al
// compound's n-type samples, whose holes cancel them above 520 K; its
// samples with both carriers cross zero.
TEST(ThermoelectricsP36_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const auto manganese = [](const std::string& note) { return note.find("arc melted") != std::string::npos; };
  EXPECT_EQ(3, ThermoelectricsTest::expectSeebeckGrowsInSize(p36(), 800, manganese));
  EXPECT_EQ(8, ThermoelectricsTest::expectSeebeckGrowsInSize(p36(), 480, [](const std::string& note) {
              return note.find("n-type and p-type") != std::string::npos;
            }));
}

TEST(ThermoelectricsP36_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(13, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(36, 4), 1.5));
}
