// Six Formadur grades, Marlock C1650, Rovalma HTCS 130 and six SIHARD grades
// of zDefineToolSteelsP22: their records in four groups and sets, the
// expansion groups (Formadur 2891's from 82 K), Marlock's strengths,
// HTCS 130's sets derived from its measured ones, the Ravne grades' stated
// values and resistivity pairs, and the texts grades share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p22() {
  static const ToolSteels s(22, 22, 40, 17);
  return s;
}

constexpr long F2190 = 2966, F2361 = 2969, F2764 = 2971, F2891 = 2972, PH42 = 2992, PHX = 2993, MARLOCK = 15114,
               HTCS = 17505, S1554 = 11663, S1563 = 11662, S1620 = 11660, S2243 = 11671, S2327 = 11673, S2419 = 11659;

}  // namespace

// Fourteen grades in four groups, Marlock C1650 and HTCS 130 alone between
// separators; the later versions of Marlock's and HTCS 130's sets; every
// curve but Formadur 2891's group from 293 K.
TEST(ToolSteelsP22, FourteenSteelsInFourGroups) {
  const ToolSteels& r = p22();
  expectRecordsInARow(
      r, {F2190, F2361, F2764, F2891, PH42, PHX, -1, MARLOCK, -1, HTCS, -1, S1554, S1563, S1620, S2243, S2327, S2419});
  for (int i : {6, 8, 10}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  expectRecordSets(r, {
                          {F2190, {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 5},
                          {F2361, {{P::THERMAL_CONDUCTIVITY, 0, 0}}, 4},
                          {F2891, {{P::THERMAL_CONDUCTIVITY, 0, 0}}, 4},
                          {MARLOCK, {{P::DENSITY, 0, 1}, {P::ELASTIC_MODULUS, 0, 1}, {P::YIELD_STRENGTH, 1, 0}}, 6},
                          {HTCS, {{P::SPECIFIC_HEAT, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 7},
                          {S1554, {{P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::THERMAL_DIFFUSIVITY, 0, 1}}, 10},
                          {S1620, {{P::ELASTIC_MODULUS, 0, 1}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 5},
                          {S2419, {{P::ELECTRICAL_RESISTIVITY, 0, 1}}, 10},
                      });
  expectVersionsAndPhases(
      r, 0, 17,
      [](long uid, int, int, int o) -> std::string {
        if (o != -1) return "no orientation";
        return uid == MARLOCK ? "956" : uid == HTCS ? "988" : "948";
      },
      [](long uid, int p, const BlockOfData& d) {
        if (!d.isSinglePointData()) {
          EXPECT_EQ(uid == F2891 ? 82.0 : 293.0, d.getTemperature(0)) << uid << "|" << p;
        }
      });
  EXPECT_EQ(774.0, r.at(MARLOCK, P::THERMAL_CONDUCTIVITY, 0).getTemperature(2));
}

// The groups hold together, the mean coefficients parting from the linear
// expansion near 20 C by the sheets' own spread (up to 3.2 % for SIHARD
// 2243); Formadur 2891's from 82 K with its linear and mean expansion
// referred to 293 K; Formadur 2764's conductivity runs on past its group.
TEST(ToolSteelsP22, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p22();
  const std::vector<ExpansionGroup> groups = {{F2190, 773.16, 0.011}, {F2361, 673.16, 1e-4},  {F2764, 673.16, 1e-4},
                                              {PH42, 773.16, 0.016},  {PHX, 773.16, 0.004},   {HTCS, 973.16, 1e-4},
                                              {S1554, 773.16, 1e-4},  {S1563, 773.16, 1e-4},  {S1620, 773.16, 1e-4},
                                              {S2243, 973.16, 0.032}, {S2327, 773.16, 0.012}, {S2419, 973.16, 0.021}};
  expectExpansionGroups(r, groups);
  const BlockOfData& dll = r.at(F2891, P::DL_L, 0);
  EXPECT_EQ(82.0, dll.getTemperature(0));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, r.at(F2891, P::MTE, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-10);
  EXPECT_LT(valueAt(dll, P::DL_L, 82), 0);
  expectFollowsLinearExpansion(dll, r.at(F2891, P::DENSITY, 0), &r.at(F2891, P::CTE, 0), 1e-4);
  expectCoefficientsFollowLinearExpansion(dll, r.at(F2891, P::CTE, 0), r.at(F2891, P::MTE, 0), 323, 0.013);
  EXPECT_GT(r.at(F2764, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1), r.at(F2764, P::DL_L, 0).getTemperature(1));
}

// HTCS 130's conductivity is its measured diffusivity times density and
// specific heat, its two segments meeting at 623 K; the Ravne grades'
// stated diffusivities are k / (rho cp) with the sheet's 0.11 cal/(g K),
// cite the sheet, and their resistivity pairs hold one value.
TEST(ToolSteelsP22, DerivedAndStatedValuesHoldTogether) {
  const ToolSteels& r = p22();
  expectDiffusivityFollows(r.at(HTCS, P::THERMAL_DIFFUSIVITY, 0), r.at(HTCS, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(HTCS, P::DENSITY, 0), r.at(HTCS, P::SPECIFIC_HEAT, 0), 973.16, 0.005);
  expectSegmentsMeet(r.byId(HTCS), 1e-3);
  expectSegmentsMeet(r.byId(MARLOCK), 2e-3);
  for (long uid : {S1554, S1563, S2243, S2327, S2419}) {
    SCOPED_TRACE(uid);
    expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
    EXPECT_EQ(str(r.at(uid, P::DL_L, 0).getReference()), str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0).getReference()));
    EXPECT_EQ(0.11, firstValue(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT));
    expectReciprocalPair(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0), r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
}

// Marlock C1650's yield strength stays under its tensile strength; SIHARD
// 1554, 1563 and 1620 share their expansion texts, 1554 and 1563 also their
// density and stated values, 1620 its own density.
TEST(ToolSteelsP22, StrengthsAndSharedTexts) {
  const ToolSteels& r = p22();
  for (double T = 293; T <= 673; T += 19)
    EXPECT_LT(valueAt(r.at(MARLOCK, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, T),
              valueAt(r.at(MARLOCK, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, T))
        << T;
  for (long uid : {S1563, S1620})
    for (int p : {P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS})
      ElementTest::expectSameCurve(r.at(S1554, p, 0), r.at(uid, p, 0));
  for (int p :
       {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY})
    ElementTest::expectSameCurve(r.at(S1554, p, 0), r.at(S1563, p, 0));
  EXPECT_NE(firstValue(r.at(S1554, P::DENSITY, 0), P::DENSITY), firstValue(r.at(S1620, P::DENSITY, 0), P::DENSITY));
}
