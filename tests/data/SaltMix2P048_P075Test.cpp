// zDefine2SaltMixP075: its table of counts (it opens with the separator
// that closes zDefine2SaltMixP074's sulfide group), what each melt holds,
// notes, values worked from the texts, ranges (the caesium chloride melts'
// pairs end at 1273.16 K), the expansion, the density fitted for a printed
// expansion, the calcium of both salts and the way the melts run with
// their make-up.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p075() {
  static const Mixtures m(75, 75, 91);
  return m;
}

const std::vector<long> TUNGSTATES = {4020, 4021, 4022, 4023, 4024};
const std::vector<long> OXIDES = {4029, 4030, 4031};
const std::vector<long> CAESIUM = {4032, 7054, 6203, 7055, 6204, 6205};

}  // namespace

TEST(SaltMix2P075, AppendsItsRecordsInOrder) {
  expectClassCounts(75, {-1, 7, 7, 7, 7, 7, -1, 4, 4, 4, -1, 5, 3, 3, 3, 3, 3});
  std::vector<long> ids = {-1};
  for (const std::vector<long>* group : {&TUNGSTATES, &OXIDES, &CAESIUM}) {
    ids.insert(ids.end(), group->begin(), group->end());
    if (group != &CAESIUM) ids.push_back(-1);
  }
  expectIds(p075(), ids);
  expectHoldsAll(p075(),
                 {"-", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "D", "D", "D", "-", "DS", "PS", "PS", "PS", "PS", "PS"});
  // The first separator closes the sulfide group of the class before.
  const Mixtures seam(74, 75);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(7053, seam.record(seam.count() - p075().count() - 1).getUniqueID());
}

// 25, 41.2 and 48.8 mol % CaCl2 have their pairs estimated from the
// neighbouring melts, 20 and 40 mol % their surface tensions.
TEST(SaltMix2P075, NotesSourcesAndVersions) {
  expectNotedSets(p075(), RHO, {});
  expectNotedSets(p075(), RES, {6203, 6204, 6205});
  expectNotedSets(p075(), ST, {7054, 7055});
  expectMeasuredOn(p075(), {});
  expectVersionsAndSources(p075(), {{"878", 67}}, {{"1988", 67}});
  std::set<long> dense(TUNGSTATES.begin(), TUNGSTATES.end());
  dense.insert(OXIDES.begin(), OXIDES.end());
  dense.insert(4032);
  expectExpansionFromDensity(p075(), dense);
}

TEST(SaltMix2P075, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p075(), {{4020, RHO, LIQUID, 1370, 6.581762, 1e-9},
                              {4020, ST, LIQUID, 1360, 0.1792132, 1e-6},
                              {7054, ST, LIQUID, 1100, 0.0831270, 1e-6},
                              {6203, SIGMA, LIQUID, 1223, 128.6614, 1e-6}});
}

TEST(SaltMix2P075, GroupsKeepTheirOwnRanges) {
  expectRanges(p075(), {{4020, RHO, 1350, 1390},
                        {4020, ST, 1317, 1403},
                        {4020, RES, 1300, 1394},
                        {4024, DLL, 1130, 1250},
                        {4024, SIGMA, 1123, 1236},
                        {4031, CTE, 1100, 1130},
                        {4032, ST, 1040, 1130},
                        {7054, ST, 1089, 1155},
                        {6204, ST, 1270, 1330}});
  const std::map<long, double> pairFrom = {{7054, 1023}, {6203, 1060}, {7055, 1173}, {6204, 1179}, {6205, 1217}};
  for (const auto& p : pairFrom) expectRanges(p075(), {{p.first, RES, p.second, 1273.16}});
}

// The 80 mol % tungstate melt's dL/L is the compilation's cubic; its density
// line, fitted here, falls by the fraction its printed coefficient gives at
// the reference temperature (three times it).
TEST(SaltMix2P075, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p075());
  const BlockOfData& rho = p075().at(4024, RHO, LIQUID);
  const std::map<int, double> line = powerTerms(rho.getEquation(0));
  const double cte = valueAt(p075().at(4024, CTE, LIQUID), CTE, 1130);
  EXPECT_NEAR(-3 * cte, line.at(1) / valueAt(rho, RHO, 1130), 2e-4 * cte);
  EXPECT_EQ(3, powerTerms(p075().at(4024, DLL, LIQUID).getEquation(0)).rbegin()->first);
}

// Calcium comes from both salts: 100 atoms in 100 formula units whatever
// the split, chlorine twice the CaCl2.
TEST(SaltMix2P075, TheOxideMeltsCountCalciumFromBothSalts) {
  for (long uid : OXIDES) {
    const std::vector<Salt> salts = saltsOf(str(p075().byId(uid).getFullName()));
    const std::map<std::string, double> atoms = listBefore(str(p075().byId(uid).getComposition()), " (at %)");
    const double total = 100 + 2 * salts[0].molPercent + salts[1].molPercent;
    EXPECT_NEAR(100 * 100 / total, atoms.at("Ca"), 0.006) << uid;
    EXPECT_NEAR(100 * 2 * salts[0].molPercent / total, atoms.at("Cl"), 0.006) << uid;
  }
}

// Bismuth tungstate lowers the tungstate melts' density, surface tension
// and conductance; dissolved CaO raises molten CaCl2's density; CaCl2
// raises the caesium chloride melts' surface tension and lowers their
// conductance from 20 mol % on.
TEST(SaltMix2P075, TheMeltsRunAsTheirMakeUpGoes) {
  for (int p : {RHO, ST, SIGMA}) expectRunsAlong(p075(), TUNGSTATES, p, 1250, -1);
  expectRunsAlong(p075(), OXIDES, RHO, 1100, -1);
  expectRunsAlong(p075(), CAESIUM, ST, 1100, 1);
  expectRunsAlong(p075(), std::vector<long>(CAESIUM.begin() + 1, CAESIUM.end()), SIGMA, 1223, -1);
}
