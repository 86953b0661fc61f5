// zDefine2SaltMixP122: the last caesium bromide - potassium chloride melt,
// caesium bromide with sodium bromide, sodium chloride and zinc sulfate, and
// the first caesium chloride - caesium fluoride melts, every set the
// compilation's; its table of counts, the groups that run on across the
// classes, notes and sources, values worked from the texts, ranges, the
// expansion and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p122() {
  static const Mixtures m(122, 122, 91);
  return m;
}

// Each group in order of its CsBr or CsCl content.
const std::vector<long> NABR = {6321, 6322, 6323};
const std::vector<long> NACL = {7280, 7281, 7282, 7283, 7284, 7285, 7286, 7287, 7288};
const std::vector<long> ZNSO4 = {7289, 7290, 7291, 7292, 7293, 7294, 7295, 7296, 7297};
const std::vector<long> CSF = {4349, 4350};

}  // namespace

TEST(SaltMix2P122, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(122, {2, -1,
                          1, 1, 1, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          2, 2, 2, 2, 2, 2, 2, 2, 2, -1,
                          6, 6});
  expectIds(p122(), joined({{7279, -1}, NABR, {-1}, NACL, {-1}, ZNSO4, {-1}, CSF}));
  expectHoldsAll(p122(), {"P", "-",
                          "S", "S", "S", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "DP", "DP"});
  // clang-format on
  expectSeparatorsBetweenGroups(p122());
}

// The potassium chloride group of the class before ends here with its
// 90 mol % melt, without a separator between the classes.
TEST(SaltMix2P122, ThePotassiumChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(121, 122);
  const long first = both.count() - p122().count();
  EXPECT_FALSE(isSeparator(both.record(first - 1)));
  EXPECT_EQ(7278, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {7276, 7277, 7278, 7279}, SIGMA, 1060, -1);
}

// Oxygen stands at four times the zinc sulfate's mol %; those names alone
// carry the formula markup.
TEST(SaltMix2P122, TheZincSulfateMeltsCountEveryAtom) {
  for (long uid : ZNSO4) {
    const Material& m = p122().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    EXPECT_EQ(0u, str(m.getFullName()).find("CC(")) << uid;
  }
  for (long uid : joined({{7279}, NABR, NACL, CSF}))
    EXPECT_EQ(std::string::npos, str(p122().byId(uid).getFullName()).find("CC(")) << uid;
}

TEST(SaltMix2P122, NotesSourcesAndVersions) {
  expectNotedSets(p122(), RHO, {});
  expectNotedSets(p122(), ST, {});
  expectNotedSets(p122(), RES, {});
  expectExpansionFromDensity(p122(), {CSF.begin(), CSF.end()});
  expectMeasuredOn(p122(), {});
  expectEutectics(p122(), {});
  expectVersionsAndSources(p122(), {{"878", 53}}, {{"1988", 53}});
}

TEST(SaltMix2P122, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p122(), {{7279, SIGMA, LIQUID, 1060, 114.93807, 1e-6},
                              {6321, ST, LIQUID, 1000, 0.0907, 1e-9},
                              {7280, RES, LIQUID, 1100, 3.3356149e-3, 1e-6},
                              {7289, SIGMA, LIQUID, 800, 3.9862982, 1e-6},
                              {4349, RHO, LIQUID, 1000, 3.4947, 1e-9},
                              {4350, DLL, LIQUID, 1000, 8.81932394e-3, 1e-8}});
}

// The sodium chloride and the zinc sulfate pairs share their ranges, the
// sodium bromide surface tensions their upper end.
TEST(SaltMix2P122, EachSetKeepsItsOwnRange) {
  expectOneRange(p122(), NACL, SIGMA, 1073, 1123.16);
  expectOneRange(p122(), ZNSO4, RES, 780, 820);
  expectOneRange(p122(), CSF, RHO, 930, 1070);
  expectRanges(p122(), {{7279, SIGMA, 1048, 1073.16},
                        {6321, ST, 940, 1140},
                        {6322, ST, 820, 1140},
                        {6323, ST, 800, 1140},
                        {4349, SIGMA, 980, 1170},
                        {4350, SIGMA, 970, 1170},
                        {4349, MTE, 930, 1070},
                        {4350, CTE, 930, 1070}});
}

TEST(SaltMix2P122, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p122());
  expectExpansionWithinComputedBounds(p122(), CSF);
  expectExpansionDegrees(p122(), {{4349, 3}, {4350, 3}});
  expectMeanCoefficientDigits(p122(), CSF);
}

// CsBr lowers the conductance of molten NaCl and the surface tension of
// molten NaBr and raises the conductance of the zinc sulfate melts; the
// compilation's 27 mol % line lies above its neighbours' at 800 K (8.4 S/m
// where the 24 and 30 mol % melts give 4.4 and 6.2), kept as quoted.  CsCl
// lowers the density and the conductance of molten CsF.
TEST(SaltMix2P122, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p122(), NACL, SIGMA, 1100, -1);
  expectRunsAlong(p122(), NABR, ST, 1000, -1);
  expectRunsAlong(p122(), {7289, 7290, 7292, 7293, 7294, 7295, 7296, 7297}, SIGMA, 800, 1);
  expectRunsAlong(p122(), {7290, 7291}, SIGMA, 800, 1);
  expectRunsAlong(p122(), {7291, 7292}, SIGMA, 800, -1);
  expectRunsAlong(p122(), CSF, RHO, 1000, -1);
  expectRunsAlong(p122(), CSF, SIGMA, 1100, -1);
}
