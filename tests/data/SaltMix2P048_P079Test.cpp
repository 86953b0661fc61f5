// zDefine2SaltMixP079 as far as it stands: the last calcium chloride -
// lithium chloride melts, closing the group of zDefine2SaltMixP078, and the
// separator before the magnesium chloride melts still to come; its table of
// counts, notes, values worked from the texts, ranges, the expansion and
// the way the melts run with their make-up across the class seam.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p079() {
  static const Mixtures m(79, 79, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P079, AppendsItsRecordsInOrder) {
  expectClassCounts(79, {4, 4, -1});
  expectIds(p079(), {4090, 4091, -1});
  expectHoldsAll(p079(), {"D", "D", "-"});
  // The lithium chloride group runs on from the class before.
  const Mixtures seam(78, 79);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4089, seam.record(seam.count() - p079().count() - 1).getUniqueID());
}

TEST(SaltMix2P079, NotesSourcesAndVersions) {
  expectNotedSets(p079(), RHO, {});
  expectMeasuredOn(p079(), {});
  expectEutectics(p079(), {});
  expectVersionsAndSources(p079(), {{"878", 8}}, {{"1988", 8}});
  expectExpansionFromDensity(p079(), {4090, 4091});
}

TEST(SaltMix2P079, ValuesWorkedFromTheTexts) { expectWorkedValues(p079(), {{4090, RHO, LIQUID, 1100, 1.9769, 1e-9}}); }

TEST(SaltMix2P079, GroupsKeepTheirOwnRanges) {
  expectRanges(p079(),
               {{4090, RHO, 982, 1273}, {4090, CTE, 982, 1273}, {4091, RHO, 1029, 1273}, {4091, MTE, 1029, 1273}});
}

TEST(SaltMix2P079, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p079()); }

// The denser CaCl2 raises the lithium chloride melts' density from the
// class before on.
TEST(SaltMix2P079, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(Mixtures(78, 79), {4087, 4088, 4089, 4090, 4091}, RHO, 1100, 1);
}
