// The tempered platinum-iron alloys of 8 to 55 wt % iron of
// zDefinePreciousMetalAlloysP14 (the records after the platinum-copper
// alloys' separator): the expansion family of the 8, 23, 43 and 55 %
// alloys derived from their dL/L (the 43 % alloy's on three segments
// round its phase change), its notes and reference temperatures, the
// resistivity and conductivity pairs on their breakpoints, and the 1960
// handbook and release of every set.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(14, 14, 50, 27);
  return run;
}

// The alloys whose expansion family is on one segment, and its range.
const std::map<long, std::pair<double, double>> EXPANDED = {
    {9116, {273, 973.16}}, {9117, {273, 973.16}}, {9014, {244, 796}}};
const std::vector<long> IRON = {9116, 9117, 9119, 9120, 9121, 9118, 9014};
const long PHASE_CHANGE_ALLOY = 9118;

// The electrical breakpoints of each alloy (the knee where there is one).
const std::map<long, std::vector<double>> ELECTRICAL_BREAKPOINTS = {
    {9116, {273, 1073.16}},      {9117, {273, 474, 1073.16}}, {9119, {273, 676, 1073.16}},
    {9120, {273, 678, 1073.16}}, {9121, {273, 678, 1073.16}}, {9118, {273, 678, 1073.16}},
};

TEST(PreciousMetalAlloysP14_PlatinumIron, ExpansionFamilyFollowsFromTheDlL) {
  const std::string tempered = "tempered";
  const std::string fromDlL = tempered + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L);
  const std::string density =
      tempered + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_WEIGHTED_AVERAGE_DENSITY_AND_DL_L);
  for (const auto& [uid, range] : EXPANDED) {
    SCOPED_TRACE(uid);
    expectExpansionFromDlL(alloys(), uid, 0, 1e-4, true);
    EXPECT_EQ(293, alloys().at(uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(0, alloys().at(uid, P::DENSITY, 0).getRefTemperatureK());
    EXPECT_EQ(tempered, str(alloys().at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(fromDlL, str(alloys().at(uid, P::MTE, 0).getNote()));
    EXPECT_EQ(fromDlL, str(alloys().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(density, str(alloys().at(uid, P::DENSITY, 0).getNote()));
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(range.first, d.getTemperature(0)) << p;
      EXPECT_EQ(range.second, d.getTemperature(1)) << p;
    }
  }
  // The 8 % alloy's coefficient at 293 K is the slope of its dL/L there.
  EXPECT_NEAR(9.058e-6, valueAt(alloys().at(9116, P::CTE, 0), P::CTE, 293), 1e-9);
  for (long uid : {9119L, 9120L, 9121L}) EXPECT_EQ(nullptr, alloys().find(uid, P::DL_L, 0)) << uid;
  EXPECT_EQ(nullptr, alloys().find(9014, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, alloys().find(9014, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The 43 % alloy: dL/L, mean coefficient and density on three segments
// each with the phase change in their notes, no coefficient; the mean
// coefficient and density follow from the dL/L.
TEST(PreciousMetalAlloysP14_PlatinumIron, PhaseChangeAlloyOnThreeSegments) {
  const long uid = PHASE_CHANGE_ALLOY;
  const std::string change = "tempered, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$232K$$";
  const std::map<int, std::pair<std::vector<double>, std::string>> SETS = {
      {P::DL_L, {{73, 232, 374, 773.16}, change}},
      {P::MTE, {{73, 221, 356, 773.16}, change + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L)}},
      {P::DENSITY,
       {{73, 246, 441, 773.16},
        change + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_WEIGHTED_AVERAGE_DENSITY_AND_DL_L)}},
  };
  for (const auto& [p, set] : SETS) {
    const BlockOfData& d = alloys().at(uid, p, 0);
    EXPECT_EQ(set.second, str(d.getNote())) << p;
    ASSERT_EQ(3, d.getNumOfEqu()) << p;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(set.first[i], d.getTemperature(i)) << p << " " << i;
  }
  EXPECT_EQ(nullptr, alloys().find(uid, P::CTE, 0));
  const BlockOfData& dll = alloys().at(uid, P::DL_L, 0);
  const BlockOfData& mte = alloys().at(uid, P::MTE, 0);
  const BlockOfData& rho = alloys().at(uid, P::DENSITY, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  for (double T = 75; T < 773; T += 7) {
    if (std::abs(T - 293) < 5) continue;
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), valueAt(mte, P::MTE, T), 0.05 * valueAt(mte, P::MTE, T)) << T;
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 1e-4 * 12.3) << T;
  }
  // The coefficient drops across the phase change.
  const double below = (valueAt(dll, P::DL_L, 231) - valueAt(dll, P::DL_L, 221)) / 10;
  const double above = (valueAt(dll, P::DL_L, 243) - valueAt(dll, P::DL_L, 233)) / 10;
  EXPECT_GT(below, above);
}

TEST(PreciousMetalAlloysP14_PlatinumIron, TemperedResistivityPairsOnTheirBreakpoints) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::string handbook = str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960);
  for (const auto& [uid, x] : ELECTRICAL_BREAKPOINTS) {
    SCOPED_TRACE(uid);
    expectConductivityPair(alloys(), uid);
    const BlockOfData& rho = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("tempered", str(rho.getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    ASSERT_EQ((int)x.size() - 1, rho.getNumOfEqu());
    for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], rho.getTemperature((int)i)) << i;
    // Continuous at the knee, steeper below it than above.
    if (x.size() == 3) {
      const double knee = x[1];
      EXPECT_NEAR(valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee - 1e-6),
                  valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee + 1e-6), 1e-11);
      const double below =
          valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee - 10) - valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee - 20);
      const double above =
          valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee + 20) - valueAt(rho, P::ELECTRICAL_RESISTIVITY, knee + 10);
      EXPECT_GT(below, above);
    }
  }
  for (long uid : IRON) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(base, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      EXPECT_EQ(handbook, str(d.getReference())) << uid << " " << p;
    });
  }
}

}  // namespace
