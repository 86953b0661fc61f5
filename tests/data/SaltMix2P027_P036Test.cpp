// zDefine2SaltMixP036: its table of counts, what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p036() {
  static const Mixtures m(36, 36, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P036, AppendsItsRecordsInOrder) {
  expectClassCounts(36, {3, 3, 3, 3, 2, 6, 1, 6, 1, 1, 6, 1, 6, 6, 6, 6, 6, 6});
  EXPECT_EQ(8554, p036().record(0).getUniqueID());
  EXPECT_EQ(3799, p036().record(p036().count() - 1).getUniqueID());
}

TEST(SaltMix2P036, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p036(), {"PV", "PV", "PV", "PV", "P", "DP", "Q", "DP", "Q", "Q", "DP", "Q", "DP", "DP", "DP",
                        "DP", "DP", "DP"});
}

TEST(SaltMix2P036, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p036(), RHO, {6790});
  expectNotes(p036(), SIGMA, {3796, 3798, 8554, 8555, 8556});
  expectNotes(p036(), VIS, {6788});
}

TEST(SaltMix2P036, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p036(), {{3797, RES, 50}, {3799, RES, 80.25}});
}

TEST(SaltMix2P036, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p036());
}
