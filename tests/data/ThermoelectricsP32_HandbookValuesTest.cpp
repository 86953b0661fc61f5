// zDefineThermoelectricsP32 against well-established values: MgAgSb near
// 0.7 W/m-K and 1.8e-5 ohm-m at room temperature; n-type Mg3(Bi,Sb)2 near
// -190 uV/K with about 1 W/m-K; Mg3Sb2 with 1.3 W/m-K at room temperature
// and 0.9 at 600 K and the Dulong-Petit specific heat of its five atoms;
// Te-doped Mg3Sb2 near -230 uV/K with 1.2 W/m-K; Mg2Sn of 3.59 g/cm^3, its
// Dulong-Petit specific heat, about 5 W/m-K and 0.03 cm^2/s when sintered,
// E 80, G 33 and B 44 GPa.  Supplied curves positive, thermal
// conductivities falling but MgAgSb's, resistivities rising to 440 K but
// the grain-boundary limited Mg3Sb2's, Seebeck coefficients growing in size
// to 480 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;

const HandbookCheck::Family& p32() { return ThermoelectricsTest::handbookFamily(32); }

const char* const MGAGSB = "MgAgSb";
const char* const MG3BISB2 = "CC(Mg3(Bi,Sb)2)CC";
const char* const MG3SB2 = "CC(Mg3Sb2)CC (Nb doped)";
const char* const COMPOSITES = "CC(Mg3.2Sb1.99Te0.01)CC + CC(ZrO2)CC composites";
const char* const MG2SN = "CC(Mg2Sn)CC (various dopants)";

const Case CASES[] = {
    {16093, MGAGSB, K, 0, -1, 300, 0.007, 0.15},    {16093, MGAGSB, RES, 0, -1, 300, 1.8e-5, 0.2},
    {16094, MG3BISB2, SB, 0, -1, 300, -190, 0.2},   {16094, MG3BISB2, K, 0, -1, 300, 0.010, 0.25},
    {15726, MG3SB2, K, 0, -1, 300, 0.013, 0.25},    {15726, MG3SB2, K, 0, -1, 600, 0.009, 0.25},
    {15726, MG3SB2, CP, 0, -1, 300, 0.094, 0.05},   {16088, COMPOSITES, SB, 0, 0, 300, -230, 0.2},
    {16088, COMPOSITES, K, 0, 0, 300, 0.012, 0.25}, {1598, MG2SN, RHO, 0, -1, 293, 3.59, 0.01},
    {1598, MG2SN, CP, 0, -1, 300, 0.107, 0.05},     {1598, MG2SN, CP, 0, -1, 600, 0.11, 0.05},
    {1598, MG2SN, K, 0, 0, 300, 0.05, 0.3},         {1598, MG2SN, TD, 0, -1, 300, 0.03, 0.3},
    {1598, MG2SN, E, 0, 0, 300, 80, 0.08},          {1598, MG2SN, G, 0, 0, 300, 33, 0.1},
    {1598, MG2SN, B, 0, 0, 300, 44, 0.1},
};

}  // namespace

TEST(ThermoelectricsP32_HandbookValues, ValuesAgree) { EXPECT_EQ(17, p32().expectAgreeing(CASES)); }

TEST(ThermoelectricsP32_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p32().expectNonNegative(
      {K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DefinePropNames::HEAT_CAPACITY, RHO, TD, G});
  // MgAgSb's conductivity rises with its bipolar part.
  p32().expectTrend(K, -1, 1e-3, 800, {16093});
  // The grain-boundary limited Mg3Sb2 conducts better as it warms.
  p32().expectTrend(RES, +1, 1e-3, 440, {15726});
  p32().expectTrend(RES, -1, 1e-3, 610, {16093, 16094, 16085, 16086, 16088, 1598});
}

// Every supplied Seebeck curve but the mixed-carrier sample's grows in size
// up to 480 K.
TEST(ThermoelectricsP32_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const std::string mixed = ThermoelectricsTest::str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  EXPECT_EQ(15, ThermoelectricsTest::expectSeebeckGrowsInSize(
                    p32(), 480, [&](const std::string& note) { return note.find(mixed) != std::string::npos; }));
}

TEST(ThermoelectricsP32_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(32, 32, 25, 12);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
