// zDefine2SaltMixP038: its table of counts (2 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p038() {
  static const Mixtures m(38, 38, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P038, AppendsItsRecordsInOrder) {
  expectClassCounts(38, {6, 6, 6, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, -1, 6, 2, 2, 2});
  EXPECT_EQ(3819, p038().record(0).getUniqueID());
  EXPECT_EQ(6822, p038().record(p038().count() - 1).getUniqueID());
}

TEST(SaltMix2P038, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p038(), {"DP", "DP", "DP", "-", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "P",
                        "P", "P", "P", "-", "DP", "P", "P", "P"});
}

TEST(SaltMix2P038, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p038(), RHO, {});
  expectNotes(p038(), SIGMA, {8572, 8573, 8574, 8575, 8577, 8578});
  expectNotes(p038(), VIS, {6815});
}

TEST(SaltMix2P038, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p038(), {{6814, VIS, 50.2}, {8576, RES, 60}, {3822, RES, 49.9}});
}

TEST(SaltMix2P038, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p038());
}
