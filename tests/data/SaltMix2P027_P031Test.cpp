// zDefine2SaltMixP031: its table of counts (2 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p031() {
  static const Mixtures m(31, 31, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P031, AppendsItsRecordsInOrder) {
  expectClassCounts(31, {-1, 2, 6, 6, 6, 7, 7, 7, 7, 6, 2, -1, 2, 2, 2, 2, 2, 2});
  EXPECT_EQ(-1, p031().record(0).getUniqueID());
  EXPECT_EQ(6768, p031().record(p031().count() - 1).getUniqueID());
}

TEST(SaltMix2P031, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p031(), {"-", "P", "DP", "DP", "DP", "DPV", "DPV", "DPV", "DPV", "DP", "P", "-", "P", "P",
                        "P", "P", "P", "P"});
}

TEST(SaltMix2P031, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p031(), RHO, {6760, 6761, 8550, 8551});
  expectNotes(p031(), SIGMA, {3760, 8550, 8551});
  expectNotes(p031(), VIS, {});
}

TEST(SaltMix2P031, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p031(), {{3758, RES, 33}, {6761, VIS, 69.62}});
}

TEST(SaltMix2P031, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p031());
}
