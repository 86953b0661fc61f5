// zDefine2SaltMixP190, its first four records: the last potassium chloride
// - rubidium bromide melts, closing the group the class before opens, and
// the separator after them; its table of counts, the group that runs on
// from the class before, notes and sources, values worked from the
// compilation's texts, ranges and digits, and the lines fitted here along
// the group.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P189_Support.h"

using namespace SaltMix2P189Test;

namespace {

const Mixtures& p190() {
  static const Mixtures m(190, 190, 29);
  return m;
}

const std::vector<long> RBBR = {6434, 6435, 6436};

}  // namespace

TEST(SaltMix2P190, AppendsItsRecordsInOrder) {
  expectClassCounts(190, {3, 3, 3, -1});
  expectIds(p190(), joined({RBBR, {-1}}));
  expectHoldsAll(p190(), {"PS", "PS", "PS", "-"});
  expectRisingFirstSalt(p190(), RBBR);
  expectNamesMarkedUp(p190());
  // The separator before the rubidium chloride melts names Pr and not Br,
  // as the compilation prints it: Br, of the group before, is left out.
  const std::string family = str(p190().record(3).getElementFamily());
  EXPECT_NE(std::string::npos, family.find(" Pr ")) << family;
  EXPECT_EQ(std::string::npos, family.find(" Br ")) << family;
  EXPECT_NE(std::string::npos, family.find(" RbCl")) << family;
}

// The group goes on from the class before without a separator between the
// classes, KCl raising the conductance from melt to melt.
TEST(SaltMix2P190, TheRubidiumBromideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(190, 7820);
  const Mixtures both(189, 190);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, SIGMA, 1100, 1);
  expectRunsAlong(both, {7820, 6434, 6435, 6436}, ST, 1100, 1);
}

TEST(SaltMix2P190, NotesSourcesAndVersions) {
  for (int p : {ST, RES}) expectNotedSets(p190(), p, {});
  expectMeasuredOn(p190(), {});
  expectEutectics(p190(), {});
  expectVersionsAndSources(p190(), {{"878", 9}}, {{"1988", 9}});
  expectPairFits(p190(), {});
}

TEST(SaltMix2P190, ValuesWorkedFromTheCompilationsTexts) {
  expectWorkedValues(p190(), {{6434, ST, LIQUID, 1150, 0.08354, 1e-9},
                              {6434, RES, LIQUID, 1043, 5.54202282e-3, 1e-8},
                              {6434, SIGMA, LIQUID, 1123.16, 198.347852, 1e-8}});
}

TEST(SaltMix2P190, EachSetKeepsItsOwnRangeAndDigits) {
  expectOneRange(p190(), RBBR, RES, 1043, 1123.16);
  expectRanges(p190(), {{6434, ST, 1080, 1220}, {6435, ST, 1070, 1230}, {6436, ST, 1060, 1250}});
  expectDecimals(p190(), ST, 6);
  for (int p : {RES, SIGMA}) expectDecimals(p190(), p, 8);
}

// The 80 and 90 mol % KCl melts' lines run straight with the mol % of KCl
// from the compilation's 70 mol % melt.
TEST(SaltMix2P190, TheFittedLinesRunAlongTheGroup) {
  for (int p : {ST, RES}) expectLinesAlongMolPercent(p190(), RBBR, p);
}
