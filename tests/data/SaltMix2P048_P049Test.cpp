// zDefine2SaltMixP049: its table of counts (no separator), what each melt
// holds, notes, the pair measured on a neighbouring melt, sources and
// versions, values worked from the texts, ranges of their own and the
// expansion computed from each density; the group runs on from
// zDefine2SaltMixP048.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p049() {
  static const Mixtures m(49, 49, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P049, AppendsItsRecordsInOrder) {
  expectClassCounts(49, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p049(), {3889, 6877, 6106, 3890, 6878, 6107, 3891, 6108, 3892});
  expectHoldsAll(p049(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// The estimated densities are those of the whole-number and 17.63 mol %
// melts; 40 BaCl2 - 60 CsCl (6108) has its pair from 39.65 mol %.
TEST(SaltMix2P049, NotesSourcesAndVersions) {
  const std::set<long> estimatedDensity = {6877, 6106, 6878, 6107, 6108};
  expectNotedSets(p049(), RHO, estimatedDensity);
  expectNotedSets(p049(), ST, {3889, 6877, 3890, 6878, 3891, 3892});
  expectNotedSets(p049(), RES, {3889, 6106, 3890, 6107, 3892});
  expectNotedSets(p049(), VIS, estimatedDensity);
  expectMeasuredOn(p049(), {{6108, RES, 39.65, true}});
  expectVersionsAndSources(p049(), {{"878", 71}, {"878 952", 1}}, {{"1988", 72}});
  EXPECT_EQ("878 952", str(p049().at(6877, VIS, LIQUID).getAddEditHistoryVersionStr()));
  expectExpansionFromDensity(p049(), estimatedDensity);
}

TEST(SaltMix2P049, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p049(), {{3889, RHO, LIQUID, 980, 2.77493, 1e-9},
                              {3889, RHO, LIQUID, 1270, 2.454045, 1e-9},
                              {3889, RES, LIQUID, 1070, 7.263995e-3, 1e-6},
                              {3889, SIGMA, LIQUID, 1070, 137.6653, 1e-6},
                              {3889, RES, LIQUID, 1280, 5.769148e-3, 1e-6},
                              {3889, VIS, LIQUID, 1070, 1.191265e-3, 1e-6},
                              {3889, VIS, LIQUID, 1250, 8.731022e-4, 1e-6},
                              {3889, ST, LIQUID, 1080, 7.902902e-2, 1e-6},
                              {6878, ST, LIQUID, 1273.16, 6.583701e-2, 1e-6},
                              {6108, RES, LIQUID, 1040, 9.335016e-3, 1e-6},
                              {6108, SIGMA, LIQUID, 1280, 153.9201, 1e-6}});
}

// Within one record the groups lie on ranges of their own; two surface
// tensions end at 1273.16 K.
TEST(SaltMix2P049, GroupsKeepTheirOwnRanges) {
  expectRanges(p049(), {{6106, RHO, 980, 1270}, {6106, ST, 1080, 1260},     {6106, RES, 1062, 1280},
                {6106, VIS, 1023, 1244}, {6878, ST, 1080, 1273.16}, {3891, ST, 1092, 1273.16},
                {6877, VIS, 1070, 1280}, {3890, SIGMA, 1048, 1280}, {6108, ST, 1120, 1260},
                {3892, VIS, 1030, 1200}, {3892, MTE, 980, 1270}});
}

// The estimated densities' coefficients are quadratics fitted to their
// quartic dL/L's derivative; the group runs on from the last separator of
// zDefine2SaltMixP048 with none between.
TEST(SaltMix2P049, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p049(), {6877, 6106, 6878, 6107, 6108});
  const Mixtures seam(48, 49, 6);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_FALSE(isSeparator(seam.record(Mixtures(48, 48, 6).count())));
}
