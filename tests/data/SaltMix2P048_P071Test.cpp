// zDefine2SaltMixP071: its table of counts (one separator), what each melt
// holds, notes, the sets measured on named melts, values worked from the
// texts, ranges of their own (1073.16 K against 1073 K), the densities
// interpolated between the measured lines and the expansion in two
// degrees; the beryllium fluoride - lithium fluoride group that runs from
// zDefine2SaltMixP069 ends here.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p071() {
  static const Mixtures m(71, 71, 91);
  return m;
}

const std::set<long> ESTIMATED_DENSITY = {7018, 8615, 8616, 8628};
const std::set<long> DENSITY_GROUPS = {7018, 3999, 8615, 8616, 4000, 4003, 8628, 4004, 4005};

}  // namespace

TEST(SaltMix2P071, AppendsItsRecordsInOrder) {
  expectClassCounts(71, {7, 5, 5, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1, -1, 1, 5, 5, 5, 6});
  expectIds(p071(), {7018, 3999, 8615, 8616, 4000, 8617, 8618, 8619, 8620, 8621,
                     8622, 8623, 8624, -1,   8627, 4003, 8628, 4004, 4005});
  expectHoldsAll(p071(), {"DPV", "DV", "DV", "DV", "DV", "V", "V", "V", "V", "V",
                          "V",   "V",  "V",  "-",  "V",  "DV", "DV", "DV", "DVS"});
}

// 74.9 mol % BeF2 - LiF (3999) has its viscosity from 75 mol %, 36 mol %
// BeF2 - NaF (4005) its surface tension from 37 mol %.
TEST(SaltMix2P071, NotesSourcesAndVersions) {
  expectNotedSets(p071(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p071(), RES, {});
  expectNotedSets(p071(), VIS, {4000, 4005});
  expectNotedSets(p071(), ST, {});
  expectMeasuredOn(p071(), {{3999, VIS, 75, true}, {4005, ST, 37, true}});
  expectVersionsAndSources(p071(), {{"878", 57}}, {{"1988", 57}});
  expectExpansionFromDensity(p071(), DENSITY_GROUPS);
}

TEST(SaltMix2P071, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p071(), {{3999, RHO, LIQUID, 860, 1.95246, 1e-9},
                              {8624, VIS, LIQUID, 1240, 2.209872, 1e-6},
                              {8627, VIS, LIQUID, 1073.16, 2.889931e-3, 1e-6},
                              {4005, ST, LIQUID, 780, 0.2096, 1e-9}});
  for (long uid : {7018L, 3999L, 4000L, 8628L}) {
    const BlockOfData& d = p071().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

// 70 mol % BeF2 - LiF lies between 50.2 mol % (zDefine2SaltMixP070) and
// 74.9 mol %.
TEST(SaltMix2P071, EstimatedDensitiesAreInterpolated) {
  const Mixtures seam(70, 71);
  expectInterpolatedDensities(seam, {{7018, 3998, 3999, 70, 50.2, 74.9},
                                     {8615, 3999, 4000, 79.99, 74.9, 89.2},
                                     {8616, 3999, 4000, 85, 74.9, 89.2},
                                     {8628, 4003, 4004, 30.17, 30, 33.3}});
}

TEST(SaltMix2P071, GroupsKeepTheirOwnRanges) {
  expectRanges(p071(), {{7018, RES, 770, 820},     {7018, VIS, 760, 940},      {3999, RHO, 860, 1130},
                        {8615, MTE, 1020, 1130},   {4000, VIS, 870, 1101},     {8624, VIS, 980, 1240},
                        {8627, VIS, 973, 1073.16}, {4003, RHO, 873, 1073},     {4003, VIS, 873, 1073.16},
                        {4005, ST, 780, 1060},     {4005, VIS, 873, 1073.16}});
}

// 74.9 and 89.2 mol % BeF2 - LiF (3999, 4000) have a quadratic dL/L, the
// others cubics, each differentiated term by term; the mean coefficient
// printed to 6 decimals beside an estimated density, to 8 elsewhere.
TEST(SaltMix2P071, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p071());
  for (long uid : DENSITY_GROUPS) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid == 3999 || uid == 4000 ? 2 : 3,
              powerTerms(p071().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
    const std::string text = str(p071().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(ESTIMATED_DENSITY.count(uid) ? 6u : 8u, text.find('E') - text.find('.') - 1) << text;
  }
}

// The beryllium fluoride - lithium fluoride group holds 29 melts, from
// zDefine2SaltMixP069's last separator to the separator here.
TEST(SaltMix2P071, TheSeparatorClosesTheLithiumGroup) {
  expectSeparatorsBetweenGroups(p071());
  const Mixtures seam(69, 71, 6);
  const long first = Mixtures(69, 70, 6).count();
  expectSeparatorsBetweenGroups(seam, {12});
  ASSERT_TRUE(isSeparator(seam.record(first + 13)));
  long start = first + 13;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(29, first + 13 - start);
}
