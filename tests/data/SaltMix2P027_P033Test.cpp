// zDefine2SaltMixP033: its table of counts, what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p033() {
  static const Mixtures m(33, 33, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P033, AppendsItsRecordsInOrder) {
  expectClassCounts(33, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(3768, p033().record(0).getUniqueID());
  EXPECT_EQ(3775, p033().record(p033().count() - 1).getUniqueID());
}

TEST(SaltMix2P033, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p033(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
}

TEST(SaltMix2P033, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p033(), RHO, {6778, 6779});
  expectNotes(p033(), SIGMA, {3768, 3769, 3770, 3771, 3773, 3775});
  expectNotes(p033(), VIS, {3768, 3769, 3770, 3771, 3773, 3775});
}

TEST(SaltMix2P033, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p033(), {{3772, RES, 40}, {3772, VIS, 40}, {3774, RES, 50}, {3774, VIS, 50}});
}

TEST(SaltMix2P033, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p033());
}
