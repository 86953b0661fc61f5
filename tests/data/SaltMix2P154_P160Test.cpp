// zDefine2SaltMixP160: the last potassium bromide - potassium fluoride
// melts, a separator, the potassium bromide - potassium iodide melts, a
// separator, the potassium bromide - potassium nitrate melts, a separator
// and the first potassium bromide - lithium bromide melt; its table of
// counts, notes and sources, the compositions, the first separator's own
// text, values worked from the texts, ranges, the expansion computed from
// each density (the 75 mol % KBr - KF and 40 mol % KBr - KI melts' as the
// compilation prints it) and the digits of its texts, and the way the
// melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p160() {
  static const Mixtures m(160, 160, 91);
  return m;
}

// Each group in order of its KBr content.
const std::vector<long> KF = {4554, 4555};
const std::vector<long> KI = {4556, 4557, 4558, 4559};
const std::vector<long> KNO3 = {4560, 4561, 4562, 4563, 4564};
const std::vector<long> LIBR = {7719};

}  // namespace

// 85 mol % KBr with KNO3 carries its density alone, 20 mol % KBr with LiBr
// its conductance alone.
TEST(SaltMix2P160, AppendsItsRecordsInOrder) {
  expectClassCounts(160, {6, 6, -1, 6, 6, 6, 6, -1, 6, 6, 6, 6, 4, -1, 2});
  expectIds(p160(), joined({KF, {-1}, KI, {-1}, KNO3, {-1}, LIBR}));
  expectHoldsAll(p160(), {"DP", "DP", "-", "DP", "DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "D", "-", "P"});
  expectSeparatorsBetweenGroups(p160());
}

TEST(SaltMix2P160, NotesSourcesAndVersions) {
  expectNotedSets(p160(), RHO, {});
  expectNotedSets(p160(), RES, {});
  expectExpansionFromDensity(p160(), {4554, 4555, 4556, 4557, 4558, 4559, 4560, 4561, 4562, 4563, 4564});
  expectMeasuredOn(p160(), {});
  expectEutectics(p160(), {});
  expectVersionsAndSources(p160(), {{"878", 66}}, {{"1988", 66}});
  expectPairFits(p160(), {});
}

TEST(SaltMix2P160, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p160(), 4561, {{"K", 100}, {"Br", 33.3}, {"N", 66.7}, {"O", 200.1}});
  expectAtomAmounts(p160(), 7719, {{"K", 20}, {"Br", 100}, {"Li", 80}});
  expectAtomAmounts(p160(), 4556, {{"K", 100}, {"Br", 20}, {"I", 80}});
}

// The separator after the fluoride melts names KF but not fluorine, as
// the compilation prints it; the other two name the elements of both
// their groups.
TEST(SaltMix2P160, TheSeparatorsKeepTheirElements) {
  const std::set<std::string> first = wordsOf(p160().record(2));
  for (const char* w : {"K", "Br", "I", "KF"}) EXPECT_EQ(1u, first.count(w)) << w;
  EXPECT_EQ(0u, first.count("F"));
  for (long at : {7, 13}) {
    const std::set<std::string> words = wordsOf(p160().record(at));
    for (long neighbour : {at - 1, at + 1})
      for (const auto& a : mixtureAtoms(saltsOf(str(p160().record(neighbour).getFullName()))))
        EXPECT_EQ(1u, words.count(Elements::ELEMENT_SYMBOLS[a.first].text())) << at << ": " << a.first;
  }
}

// The printed expansion of 40 mol % KBr with KI at 1180 K and 960 K, where
// the mean coefficient and the coefficient meet.
TEST(SaltMix2P160, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p160(), {{4557, DLL, LIQUID, 1180, 0.03018, 2e-4},
                              {4557, MTE, LIQUID, 1180, 1.372e-4, 4e-4},
                              {4557, CTE, LIQUID, 1180, 1.456e-4, 4e-4},
                              {4557, MTE, LIQUID, 960, 1.293e-4, 4e-4},
                              {4557, CTE, LIQUID, 960, 1.293e-4, 4e-4},
                              {4554, RES, LIQUID, 1030, 0.00555773353, 1e-8},
                              {4556, SIGMA, LIQUID, 954, 1 / 0.00756333131, 1e-8},
                              {4563, RES, LIQUID, 623, 0.0134771918, 1e-8},
                              {7719, RES, LIQUID, 780, 0.00381144553, 1e-8},
                              {4556, RHO, LIQUID, 1100, 2.26418, 1e-9},
                              {4562, RHO, LIQUID, 800, 2.00466, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p160().at(4557, DLL, LIQUID), DLL, 960), 4e-11);
}

// 66.7 mol % KBr with KNO3 keeps one range for all its sets; 20 mol % KBr
// with KI has its pair on a range wider than its density's.
TEST(SaltMix2P160, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) expectOneRange(p160(), {4563}, p, 623, 1073.16);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p160(), {4564}, p, 623, 1073.16);
  for (int p : {RHO, CTE}) expectOneRange(p160(), {4560, 4561}, p, 650, 860);
  expectOneRange(p160(), {4560, 4561}, RES, 660, 760);
  expectRanges(p160(), {{4554, RHO, 1080, 1230},
                        {4554, SIGMA, 1030, 1260},
                        {4556, RHO, 970, 1170},
                        {4556, RES, 954, 1193.16},
                        {4557, SIGMA, 943, 1133.16},
                        {4559, RES, 973, 1143.16},
                        {4562, MTE, 770, 860},
                        {4562, RES, 780, 880},
                        {7719, SIGMA, 780, 1020}});
}

// Quartic dL/L at 75 and 88 mol % KBr with KF and 20 and 60 mol % with KI,
// cubic elsewhere, each coefficient of a cubic its derivative; all within
// the bounds the compilation holds to, 3e-5 of dL/L's top value, 1.3e-4 of
// the mean coefficient and 5.7e-4 of the coefficient (the 450 K ranges of
// 66.7 and 85 mol % KBr with KNO3 come closest).
TEST(SaltMix2P160, ExpansionFollowsEachDensity) {
  const std::vector<long> withDensity = joined({KF, KI, KNO3});
  expectExpansionWithinStatedBounds(p160(), withDensity, 3e-5, 1.3e-4, 5.7e-4);
  expectExpansionPrinted(p160(), withDensity, {4554, 4555, 4556, 4558}, {}, 2e-12);
}

// KBr makes the iodide melts lighter and the nitrate melts denser.
TEST(SaltMix2P160, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p160(), KI, RHO, 1100, -1);
  expectRunsAlong(p160(), KNO3, RHO, 800, 1);
}
