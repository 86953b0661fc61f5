// The SIJ Metal Ravne grades SIHARD S471 and S671, SIMOLD 2083 to 2738 and
// SIMOLD S131 and S133 of zDefineToolSteelsP24: their records and sets, the
// expansion groups in the sheets' own segments, the stated diffusivities
// and resistivity pairs, the emissivities of molten lots, and the texts
// grades share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p24() {
  static const ToolSteels s(24, 24, 40, 12);
  return s;
}

constexpr long S471 = 11665, S671 = 11692, M2083 = 11679, M2085 = 11680, M2312 = 11701, M2542 = 11674, M2550 = 11675,
               M2738 = 11703, S131 = 11629, S133 = 11694;

}  // namespace

// Ten grades in three groups; SIHARD S671 curves only; the emissivities of
// the melt, the only later sets, on SIMOLD 2083 (with the measured lot) and
// 2085 (an average of two, without one).
TEST(ToolSteelsP24, TenSteelsInThreeGroups) {
  const ToolSteels& r = p24();
  expectRecordsInARow(r, {S471, S671, -1, M2083, M2085, M2312, M2542, M2550, M2738, -1, S131, S133});
  for (int i : {2, 9}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  expectRecordSets(r, {
                          {S471, {{P::SPECIFIC_HEAT, 0, 1}, {P::CTE, 0, 0}}, 7},
                          {S671, {{P::ELASTIC_MODULUS, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 4},
                          {M2083, {{P::NORMAL_TOTAL_EMISSIVITY, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 9},
                          {M2085, {{P::NORMAL_TOTAL_EMISSIVITY, 1, 0}, {P::CTE, 0, 0}}, 10},
                          {M2738, {{P::ELECTRICAL_RESISTIVITY, 0, 0}, {P::CTE, 1, 0}}, 8},
                          {S131, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 8},
                          {S133, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 8},
                      });
  expectVersionsAndPhases(r, 0, 12, [](long, int p, int q, int o) -> std::string {
    if (o != -1) return "no orientation";
    return p == P::NORMAL_TOTAL_EMISSIVITY && q == 1 ? "976" : "948";
  });
  EXPECT_FALSE(r.at(M2083, P::NORMAL_TOTAL_EMISSIVITY, 1).getComposition().empty());
  EXPECT_TRUE(r.at(M2085, P::NORMAL_TOTAL_EMISSIVITY, 1).getComposition().empty());
  EXPECT_EQ(4, r.at(S131, P::THERMAL_CONDUCTIVITY, 0).getNumOfEqu());
}

// The groups hold together: densities follow the linear expansions within
// 0.02 %, coefficients are their slopes, and the mean coefficients their
// secants within the sheets' spread (up to 5.9 % for SIMOLD 2312 and 4.9 %
// for S131 and S133, 3 % where the expansion takes fewer segments than the
// mean coefficient, as SIHARD S471's).
TEST(ToolSteelsP24, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p24();
  expectExpansionGroups(r,
                        {{M2083, 673.16, 1e-4},
                         {M2312, 973.16, 0.059},
                         {M2542, 773.16, 0.012},
                         {M2550, 773.16, 1e-4},
                         {M2738, 973.16, 0.031},
                         {S131, 973.16, 0.049},
                         {S133, 973.16, 0.049}},
                        2e-4);
  expectGroupsWithoutCoefficient(r, {{S471, 0, 0.032}, {S671, 0, 0.0015}, {M2085, 0, 0.001}});
  for (long uid : {S671, S131}) expectSegmentsMeet(r.byId(uid), 1e-3);
}

// The stated diffusivities are k / (rho cp) and cite the sheet, SIHARD
// S471's with its specific heat given in J/(g K); the electrical pairs
// hold one value; SIMOLD 2550's modulus comes from Carpenter's sheet.
TEST(ToolSteelsP24, StatedValuesHoldTogether) {
  const ToolSteels& r = p24();
  for (long uid : {S471, M2083, M2085, M2312, M2542, M2550, M2738, S131, S133}) {
    SCOPED_TRACE(uid);
    expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
    EXPECT_EQ(str(r.at(uid, P::DL_L, 0).getReference()), str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0).getReference()));
  }
  EXPECT_NEAR(0.47, firstValue(r.at(S471, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT) * 4.184, 1e-6);
  for (long uid : {M2085, M2312, M2542, M2550})
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_NE(str(r.at(M2550, P::DL_L, 0).getReference()), str(r.at(M2550, P::ELASTIC_MODULUS, 0).getReference()));
}

// SIMOLD S131 and S133 share their expansion texts under notes naming
// each grade's hardness, S131 SIMOLD 2738's density text; their densities
// differ.
TEST(ToolSteelsP24, SharedTextsByHardness) {
  const ToolSteels& r = p24();
  for (int p : {P::DL_L, P::MTE, P::CTE}) ElementTest::expectSameSegments(r.at(S131, p, 0), r.at(S133, p, 0));
  ElementTest::expectSameSegments(r.at(M2738, P::DENSITY, 0), r.at(S131, P::DENSITY, 0));
  EXPECT_NE(firstValue(r.at(S131, P::DENSITY, 0), P::DENSITY), firstValue(r.at(S133, P::DENSITY, 0), P::DENSITY));
  const struct {
    long uid;
    const char* hardness;
  } grades[] = {{S131, "hardness 33 to 39 HRC"}, {S133, "hardness 39 to 43 HRC"}};
  for (const auto& g : grades)
    DataTest::forEachDataSet(r.byId(g.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(0u, str(d.note).find(g.hardness)) << g.uid << "|" << p;
    });
}
