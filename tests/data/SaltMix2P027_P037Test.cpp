// zDefine2SaltMixP037: its table of counts (3 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p037() {
  static const Mixtures m(37, 37, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P037, AppendsItsRecordsInOrder) {
  expectClassCounts(37, {-1, 6, 6, 6, 6, 6, 6, -1, 2, 2, 2, 2, 2, 2, -1, 6, 6, 6});
  EXPECT_EQ(-1, p037().record(0).getUniqueID());
  EXPECT_EQ(3818, p037().record(p037().count() - 1).getUniqueID());
}

TEST(SaltMix2P037, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p037(), {"-", "DP", "DP", "DP", "DP", "DP", "DP", "-", "P", "P", "P", "P", "P", "P", "-",
                        "DP", "DP", "DP"});
}

TEST(SaltMix2P037, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p037(), RHO, {}, {3801, 3802, 3803, 3804, 3805});
  expectNotes(p037(), SIGMA, {});
  expectNotes(p037(), VIS, {});
}

TEST(SaltMix2P037, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p037(), {});
}

TEST(SaltMix2P037, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p037());
}
