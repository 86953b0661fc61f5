// zDefine2SaltMixP035: its table of counts (3 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p035() {
  static const Mixtures m(35, 35, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P035, AppendsItsRecordsInOrder) {
  expectClassCounts(35, {5, 5, -1, 7, 6, 6, 6, 6, 4, 4, -1, 4, 4, 4, -1, 1, 3});
  EXPECT_EQ(8552, p035().record(0).getUniqueID());
  EXPECT_EQ(6787, p035().record(p035().count() - 1).getUniqueID());
}

TEST(SaltMix2P035, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p035(), {"DV", "DV", "-", "DPV", "DP", "DP", "DP", "DP", "D", "D", "-", "D", "D", "D", "-",
                        "V", "PV"});
}

TEST(SaltMix2P035, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p035(), RHO, {8552});
  expectNotes(p035(), SIGMA, {3787, 3788, 3789, 3790});
  expectNotes(p035(), VIS, {3785, 6787});
}

TEST(SaltMix2P035, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p035(), {{3786, RES, 66.7}, {3786, VIS, 66.7}});
}

TEST(SaltMix2P035, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p035());
}
