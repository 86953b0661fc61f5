// zDefineThermoelectricsP19 against well-established values: CeRu4Sn6 a
// Kondo semiconductor of a few tens of uV/K and 0.4 to 0.8 mohm-cm near
// room temperature; undoped CoSb3 +150 to +250 uV/K, 7 to 10 W/m-K and an
// x-ray density of 7.64 g/cm^3; filled skutterudites 2 to 4.5 W/m-K, p-type
// Ce/Yb-filled Fe/Co ones +80 to +130 uV/K and Ba-filled CoSb3 -90 to -150
// uV/K at room temperature.  Supplied curves positive, figures of merit
// below 1.3.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p19() { return ThermoelectricsTest::handbookFamily(19); }

const char* const CRS = "CC(CeRu4Sn6)CC";
const char* const CYS = "CC(Ce1-xYbxFe4-yCoySb12)CC";
const char* const CS = "CC(CoSb3)CC";
const char* const CSP = "CC(CoSb3)CC + PbTe composites";
const char* const CBA = "CC(Co4Sb12)CC (Ba filled)";

const Case CASES[] = {
    {15643, CRS, SB, 0, 1, 100, 35, 0.3},     {15643, CRS, RES, 0, 1, 300, 5e-6, 0.4},
    {15643, CRS, SB, 1, -1, 100, 35, 0.3},    {15514, CYS, SB, 3, 0, 293, 95, 0.15},
    {15514, CYS, K, 0, 0, 293, 0.028, 0.25},  {15514, CYS, SB, 5, 0, 823, 190, 0.2},
    {1620, CS, K, 0, 0, 293, 0.075, 0.25},    {1620, CS, K, 2, 0, 293, 0.085, 0.2},
    {1620, CS, SB, 1, 0, 293, 190, 0.3},      {1620, CS, SB, 3, 0, 293, 190, 0.3},
    {1620, CS, RHO, 0, -1, 293, 7.64, 0.01},  {1620, CS, DefinePropNames::MTE, 0, -1, 600, 9.7e-6, 0.15},
    {1620, CS, RES, 1, 0, 293, 5e-5, 0.5},    {15421, CSP, SB, 0, 2, 293, -170, 0.3},
    {15421, CSP, K, 0, 3, 293, 0.06, 0.25},   {15613, CBA, SB, 1, 0, 293, -140, 0.2},
    {15613, CBA, SB, 1, 4, 293, -90, 0.2},    {15613, CBA, K, 1, 2, 293, 0.035, 0.25},
    {15613, CBA, RHO, 1, 2, 293, 7.68, 0.01},
};

}  // namespace

TEST(ThermoelectricsP19_HandbookValues, ValuesAgree) { EXPECT_EQ(19, p19().expectAgreeing(CASES)); }

TEST(ThermoelectricsP19_HandbookValues, SuppliedCurvesArePositive) {
  p19().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO});
  p19().expectTrend(K, -1, 1e-3, 850, {15514});
  // CeRu4Sn6's and CoSb3's resistivities fall with temperature; the PbTe and
  // Ba studies' undoped samples are the spark plasma sintered CoSb3's.
  p19().expectTrend(RES, +1, 1e-3, 850, {15643, 1620, 15421, 15613});
  p19().expectTrend(RES, -1, 1e-3, 850, {15514, 15421, 15613});
}

TEST(ThermoelectricsP19_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(19, 19, 25, 8);
  EXPECT_EQ(20, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
