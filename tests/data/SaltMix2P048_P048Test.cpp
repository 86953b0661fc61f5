// zDefine2SaltMixP048: its table of counts (4 separators), what each melt
// holds, notes, sources and versions, values worked from the texts, the
// groups on ranges of their own and the expansion computed from each
// density.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p048() {
  static const Mixtures m(48, 48, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P048, AppendsItsRecordsInOrder) {
  expectClassCounts(48, {4, -1, 2, 2, 2, 2, -1, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, -1, 4, 4, 4, -1, 3, 8});
  expectIds(p048(), {3913, -1,   6864, 6865, 6866, 6867, -1,   6868, 6869, 6103, 6870, 6104,
                      6871, 6872, 6873, 6874, 6875, -1,   3886, 3887, 3888, -1,   6876, 6105});
}

TEST(SaltMix2P048, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p048(), {"D", "-", "P", "P", "P", "P", "-", "P", "P", "PS", "PS", "PS",
                          "P", "P", "P", "P", "P", "-", "D", "D", "D", "-", "PV", "DPVS"});
}

// Only the density of 10 BaCl2 - 90 CsCl (6105) is estimated, not its
// expansion curves; none of the melts was measured on a neighbour.
TEST(SaltMix2P048, NotesSourcesAndVersions) {
  expectNotedSets(p048(), RHO, {6105});
  expectNotedSets(p048(), RES, {6103, 6104, 6105});
  expectNotedSets(p048(), ST, {6870});
  expectNotedSets(p048(), VIS, {6876, 6105});
  expectMeasuredOn(p048(), {});
  expectVersionsAndSources(p048(), {{"878", 58}}, {{"1988", 58}});
  expectExpansionFromDensity(p048(), {6105});
}

TEST(SaltMix2P048, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p048(), {{3913, RHO, LIQUID, 1250, 3.123, 1e-9},
                              {3913, RHO, LIQUID, 1320, 3.06504, 1e-9},
                              {6864, RES, LIQUID, 1275, 6.849269e-3, 1e-6},
                              {6864, SIGMA, LIQUID, 1275, 146.0010, 1e-6},
                              {6864, SIGMA, LIQUID, 1370, 182.3680, 1e-6},
                              {3886, DLL, LIQUID, 970, 9.174830e-3, 1e-6},
                              {6105, DLL, LIQUID, 1270, 4.159269e-2, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p048().at(3886, DLL, LIQUID), DLL, 870), 1e-10);
  EXPECT_NEAR(0.0, valueAt(p048().at(6105, DLL, LIQUID), DLL, 980), 1e-9);
}

// Each group keeps its own range: the surface tension of the calcium
// chloride melts beside their conductance pair, and the four groups of
// 10 BaCl2 - 90 CsCl on four ranges.
TEST(SaltMix2P048, GroupsKeepTheirOwnRanges) {
  expectRanges(p048(), {{6103, ST, 930, 1070},  {6103, RES, 980, 1360}, {6870, ST, 913, 1070}, {6870, SIGMA, 980, 1360},
                {6104, ST, 880, 1070},  {6104, RES, 980, 1360}, {6876, RES, 1070, 1280}, {6876, VIS, 1041, 1205},
                {6105, RHO, 980, 1270}, {6105, CTE, 980, 1270}, {6105, ST, 1080, 1260}, {6105, SIGMA, 1070, 1280},
                {6105, VIS, 1053, 1223}, {3888, MTE, 880, 960}, {6867, RES, 1275, 1370}});
}

// The coefficient of 10 BaCl2 - 90 CsCl (6105) is the compilation's
// quadratic fit to the quartic dL/L's derivative.
TEST(SaltMix2P048, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p048(), {6105});
  expectSeparatorsBetweenGroups(p048());
}
