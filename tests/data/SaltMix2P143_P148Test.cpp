// zDefine2SaltMixP148: the iron(II) chloride - iron(II) sulfide, iron(III)
// chloride - sodium chloride, gallium(III) chloride - potassium chloride
// and gallium chloride - lithium chloride melts, each group after a
// separator, every set the compilation's; its table of counts, the
// separators' own texts, notes and sources, the pair measured on a
// neighbouring melt, values worked from the texts, ranges, the expansion
// and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p148() {
  static const Mixtures m(148, 148, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> FES = {7469, 7470, 7471, 4516, 4517};
const std::vector<long> NACL = {7473, 7474, 7475, 7476, 7477, 7478, 7479, 7480, 7481};
const std::vector<long> KCL = {7484, 7485, 7486, 7487, 7488, 7489};
const std::vector<long> LICL = {7490, 7491, 7492, 7493, 7494, 7495};
const std::vector<long> WITH_DENSITY = {4516, 4517};

/// The words of a separator's family text after the SALTS tag.
std::vector<std::string> wordsOf(const Material& m) {
  std::istringstream in(str(m.getElementFamily()));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return std::vector<std::string>(words.begin() + 1, words.end());
}

}  // namespace

TEST(SaltMix2P148, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(148, {-1, 2, 2, 2, 6, 6,
                          -1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 2, 2, 2, 2, 2, 2,
                          -1, 2, 2, 2, 2, 2, 2});
  expectIds(p148(), joined({{-1}, FES, {-1}, NACL, {-1}, KCL, {-1}, LICL}));
  expectHoldsAll(p148(), {"-", "P", "P", "P", "DP", "DP",
                          "-", "P", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "P", "P", "P", "P", "P", "P",
                          "-", "P", "P", "P", "P", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p148());
}

// The separators' texts are the compilation's own: the one before the
// iron(III) chloride melts names sulfur first, the last one GaCl3 once for
// the gallium groups on both its sides.
TEST(SaltMix2P148, TheSeparatorsKeepTheirOwnTexts) {
  EXPECT_EQ("S", wordsOf(p148().record(6)).at(0));
  const std::vector<std::string> last = wordsOf(p148().record(23));
  int gallium = 0;
  for (const std::string& w : last) gallium += w == "GaCl3";
  EXPECT_EQ(1, gallium);
}

TEST(SaltMix2P148, NotesSourcesAndVersions) {
  expectNotedSets(p148(), RHO, {});
  expectNotedSets(p148(), RES, {4516});
  expectExpansionFromDensity(p148(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p148(), {{4517, RES, 95.14, true}});
  expectEutectics(p148(), {});
  expectVersionsAndSources(p148(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P148, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p148(), {{4516, RHO, LIQUID, 1110, 2.2763970, 1e-9},
                              {4517, RHO, LIQUID, 1000, 2.3314, 1e-9},
                              {7469, RES, LIQUID, 1100, 4.8844327e-3, 1e-8},
                              {4517, SIGMA, LIQUID, 1100, 160.969513, 1e-8},
                              {7473, SIGMA, LIQUID, 650, 96.7022495, 1e-8},
                              {7484, RES, LIQUID, 873, 1 / 80.3916, 1e-5},
                              {7495, SIGMA, LIQUID, 450, 4.86668419, 1e-8}});
}

// The iron(II) chloride pairs share one range, while their densities keep
// their own; the ranges of the other groups mostly end at .16 K.
TEST(SaltMix2P148, EachSetKeepsItsOwnRange) {
  expectOneRange(p148(), FES, RES, 1000, 1180);
  expectOneRange(p148(), {7493, 7494, 7495}, SIGMA, 373, 473.16);
  expectRanges(p148(), {{4516, RHO, 1100, 1120},
                        {4516, CTE, 1100, 1120},
                        {4517, DLL, 1000, 1140},
                        {7473, SIGMA, 543, 723.16},
                        {7474, RES, 449, 599},
                        {7478, SIGMA, 503, 653.16},
                        {7481, RES, 553, 693.16},
                        {7484, SIGMA, 873, 973.16},
                        {7489, RES, 373, 573.16},
                        {7490, SIGMA, 673, 873.16}});
}

TEST(SaltMix2P148, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p148());
  expectExpansionDegrees(p148(), {{4516, 3}, {4517, 3}});
  expectMeanCoefficientDigits(p148(), WITH_DENSITY);
  expectDecimals(p148(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p148(), p, 8);
}

// The chlorides lower each melt's conductance as they are added, but for
// the 57.9 mol % iron(III) chloride melt, which conducts as the 56 mol %
// one does.
TEST(SaltMix2P148, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p148(), FES, SIGMA, 1100, -1);
  expectRunsAlong(p148(), {7473, 7474, 7475, 7476, 7477}, SIGMA, 580, -1);
  expectRunsAlong(p148(), {7478, 7479, 7480, 7481}, SIGMA, 580, -1);
  expectRunsAlong(p148(), {7485, 7486, 7487}, SIGMA, 673, -1);
  expectRunsAlong(p148(), {7487, 7488, 7489}, SIGMA, 473, -1);
  expectRunsAlong(p148(), {7490, 7491}, SIGMA, 673, -1);
  expectRunsAlong(p148(), {7491, 7492, 7493, 7494, 7495}, SIGMA, 473, -1);
}
