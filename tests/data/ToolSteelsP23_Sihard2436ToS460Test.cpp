// The SIJ Metal Ravne grades SIHARD 2436 to 2842, K561, S150 and S460 of
// zDefineToolSteelsP23: their records and sets, the expansion groups in
// the sheets' own segments, the stated diffusivities and resistivity
// pairs, and SIHARD 2601's emissivity of a molten lot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p23() {
  static const ToolSteels s(23, 23, 40, 13);
  return s;
}

constexpr long S2436 = 11667, S2516 = 11677, S2519 = 11678, S2552 = 11676, S2601 = 11666, S2631 = 11649, S2838 = 11634,
               S2842 = 11658, K561 = 11693, S150 = 11670, S460 = 11672;

}  // namespace

// Eleven grades in three groups; SIHARD 2838 curves only, 2519, 2552 and
// S150 one single value each; the one later set SIHARD 2601's emissivity of
// the melt.
TEST(ToolSteelsP23, ElevenSteelsInThreeGroups) {
  const ToolSteels& r = p23();
  expectRecordsInARow(r, {S2436, S2516, S2519, S2552, S2601, S2631, S2838, S2842, -1, K561, -1, S150, S460});
  for (int i : {8, 10}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  expectRecordSets(r, {
                          {S2436, {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}}, 10},
                          {S2519, {{P::ELASTIC_MODULUS, 0, 1}, {P::CTE, 1, 0}}, 5},
                          {S2552, {{P::ELASTIC_MODULUS, 0, 1}, {P::CTE, 0, 0}}, 4},
                          {S2601, {{P::NORMAL_TOTAL_EMISSIVITY, 1, 0}, {P::CTE, 0, 0}}, 10},
                          {S2838, {{P::ELASTIC_MODULUS, 0, 0}, {P::CTE, 1, 0}}, 4},
                          {K561, {{P::ELASTIC_MODULUS, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 8},
                          {S150, {{P::THERMAL_CONDUCTIVITY, 0, 1}}, 5},
                          {S460, {{P::SPECIFIC_HEAT, 0, 1}, {P::CTE, 1, 0}}, 8},
                      });
  expectVersionsAndPhases(r, 0, 13, [](long uid, int p, int q, int o) -> std::string {
    if (o != -1) return "no orientation";
    return uid == S2601 && p == P::NORMAL_TOTAL_EMISSIVITY && q == 1 ? "976" : "948";
  });
  const BlockOfData& emissivity = r.at(S2601, P::NORMAL_TOTAL_EMISSIVITY, 1);
  EXPECT_EQ(nullptr, r.find(S2601, P::NORMAL_TOTAL_EMISSIVITY, 0));
  EXPECT_FALSE(emissivity.getComposition().empty());
  EXPECT_NE(str(r.byId(S2601).getComposition()), str(emissivity.getComposition()));
  EXPECT_EQ(1783.0, emissivity.getTemperature(0));
}

// The groups hold together: densities follow the linear expansions within
// 0.02 %, coefficients are their slopes, and the mean coefficients their
// secants within the sheets' spread (5 % for SIHARD 2601, whose expansion
// takes two segments over its mean coefficient's three).  SIHARD 2436's
// coefficient changes segment at 448 K, where its two pieces meet, the
// expansion at 573 K; S460's coefficient stops at 873.16 K, where its
// expansion turns linear.
TEST(ToolSteelsP23, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p23();
  expectExpansionGroups(r,
                        {{S2516, 773.16, 0.007}, {S2519, 773.16, 0.011}, {S2838, 973.16, 1e-4}, {S150, 873.16, 0.006}});
  expectGroupsWithoutCoefficient(r, {{S2552, 0, 0.0015},
                                     {S2601, 0, 0.051},
                                     {S2631, 0, 0.001},
                                     {S2842, 0, 1e-4},
                                     {K561, 0, 0.001},
                                     {S2436, 0, 0.009},
                                     {S460, 0, 0.001}});
  const BlockOfData &dll2436 = r.at(S2436, P::DL_L, 0), &cte2436 = r.at(S2436, P::CTE, 0);
  EXPECT_EQ(448.0, cte2436.getTemperature(1));
  EXPECT_EQ(573.0, dll2436.getTemperature(1));
  const BlockOfData &dll460 = r.at(S460, P::DL_L, 0), &cte460 = r.at(S460, P::CTE, 0);
  EXPECT_EQ(873.16, cte460.getTemperature(1));
  expectCoefficientIsSlope(dll2436, cte2436, 294, 972, 447, 574, 2e-4);
  expectCoefficientIsSlope(dll460, cte460, 294, 872, 0, 0, 2e-4);
  expectSegmentsMeet(r.byId(S2436), 1e-3);
}

// The stated diffusivities are k / (rho cp), cite the sheet, S460's with its
// specific heat given in J/(g K); the electrical pairs hold one value.
TEST(ToolSteelsP23, StatedValuesHoldTogether) {
  const ToolSteels& r = p23();
  for (long uid : {S2436, S2516, S2601, S2631, S2842, K561, S460}) {
    SCOPED_TRACE(uid);
    expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
    EXPECT_EQ(str(r.at(uid, P::DL_L, 0).getReference()), str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0).getReference()));
  }
  EXPECT_NEAR(0.47, firstValue(r.at(S460, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT) * 4.184, 1e-6);
  for (long uid : {S2436, S2516, S2601, S2631, S2842, K561})
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
}
