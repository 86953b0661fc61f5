// zDefine2SaltMixP034: its table of counts, what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p034() {
  static const Mixtures m(34, 34, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P034, AppendsItsRecordsInOrder) {
  expectClassCounts(34, {7, 7, 7, 7, 7, 7, 7, 5, 5, 5, 5});
  EXPECT_EQ(3776, p034().record(0).getUniqueID());
  EXPECT_EQ(3784, p034().record(p034().count() - 1).getUniqueID());
}

TEST(SaltMix2P034, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p034(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DV", "DV", "DV", "DV"});
}

TEST(SaltMix2P034, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p034(), RHO, {6780, 6781});
  expectNotes(p034(), SIGMA, {3776, 3777, 3778, 3779, 3780});
  expectNotes(p034(), VIS, {3776, 3777, 3778, 3779, 3780, 3782, 3783, 3784});
}

TEST(SaltMix2P034, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p034(), {{3781, VIS, 80}});
}

TEST(SaltMix2P034, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p034());
}
