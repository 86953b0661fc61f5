// zDefine2SaltMixP052: its table of counts (three separators, the first
// opening the class), what each melt holds, notes, the pair measured on a
// neighbouring melt, sources and versions, values worked from the texts,
// ranges of their own and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p052() {
  static const Mixtures m(52, 52, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P052, AppendsItsRecordsInOrder) {
  expectClassCounts(52, {-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 3, 3, 3, 3, 3, 3, 3, -1, 8, 8, 8});
  expectIds(p052(), {-1,   6121, 6122, 6123, 6124, 6125, 6126, 6127, 6128, 6129, -1,
                     6130, 6131, 6132, 6133, 6134, 6135, 6136, -1,   3914, 6880, 3915});
  expectHoldsAll(p052(), {"-",  "S",  "S",  "S",  "S",  "S",  "S",    "S",    "S",   "S",   "-",
                          "PS", "PS", "PS", "PS", "PS", "PS", "PS", "-", "DPVS", "DPVS", "DPVS"});
}

// 22.4 BaCl2 - 77.6 LiCl (6880) has its density, viscosity and surface
// tension estimated, its neighbours their pairs; the 86 mol % lanthanum
// chloride melt (6136) has its pair from 86.31 mol %.
TEST(SaltMix2P052, NotesSourcesAndVersions) {
  expectNotedSets(p052(), RHO, {6880});
  expectNotedSets(p052(), ST, {6880});
  expectNotedSets(p052(), RES, {6133, 3914, 3915});
  expectNotedSets(p052(), VIS, {6880});
  expectMeasuredOn(p052(), {{6136, RES, 86.31, true}});
  expectVersionsAndSources(p052(), {{"878", 54}}, {{"1988", 54}});
  EXPECT_EQ("", str(p052().at(6136, ST, LIQUID).getComposition()));
  expectExpansionFromDensity(p052(), {3914, 6880, 3915});
}

TEST(SaltMix2P052, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p052(), {{6121, ST, LIQUID, 1073, 0.1351595, 1e-9},
                              {6121, ST, LIQUID, 1273, 0.1234595, 1e-9},
                              {6130, RES, LIQUID, 1140, 7.864773e-3, 1e-6},
                              {6130, SIGMA, LIQUID, 1270, 161.8940, 1e-6},
                              {6136, RES, LIQUID, 1250, 5.388706e-3, 1e-6},
                              {6136, SIGMA, LIQUID, 1300, 200.9491, 1e-6},
                              {3914, RHO, LIQUID, 880, 1.9586, 1e-9},
                              {3914, RHO, LIQUID, 1070, 1.8009, 1e-9},
                              {3914, VIS, LIQUID, 1010, 1.329710e-3, 1e-6},
                              {3914, VIS, LIQUID, 1160, 1.033665e-3, 1e-6},
                              {6880, RHO, LIQUID, 950, 2.243501, 1e-6},
                              {6880, RHO, LIQUID, 1070, 2.147660, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p052().at(3914, DLL, LIQUID), DLL, 880), 1e-10);
  // The estimated density's printed mean coefficient over 120 K gives the
  // expansion that density implies.
  EXPECT_NEAR(0.0146593, valueAt(p052().at(6880, MTE, LIQUID), MTE, 1070) * 120, 1e-7);
}

// Each group keeps its own range: the lithium chloride melts' four groups
// lie on four ranges.
TEST(SaltMix2P052, GroupsKeepTheirOwnRanges) {
  expectRanges(p052(), {{6124, ST, 1123, 1323},  {6126, ST, 1173, 1348},  {6131, ST, 1070, 1260},
                        {6131, RES, 1140, 1270}, {6133, SIGMA, 1153, 1277}, {6136, ST, 1250, 1320},
                        {6136, RES, 1250, 1300}, {3914, RHO, 880, 1070},  {3914, ST, 880, 1060},
                        {3914, SIGMA, 1080, 1270}, {3914, VIS, 1010, 1160}, {6880, CTE, 950, 1070},
                        {6880, ST, 946, 1060},   {6880, VIS, 1018, 1169}, {3915, ST, 960, 1060},
                        {3915, VIS, 1020, 1170}});
}

// Every coefficient of the class is its cubic dL/L differentiated term by
// term.  The potassium chloride group closes with zDefine2SaltMixP051: this
// class opens with the separator after it.
TEST(SaltMix2P052, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p052());
  expectSeparatorsBetweenGroups(p052());
  const Mixtures seam(51, 52, 6);
  expectSeparatorsBetweenGroups(seam);
  const long first = Mixtures(51, 51, 6).count();
  EXPECT_EQ("KCl", secondSalt(seam.record(first - 1)));
  EXPECT_TRUE(isSeparator(seam.record(first)));
}
