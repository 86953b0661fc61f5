// zDefine2SaltMixP060: its table of counts (three separators), what each
// melt holds, notes, the sets measured on a neighbouring or on the melt's
// own composition, sources and versions, values worked from the texts,
// ranges of their own, the densities estimated by interpolation between
// the measured lines and the expansion computed from each density; the
// barium fluoride - sodium fluoride group runs on from zDefine2SaltMixP059.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p060() {
  static const Mixtures m(60, 60, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P060, AppendsItsRecordsInOrder) {
  expectClassCounts(60, {5, 7, 5, 5, 1, 1, 1, -1, 4, 4, 4, -1, 6, 6, -1, 2, 2, 2, 2, 2});
  expectIds(p060(), {6150, 3954, 6151, 3955, 6152, 6153, 6154, -1,   3956, 3957,
                     3958, -1,   3961, 3962, -1,   6907, 6908, 6909, 6910, 6911});
  expectHoldsAll(p060(), {"DS", "DPS", "DS", "DS", "S", "S", "S", "-", "D", "D",
                          "D",  "-",   "DP", "DP", "-", "P", "P", "P", "P", "P"});
}

// 33.2 mol % (3954) has its surface tension from 33 mol % and its pair on
// its own composition; 89.1 mol % (3961) its pair from 90 mol %.
TEST(SaltMix2P060, NotesSourcesAndVersions) {
  expectNotedSets(p060(), RHO, {6150, 6151});
  expectNotedSets(p060(), ST, {});
  expectNotedSets(p060(), RES, {});
  expectMeasuredOn(p060(), {{3954, ST, 33, true}, {3954, RES, 33.2, true}, {3961, RES, 90, true}});
  expectEutectics(p060(), {});
  expectVersionsAndSources(p060(), {{"878", 59}}, {{"1988", 59}});
  EXPECT_EQ(str(p060().byId(3954).getComposition()), str(p060().at(3954, SIGMA, LIQUID).getComposition()));
  EXPECT_NE(str(p060().byId(3954).getComposition()), str(p060().at(3954, ST, LIQUID).getComposition()));
  expectExpansionFromDensity(p060(), {6150, 3954, 6151, 3955, 3956, 3957, 3958, 3961, 3962});
}

// 95 Ba(NO2)2 - 5 Ba(NO3)2 (3962), given whole by the compilation, and the
// pairs of the other nitrite melts.
TEST(SaltMix2P060, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p060(), {{3962, RHO, LIQUID, 575, 3.2387, 1e-9},
                              {3962, RHO, LIQUID, 610, 3.2142, 1e-9},
                              {3962, RES, LIQUID, 553, 5.946586e-2, 1e-6},
                              {3962, SIGMA, LIQUID, 613, 33.09762, 1e-6},
                              {3954, RES, LIQUID, 1180, 2.469386e-3, 1e-6},
                              {3954, SIGMA, LIQUID, 1370, 530.3195, 1e-6},
                              {3954, ST, LIQUID, 1173, 0.1333192, 1e-9},
                              {3961, RES, LIQUID, 573, 4.634987e-2, 1e-6},
                              {3961, SIGMA, LIQUID, 613, 32.43518, 1e-6},
                              {6907, RES, LIQUID, 653, 1.733780e-2, 1e-6},
                              {6907, SIGMA, LIQUID, 693, 66.58198, 1e-6}});
  for (long uid : {3954L, 3956L, 3961L, 3962L})
    EXPECT_NEAR(0.0, valueAt(p060().at(uid, DLL, LIQUID), DLL, low(p060().at(uid, DLL, LIQUID))), 2e-10) << uid;
}

// The estimated densities are the lines interpolated in mol % between the
// nearest measured lines on either side, on the overlap of their ranges:
// 20 mol % between 16.5 (zDefine2SaltMixP059) and 33.2, 43 between 33.2
// and 50.
TEST(SaltMix2P060, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(Mixtures(59, 60, 6), {{6150, 3953, 3954, 20, 16.5, 33.2}, {6151, 3954, 3955, 43, 33.2, 50}});
}

// The pairs keep ranges of their own beside the density groups.
TEST(SaltMix2P060, GroupsKeepTheirOwnRanges) {
  expectRanges(p060(), {{6150, RHO, 1250, 1430}, {6150, ST, 1173, 1373},  {3954, RHO, 1250, 1430},
                        {3954, ST, 1173, 1273},  {3954, RES, 1180, 1370}, {3955, CTE, 1230, 1430},
                        {3956, MTE, 1190, 1450}, {3957, RHO, 1230, 1390}, {3958, DLL, 1190, 1390},
                        {3961, RHO, 575, 610},   {3961, RES, 573, 613},   {3962, SIGMA, 553, 613},
                        {6909, RES, 613, 693},   {6911, SIGMA, 633, 673}});
}

// 12.9 mol % BaF2 with cryolite (3956) has a quartic dL/L whose coefficient
// is the derivative of a cubic fit, 89.1 mol % Ba(NO2)2 (3961) a quadratic
// dL/L whose coefficient was fitted apart; the other coefficients are
// their dL/L differentiated term by term.  The barium fluoride - sodium
// fluoride group holds nine melts from the last separator of
// zDefine2SaltMixP059.
TEST(SaltMix2P060, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p060(), {3956, 3961});
  const std::map<long, int> degrees = {{6150, 3}, {3954, 3}, {6151, 3}, {3955, 3}, {3956, 4},
                                       {3957, 2}, {3958, 2}, {3961, 2}, {3962, 2}};
  for (const auto& d : degrees)
    EXPECT_EQ(d.second, powerTerms(p060().at(d.first, DLL, LIQUID).getEquation(0)).rbegin()->first) << d.first;
  expectSeparatorsBetweenGroups(p060());
  const Mixtures seam(59, 60, 6);
  expectSeparatorsBetweenGroups(seam, {11});
  const long first = Mixtures(59, 59, 6).count();
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  long end = first;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(9, end - start);
}
