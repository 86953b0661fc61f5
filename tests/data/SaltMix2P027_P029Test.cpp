// zDefine2SaltMixP029: its table of counts (2 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p029() {
  static const Mixtures m(29, 29, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P029, AppendsItsRecordsInOrder) {
  expectClassCounts(29, {2, 2, -1, 2, 6, 2, 2, 2, -1, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(6749, p029().record(0).getUniqueID());
  EXPECT_EQ(3748, p029().record(p029().count() - 1).getUniqueID());
}

TEST(SaltMix2P029, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p029(), {"P", "P", "-", "P", "DP", "P", "P", "P", "-", "DPV", "DPV", "DPV", "DPV", "DPV",
                        "DPV", "DPV"});
}

TEST(SaltMix2P029, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p029(), RHO, {6755, 6756});
  expectNotes(p029(), SIGMA, {3745, 3746, 3747, 3748});
  expectNotes(p029(), VIS, {6755, 6756});
}

TEST(SaltMix2P029, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p029(), {});
}

TEST(SaltMix2P029, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p029());
}
