// zDefine2SaltMixP159: the potassium bromide - potassium chloride melts from
// 40 to 90 mol % KBr, closing that group, a separator and the first
// potassium bromide - potassium fluoride melts; its table of counts, the
// group that runs on from the class before, notes and sources, the
// compositions, values worked from the texts, ranges, the expansion
// computed from each density (the 40 mol % KBr - KCl and 25 mol % KBr - KF
// melts' as the compilation prints it) and the digits of its texts, and
// the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p159() {
  static const Mixtures m(159, 159, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> KCL = {4545, 4546, 4547, 6354, 4548, 6355};
const std::vector<long> KF = {4549, 4550, 4551, 4552, 4553};
// The melts whose density, and so whose conductance, is estimated from
// their neighbours.
const std::set<long> ESTIMATED = {6354, 6355};

}  // namespace

TEST(SaltMix2P159, AppendsItsRecordsInOrder) {
  expectClassCounts(159, {7, 7, 7, 7, 7, 7, -1, 6, 6, 6, 6, 6});
  expectIds(p159(), joined({KCL, {-1}, KF}));
  expectHoldsAll(p159(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p159());
}

// The chloride group goes on from the class before without a separator
// between the classes, KBr making each melt denser.
TEST(SaltMix2P159, TheChlorideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(159, 6353);
  expectRunsAlong(Mixtures(158, 159), joined({{6352, 4544, 6353}, KCL}), RHO, 1100, 1);
}

TEST(SaltMix2P159, NotesSourcesAndVersions) {
  expectNotedSets(p159(), RHO, ESTIMATED);
  expectNotedSets(p159(), RES, ESTIMATED);
  expectNotedSets(p159(), ST, {});
  expectExpansionFromDensity(p159(), {KCL.begin(), KCL.end()});
  expectExpansionFromDensity(p159(), {KF.begin(), KF.end()});
  expectMeasuredOn(p159(), {});
  expectEutectics(p159(), {});
  expectVersionsAndSources(p159(), {{"878", 72}}, {{"1988", 72}});
  expectPairFits(p159(), {});
}

TEST(SaltMix2P159, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p159(), 4545, {{"K", 100}, {"Br", 40}, {"Cl", 60}});
  expectAtomAmounts(p159(), 4549, {{"K", 100}, {"Br", 12}, {"F", 88}});
}

// The printed expansion of 40 mol % KBr with KCl at 1220 K and of 25 mol
// % KBr with KF at 1150 K, with its mean coefficient's limit at 1040 K;
// the pair of the 40 mol % KBr - KCl melt at 1000 K.
TEST(SaltMix2P159, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p159(), {{4545, DLL, LIQUID, 1220, 0.02452, 2e-4},
                              {4545, MTE, LIQUID, 1220, 1.362e-4, 4e-4},
                              {4545, CTE, LIQUID, 1220, 1.430e-4, 4e-4},
                              {4550, DLL, LIQUID, 1150, 1.36701e-2, 1e-5},
                              {4550, MTE, LIQUID, 1150, 1.24274e-4, 1e-5},
                              {4550, CTE, LIQUID, 1150, 1.27702e-4, 1e-5},
                              {4550, MTE, LIQUID, 1040, 1.20952e-4, 1e-5},
                              {4545, RES, LIQUID, 1000, 0.00548624005, 1e-8},
                              {4545, SIGMA, LIQUID, 1000, 182.274, 3e-6},
                              {4549, RES, LIQUID, 1110, 0.00362111273, 1e-8},
                              {4553, SIGMA, LIQUID, 1220, 1 / 0.0044386392, 1e-8},
                              {4549, RHO, LIQUID, 1200, 1.8796, 1e-9},
                              {4546, ST, LIQUID, 1170, 0.08470085, 1e-9}});
}

// The fluoride melts' sets keep their own ranges: 12 mol % KBr has its
// density on 1090 to 1200 K, its pair on 1110 to 1290 K.
TEST(SaltMix2P159, EachSetKeepsItsOwnRange) {
  expectOneRange(p159(), {4545, 4547, 6354, 4548, 6355}, ST, 1023, 1073.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p159(), {6354, 4548, 6355}, p, 1030, 1210);
  expectRanges(p159(), {{4546, ST, 1020, 1170},
                        {4545, CTE, 1040, 1220},
                        {6354, RES, 1016, 1198.16},
                        {6355, SIGMA, 1015, 1208.16},
                        {4549, RHO, 1090, 1200},
                        {4549, RES, 1110, 1290},
                        {4551, MTE, 980, 1130},
                        {4553, SIGMA, 1010, 1220}});
}

// The expansion follows each density: quartic dL/L at 40, 70 and 90 mol %
// KBr with KCl and 25 and 50 mol % with KF, cubic elsewhere, within 3e-7
// of the cube-root relation and the mean coefficient within 1.2e-4,
// printed to seven digits where the density is estimated.
TEST(SaltMix2P159, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p159(), 3e-7, 1.2e-4);
  const std::vector<long> withDensity = joined({KCL, KF});
  std::map<long, int> degrees;
  for (long uid : withDensity) degrees[uid] = 3;
  for (long uid : {4545, 6354, 6355, 4550, 4552}) degrees[uid] = 4;
  expectExpansionDegrees(p159(), degrees);
  expectMeanCoefficientDigits(p159(), withDensity);
  expectDecimals(p159(), RHO, 6);
  expectDecimals(p159(), ST, 6);
  expectDecimals(p159(), MTE, 8, {{6354, 6}, {6355, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p159(), p, 8);
}

// KBr makes the fluoride melts denser.
TEST(SaltMix2P159, TheMeltsRunAsTheirMakeUpGoes) { expectRunsAlong(p159(), KF, RHO, 1100, 1); }
