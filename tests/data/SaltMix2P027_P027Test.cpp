// zDefine2SaltMixP027: its table of counts, what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p027() {
  static const Mixtures m(27, 27, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P027, AppendsItsRecordsInOrder) {
  expectClassCounts(27, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(3736, p027().record(0).getUniqueID());
  EXPECT_EQ(8542, p027().record(p027().count() - 1).getUniqueID());
}

TEST(SaltMix2P027, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p027(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
}

TEST(SaltMix2P027, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p027(), RHO, {8537, 8538, 8539, 8540, 8541, 8542});
  expectNotes(p027(), SIGMA, {3737, 3739, 8537, 8538, 8539, 8540, 8541, 8542});
  expectNotes(p027(), VIS, {3736, 3737, 3738});
}

TEST(SaltMix2P027, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p027(), {{3739, VIS, 59.1}});
}

TEST(SaltMix2P027, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p027());
}
