// zDefineThermoelectricsP54 against well-established values of p-type
// beta-Zn4Sb3: its density of 6.36 g/cm^3, a Seebeck coefficient near
// +150 uV/K at room temperature rising to about +185 uV/K at 600 K, a
// resistivity of 2 to 3 mohm-cm and a glass-like thermal conductivity of
// 0.9 W/m-K.  Supplied curves positive, the doped samples' conductivities
// falling and resistivities rising, the organic pellets' resistivities
// falling, Seebeck coefficients of one carrier type growing in size up to
// where the HIPed samples' and the averages' level off, figures of merit
// below 1.5.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p54() { return TE::handbookFamily(54); }

const char* const ZN4SB3 = "CC(Zn4Sb3)CC (CC(Zn13Sb10)CC)";
const char* const DOPED = "CC(Zn4Sb3)CC (CC(Zn13Sb10)CC) (Na & Mg doped)";

const Case CASES[] = {
    {15627, ZN4SB3, RHO, 0, -1, 293, 6.36, 0.01},      {15627, ZN4SB3, TE::SEEBECK, 0, 0, 300, 150, 0.1},
    {15627, ZN4SB3, TE::SEEBECK, 0, 0, 600, 185, 0.1}, {15627, ZN4SB3, RES, 0, 0, 300, 2.7e-5, 0.2},
    {15627, ZN4SB3, K, 0, 0, 300, 0.009, 0.15},        {14625, DOPED, K, 0, 0, 300, 0.009, 0.15},
    {14625, DOPED, K, 0, 0, 600, 0.0086, 0.15},
};

}  // namespace

TEST(ThermoelectricsP54_HandbookValues, ValuesAgree) { EXPECT_EQ(7, p54().expectAgreeing(CASES)); }

// The composites' thermal conductivities follow the plain compound's,
// which the bipolar part turns up above 500 K.
TEST(ThermoelectricsP54_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p54().expectNonNegative({K, RES, TE::COND});
  p54().expectTrend(K, -1, 1e-3, 700, {15628});
  p54().expectTrend(RES, +1, 1e-3, 700, {}, {14625});
  p54().expectTrend(RES, -1, 1e-3, 700, {}, {15522, 15523});
}

// To 590 K; the HIPed samples' pass their largest near 500 K, and the
// organics carry both types.
TEST(ThermoelectricsP54_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(5 + 3 + 3, TE::expectSeebeckGrowsInSize(p54(), 590, [](const std::string& note) {
              return note.find("HIPed at") != std::string::npos || note.find("n-type and p-type") != std::string::npos;
            }));
}

TEST(ThermoelectricsP54_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(2 + 4, TE::expectPlausibleFigureOfMerit(TE::classRun(54, 7), 1.5));
}
