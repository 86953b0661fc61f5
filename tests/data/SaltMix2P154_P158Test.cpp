// zDefine2SaltMixP158: the last potassium fluoroborate - potassium
// fluoride melts, a separator, the potassium metaborate - metaphosphate
// melts, a separator and the first potassium bromide - chloride melts; its
// table of counts, notes and sources, the compositions, values worked from
// the texts, ranges, the expansion computed from each density (the 7.2 mol
// % KBO2 melt's as the compilation prints it) and the digits of its texts,
// and the way the bromide - chloride melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p158() {
  static const Mixtures m(158, 158, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> KF = {7717, 7718};
const std::vector<long> KPO3 = {4535, 4536, 4537, 4538, 4539, 4540, 4541, 4542, 4543};
const std::vector<long> KCL = {6352, 4544, 6353};
// The melts whose density, and so whose conductance, is estimated from
// their neighbours.
const std::set<long> ESTIMATED = {6352, 6353};
// The melt whose expansion the compilation prints.
constexpr long PRINTED = 4535;

}  // namespace

TEST(SaltMix2P158, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(158, {2, 2, -1,
                          4, 4, 4, 4, 4, 4, 4, 4, 4, -1,
                          7, 7, 7});
  expectIds(p158(), joined({KF, {-1}, KPO3, {-1}, KCL}));
  expectHoldsAll(p158(), {"P", "P", "-",
                          "D", "D", "D", "D", "D", "D", "D", "D", "D", "-",
                          "DPS", "DPS", "DPS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p158());
}

TEST(SaltMix2P158, NotesSourcesAndVersions) {
  expectNotedSets(p158(), RHO, ESTIMATED);
  expectNotedSets(p158(), RES, ESTIMATED);
  expectNotedSets(p158(), ST, {});
  expectExpansionFromDensity(p158(), {KPO3.begin(), KPO3.end()});
  expectExpansionFromDensity(p158(), {KCL.begin(), KCL.end()});
  expectMeasuredOn(p158(), {});
  expectEutectics(p158(), {});
  expectVersionsAndSources(p158(), {{"878", 61}}, {{"1988", 61}});
  expectPairFits(p158(), {});
}

// Every melt holds potassium 100 in 100 formula units of the mixture.
TEST(SaltMix2P158, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p158(), 7717, {{"K", 100}, {"B", 64.9}, {"F", 294.7}});
  expectAtomAmounts(p158(), 4535, {{"K", 100}, {"B", 7.2}, {"O", 292.8}, {"P", 92.8}});
  expectAtomAmounts(p158(), 4544, {{"K", 100}, {"Br", 20}, {"Cl", 80}});
}

// The compilation's expansion of the 7.2 mol % KBO2 melt at 1223.16 K and
// its mean coefficient at 1123 K, the limit there.
TEST(SaltMix2P158, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p158(), {{PRINTED, DLL, LIQUID, 1223.16, 9.5269e-3, 1e-4},
                              {PRINTED, MTE, LIQUID, 1223.16, 9.5117e-5, 1e-4},
                              {PRINTED, CTE, LIQUID, 1223.16, 9.6940e-5, 1e-4},
                              {PRINTED, MTE, LIQUID, 1123, 9.3333e-5, 1e-4},
                              {7717, RES, LIQUID, 723, 0.022129982, 1e-8},
                              {7717, SIGMA, LIQUID, 1073.16, 1 / 0.00076509529, 1e-8},
                              {7718, RES, LIQUID, 1023.16, 0.00109508178, 1e-8},
                              {4544, RES, LIQUID, 1100, 0.00458390396, 1e-8},
                              {4544, RHO, LIQUID, 1100, 1.63343, 1e-9},
                              {4544, ST, LIQUID, 1050, 0.0963105, 1e-9}});
}

// The ranges that end in .16 keep it.
TEST(SaltMix2P158, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p158(), KPO3, p, 1123, 1223.16);
  expectOneRange(p158(), KCL, ST, 1023, 1073.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p158(), {4544, 6353}, p, 1050, 1200);
  expectRanges(p158(), {{7717, RES, 723, 1073.16},
                        {7718, SIGMA, 723, 1023.16},
                        {6352, CTE, 1060, 1200},
                        {6352, RES, 1054, 1206},
                        {4544, SIGMA, 1048, 1198.16},
                        {6353, RES, 1039, 1191}});
}

// The expansion follows each density: quartic dL/L at 51 and 73.5 mol %
// KBO2, cubic elsewhere, within 3e-7 of the cube-root relation and the
// mean coefficient within 1.2e-4, printed to seven digits where the
// density is estimated.
TEST(SaltMix2P158, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p158(), 3e-7, 1.2e-4);
  std::vector<long> withDensity = joined({KPO3, KCL});
  std::map<long, int> degrees;
  for (long uid : withDensity) degrees[uid] = 3;
  degrees[4540] = degrees[4542] = 4;
  expectExpansionDegrees(p158(), degrees);
  expectMeanCoefficientDigits(p158(), withDensity);
  expectDecimals(p158(), RHO, 6);
  expectDecimals(p158(), ST, 6);
  expectDecimals(p158(), MTE, 8, {{6352, 6}, {6353, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p158(), p, 8);
}

// The metaborate - metaphosphate lines are the compilation's: from 41 mol
// % KBO2 on they put the melt below 1 g/cm3, kept as given.
TEST(SaltMix2P158, TheMetaborateLinesAreKeptAsGiven) {
  for (long uid : {4539, 4540, 4541, 4542, 4543}) {
    EXPECT_LT(valueAt(p158().at(uid, RHO, LIQUID), RHO, 1123), 1.0) << uid;
  }
  EXPECT_GT(valueAt(p158().at(4538, RHO, LIQUID), RHO, 1123), 1.0);
}

// KBr makes the chloride melts denser and lowers their surface tension.
TEST(SaltMix2P158, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p158(), KCL, RHO, 1100, 1);
  expectRunsAlong(p158(), KCL, ST, 1050, -1);
}
