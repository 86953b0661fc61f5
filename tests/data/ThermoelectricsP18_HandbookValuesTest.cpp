// zDefineThermoelectricsP18 against well-established values: CaZn2Sb2-type
// Zintl antimonides +110 to +130 uV/K and 1.5 to 4 W/m-K near room
// temperature; CdO n-type, tens of uV/K at 1e20 /cm^3; CeCu6's Kondo peak
// near +40 uV/K at 60 K; Ce-filled skutterudites 3 to 4 W/m-K (Fe/Co) and
// +90 to +130 uV/K at 1e21 holes (Fe/Ni).  Supplied curves positive,
// figures of merit below 1.3.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p18() { return ThermoelectricsTest::handbookFamily(18); }

const char* const CZS = "CC(CaZn2Sb2)CC";
const char* const EZS = "CC(EuZn2Sb2)CC";
const char* const CDO = "CdO (Co doped)";
const char* const CECU = "CC(Ce(Cu1-xAux)6)CC";
const char* const CFCS = "CC(Ce0.06Fe0.49Co3.51Sb12)CC";
const char* const CFNS = "CC(Ce0.8Fe3.75Ni0.25Sb12)CC";
const char* const CFS = "CC(CeFe4Sb12 (Te doped))CC";

const Case CASES[] = {
    {15507, CZS, SB, 0, 0, 293, 120, 0.1},   {15507, CZS, K, 0, 0, 293, 0.04, 0.15},
    {15194, EZS, SB, 0, 0, 293, 125, 0.1},   {15194, EZS, K, 0, 0, 293, 0.025, 0.2},
    {15553, CDO, SB, 1, 3, 293, -30, 0.2},   {15651, CECU, SB, 0, 0, 62, 40, 0.1},
    {1629, CFCS, K, 0, 0, 293, 0.04, 0.1},   {1629, CFCS, SB, 0, 0, 500, 260, 0.15},
    {15508, CFNS, SB, 0, -1, 293, 90, 0.15}, {15505, CFS, SB, 0, -1, 600, 130, 0.15},
    {15505, CFS, K, 0, -1, 293, 0.03, 0.15},
};

}  // namespace

TEST(ThermoelectricsP18_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p18().expectAgreeing(CASES)); }

TEST(ThermoelectricsP18_HandbookValues, SuppliedCurvesArePositive) {
  p18().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p18().expectTrend(RES, +1, 1e-3, 500, {1629, 1630, 1631, 1632});
}

TEST(ThermoelectricsP18_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(18, 18, 25, 25);
  EXPECT_EQ(19, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
