// The maker's powder high-speed steels 1.3352, 1.3363, 1.3377 and 1.3397,
// after a separator the maraging steel 18 MAR 300 and the die steel 6F3,
// and after another the Crucible grades of zDefineToolSteelsP14: their
// records and sets, the texts the powder grades share, 1.3397's strengths,
// 18 MAR 300's printed tension curves and its aged and printed S-N curves,
// 6F3 by condition, the expansion groups, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p14() {
  static const ToolSteels s(14, 14, 40, 12);
  return s;
}

constexpr long G3352 = 11714, G3363 = 11707, G3377 = 11708, G3397 = 11706, MAR = 2979, F3 = 2981, C1V = 2889,
               C9V = 2890, C15V = 2891, REX = 2892;

// The version of an 18 MAR 300 set: the printed fatigue curves came later.
std::string marVersion(int p, int q) { return p == P::FATIGUE_S_N_CURVE && q == 1 ? "956" : "948"; }

}  // namespace

TEST(ToolSteelsP14, TenSteelsInThreeGroups) {
  const ToolSteels& r = p14();
  expectRecordsInARow(r, {G3352, G3363, G3377, G3397, -1, MAR, F3, -1, C1V, C9V, C15V, REX});
  for (int i : {4, 7}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  for (long uid : {G3352, G3363, G3377}) expectSetsByProperty(r.byId(uid), {{P::MTE, 1, 0}}, 8, {}, "");
  expectSetsByProperty(r.byId(G3397), {{P::ULTIMATE_TENSILE_STRENGTH, 1, 0}}, 11, {}, "");
  EXPECT_EQ(14, DataTest::countDataSets(r.byId(MAR)));
  DataTest::forEachDataSet(r.byId(MAR), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(marVersion(p, q), str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  expectSetsByProperty(r.byId(F3), {{P::DL_L, 2, 0}, {P::THERMAL_CONDUCTIVITY, 2, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(C1V), {{P::DENSITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 2, {}, "");
  expectSetsByProperty(r.byId(C9V), {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 5, {}, "");
  for (long uid : {C15V, REX}) expectSetsByProperty(r.byId(uid), {{P::DL_L, 1, 0}}, 4, {}, "");
}

// The expansion groups hold together (6F3's by condition); the three later
// powder grades share one expansion text per property, 1.3352's specific
// heat and (1.3363, 1.3377) its conductivity, 1.3397 1.3377's density and
// modulus; each diffusivity is k / (rho cp) of its record.
TEST(ToolSteelsP14, ExpansionGroupsAndSharedTexts) {
  const ToolSteels& r = p14();
  const std::pair<long, double> groups[] = {{G3352, 873.16}, {G3363, 873.16}, {G3377, 873.16}, {G3397, 873.16},
                                            {MAR, 773.16},   {C9V, 923.16},   {C15V, 866},     {REX, 923.16}};
  for (const auto& g : groups) expectExpansionGroup(r, g.first, g.second, 323, 0.002);
  for (int o : {0, 1}) {
    const BlockOfData& dll = r.at(F3, P::DL_L, 0, o);
    expectFollowsLinearExpansion(dll, r.at(F3, P::DENSITY, 0, o), &r.at(F3, P::CTE, 0, o), 0.002);
    expectCoefficientsFollowLinearExpansion(dll, r.at(F3, P::CTE, 0, o), r.at(F3, P::MTE, 0, o), 323, 0.002);
  }
  for (long uid : {G3377, G3397}) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) ElementTest::expectSameSegments(r.at(G3363, p, 0), r.at(uid, p, 0));
  }
  for (long uid : {G3363, G3377, G3397})
    ElementTest::expectSameSegments(r.at(G3352, P::SPECIFIC_HEAT, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  for (long uid : {G3363, G3377})
    ElementTest::expectSameSegments(r.at(G3352, P::THERMAL_CONDUCTIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0));
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS}) ElementTest::expectSameSegments(r.at(G3377, p, 0), r.at(G3397, p, 0));
  EXPECT_NE(std::string::npos, str(r.at(G3397, P::DL_L, 0).note).find("hardened at $$1100C$$"));
  for (long uid : {G3352, G3363, G3377, G3397})
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0),
                             r.at(uid, P::DENSITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0), 873.16, 0.002);
}

// 1.3397's strengths at 58 HRC start at 287 K, the yield under the tensile
// strength; 18 MAR 300's printed tension curves start at their yields and
// rise, tested at 20 C (converted at load) on the powder lot; the aged S-N
// curves (Kt 2 for the notched one) run above and below each other as
// notching lowers them; the fourth printed curve has R = 0.1.
TEST(ToolSteelsP14, StrengthsAndCurvesOf1_3397And18Mar300) {
  const ToolSteels& r = p14();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION,
            SS = P::TRUE_STRESS_TRUE_STRAIN, SN = P::FATIGUE_S_N_CURVE;
  EXPECT_EQ("hardened & tempered to 58 HRC", r.phaseLabel(G3397, UTS, 0));
  for (int p : {UTS, YS, EL}) EXPECT_EQ(287.0, r.at(G3397, p, 0).getTemperature(0)) << p;
  for (double T = 287; T <= 1023; T += 24)
    EXPECT_LT(valueAt(r.at(G3397, YS, 0), YS, T), valueAt(r.at(G3397, UTS, 0), UTS, T)) << T;
  const double yields[] = {903, 799, 1641};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(MAR, SS, 0, o);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(0.0067, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_FALSE(d.getComposition().empty());
    EXPECT_GT(valueAt(d, SS, 0), yields[o]);
    const double last = d.getTemperature(2);
    for (double e = last / 20; e <= last; e += last / 20) EXPECT_GT(valueAt(d, SS, e), valueAt(d, SS, e - last / 20));
  }
  const BlockOfData &smooth = r.at(MAR, SN, 0, 0), &notched = r.at(MAR, SN, 0, 1);
  EXPECT_EQ(1.0, smooth.getKtForFatigue());
  EXPECT_EQ(2.0, notched.getKtForFatigue());
  EXPECT_DOUBLE_EQ(298.15, smooth.getRefTemperatureK());
  EXPECT_GT(valueAt(smooth, SN, 1e7), valueAt(notched, SN, 1e7));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = r.at(MAR, SN, 1, o);
    EXPECT_EQ(o == 3 ? 0.1 : -1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_TRUE(d.getComposition().empty()) << o;
  }
}

// 6F3 holds its five properties by condition only; it conducts better
// annealed.  CPM 1V's density is a stated value without note or reference;
// CPM 9V's conductivity ends at 813.16 K, short of its expansion group.
TEST(ToolSteelsP14, ConditionsAndCrucibleGrades) {
  const ToolSteels& r = p14();
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, r.find(F3, p, 0)) << p;
    EXPECT_EQ("annealed", r.orientationLabel(F3, p, 0, 0)) << p;
    EXPECT_EQ("quenched & tempered", r.orientationLabel(F3, p, 0, 1)) << p;
  }
  for (double T = 293; T <= 573; T += 28)
    EXPECT_GT(valueAt(r.at(F3, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T),
              valueAt(r.at(F3, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T));
  const BlockOfData& rho = r.at(C1V, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_TRUE(rho.note.empty());
  EXPECT_TRUE(rho.getReference().empty());
  EXPECT_EQ(813.16, r.at(C9V, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

TEST(ToolSteelsP14, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = p14();
  for (int i = 0; i < 12; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
