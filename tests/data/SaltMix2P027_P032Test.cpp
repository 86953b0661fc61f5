// zDefine2SaltMixP032: its table of counts (4 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p032() {
  static const Mixtures m(32, 32, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P032, AppendsItsRecordsInOrder) {
  expectClassCounts(32, {2, -1, 2, -1, 2, 2, 2, 2, 2, 2, -1, 7, 7, 7, 7, 7, -1, 5, 7});
  EXPECT_EQ(6769, p032().record(0).getUniqueID());
  EXPECT_EQ(6777, p032().record(p032().count() - 1).getUniqueID());
}

TEST(SaltMix2P032, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p032(), {"P", "-", "P", "-", "P", "P", "P", "P", "P", "P", "-", "DPV", "DPV", "DPV", "DPV",
                        "DPV", "-", "DV", "DPV"});
}

TEST(SaltMix2P032, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p032(), RHO, {6777});
  expectNotes(p032(), SIGMA, {});
  expectNotes(p032(), VIS, {3767});
}

TEST(SaltMix2P032, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p032(), {});
}

TEST(SaltMix2P032, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p032());
}
