// zDefine2SaltMixP076: its table of counts (two separators; the calcium
// chloride - caesium chloride group runs on from zDefine2SaltMixP075
// without one), what each melt holds, notes, the pair measured on the
// record's own melt, values worked from the texts, ranges (the pairs ending
// at 1273.16 K), the expansion, the density fitted for a printed
// expansion, the chlorine of DyCl3 and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p076() {
  static const Mixtures m(76, 76, 91);
  return m;
}

const std::vector<long> CAESIUM = {7056, 7057, 4033, 4034, 4035, 4036};
const std::vector<long> DYSPROSIUM = {4037, 4038, 4039, 4040, 4041, 4042};

}  // namespace

TEST(SaltMix2P076, AppendsItsRecordsInOrder) {
  expectClassCounts(76, {3, 3, 7, 7, 7, 5, -1, 4, 4, 4, 4, 4, 4, -1, 7});
  std::vector<long> ids = CAESIUM;
  ids.push_back(-1);
  ids.insert(ids.end(), DYSPROSIUM.begin(), DYSPROSIUM.end());
  for (long id : {-1L, 4043L}) ids.push_back(id);
  expectIds(p076(), ids);
  expectHoldsAll(p076(), {"PS", "PS", "DPS", "DPS", "DPS", "DS", "-", "D", "D", "D", "D", "D", "D", "-", "DPS"});
  // The caesium chloride group runs on from the class before.
  const Mixtures seam(75, 76);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(6205, seam.record(seam.count() - p076().count() - 1).getUniqueID());
}

// 61.6, 70.8 and 7.2 mol % have their pairs estimated from the neighbouring
// melts, 50 and 60 mol % their surface tensions; 80.7 mol % has its pair
// from its own melt, named as the source writes it.
TEST(SaltMix2P076, NotesSourcesAndVersions) {
  expectNotedSets(p076(), RHO, {});
  expectNotedSets(p076(), RES, {4033, 4034, 4043});
  expectNotedSets(p076(), ST, {7056, 7057});
  expectMeasuredOn(p076(), {{4035, RES, 80.7, true}});
  EXPECT_EQ(str(p076().byId(4035).getComposition()), str(p076().at(4035, SIGMA, LIQUID).getComposition()));
  expectVersionsAndSources(p076(), {{"878", 63}}, {{"1988", 63}});
  std::set<long> dense(CAESIUM.begin() + 2, CAESIUM.end());
  dense.insert(DYSPROSIUM.begin(), DYSPROSIUM.end());
  dense.insert(4043);
  expectExpansionFromDensity(p076(), dense);
}

TEST(SaltMix2P076, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p076(), {{4033, RHO, LIQUID, 1300, 2.15819, 1e-9},
                              {7056, ST, LIQUID, 1300, 0.08147300, 1e-6},
                              {4033, SIGMA, LIQUID, 1223, 125.8, 1e-3},
                              {4035, SIGMA, LIQUID, 1223, 170.7, 1e-3}});
}

TEST(SaltMix2P076, GroupsKeepTheirOwnRanges) {
  expectRanges(p076(), {{7056, ST, 1236, 1330},
                        {4033, RHO, 1290, 1320},
                        {4036, ST, 1070, 1220},
                        {4039, RHO, 993, 1254},
                        {4040, MTE, 1053, 1273},
                        {4043, RHO, 1060, 1130},
                        {4043, ST, 1070, 1140},
                        {4043, RES, 1051, 1108}});
  const std::map<long, double> pairFrom = {{7056, 1223}, {7057, 1173}, {4033, 1161}, {4034, 1092}, {4035, 1023}};
  for (const auto& p : pairFrom) expectRanges(p076(), {{p.first, SIGMA, p.second, 1273.16}});
}

// The 86.9 mol % melt's dL/L is the compilation's cubic; its density line,
// fitted here, falls by the fraction its printed coefficient gives at the
// reference temperature (three times it).
TEST(SaltMix2P076, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p076());
  const BlockOfData& rho = p076().at(4036, RHO, LIQUID);
  const double cte = valueAt(p076().at(4036, CTE, LIQUID), CTE, 1070);
  EXPECT_NEAR(-3 * cte, powerTerms(rho.getEquation(0)).at(1) / valueAt(rho, RHO, 1070), 2e-4 * cte);
  EXPECT_EQ(3, powerTerms(p076().at(4036, DLL, LIQUID).getEquation(0)).rbegin()->first);
}

// Chlorine counts three per DyCl3: 19.6 CaCl2 - 80.4 DyCl3 holds Cl 280.4.
TEST(SaltMix2P076, DysprosiumChlorideCountsThreeChlorines) {
  const std::map<std::string, double> atoms = listBefore(str(p076().byId(4037).getComposition()), " (at %)");
  const double total = 19.6 + 280.4 + 80.4;
  EXPECT_NEAR(100 * 280.4 / total, atoms.at("Cl"), 0.006);
  EXPECT_NEAR(100 * 80.4 / total, atoms.at("Dy"), 0.006);
}

// CaCl2 raises the caesium chloride melts' conductance past the minimum
// near 50 mol % and their surface tension towards its own; the lighter
// CaCl2 lowers the dysprosium chloride melts' density.
TEST(SaltMix2P076, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p076(), {7056, 7057, 4033, 4034, 4035}, SIGMA, 1223, 1);
  expectRunsAlong(p076(), {4033, 4034, 4035, 4036}, ST, 1250, 1);
  expectRunsAlong(p076(), DYSPROSIUM, RHO, 1100, -1);
}
