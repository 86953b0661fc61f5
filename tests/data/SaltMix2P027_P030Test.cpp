// zDefine2SaltMixP030: its table of counts (3 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p030() {
  static const Mixtures m(30, 30, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P030, AppendsItsRecordsInOrder) {
  expectClassCounts(30, {7, 7, 7, -1, 7, 7, 7, 7, 7, 7, -1, 7, -1, 2});
  EXPECT_EQ(3749, p030().record(0).getUniqueID());
  EXPECT_EQ(6758, p030().record(p030().count() - 1).getUniqueID());
}

TEST(SaltMix2P030, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p030(), {"DPV", "DPV", "DPV", "-", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "-", "DPV", "-",
                        "P"});
}

TEST(SaltMix2P030, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p030(), RHO, {6757});
  expectNotes(p030(), SIGMA, {3749, 3750});
  expectNotes(p030(), VIS, {});
}

TEST(SaltMix2P030, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p030(), {{3751, RES, 92.06}});
}

TEST(SaltMix2P030, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p030());
}
