// zDefine2SaltMixP028: its table of counts (2 separators), what each melt holds,
// the estimated sets, the sets measured on a neighbouring melt, and the
// expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& p028() {
  static const Mixtures m(28, 28, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P028, AppendsItsRecordsInOrder) {
  expectClassCounts(28, {7, 7, 7, 7, 7, 7, 7, 3, -1, 1, 1, 1, 1, -1, 2, 2, 2, 2});
  EXPECT_EQ(6743, p028().record(0).getUniqueID());
  EXPECT_EQ(6748, p028().record(p028().count() - 1).getUniqueID());
}

TEST(SaltMix2P028, EachMeltHoldsItsOwnSets) {
  expectHoldsWithVapour(p028(), {"DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "PV", "-", "V", "V", "V", "V", "-",
                        "P", "P", "P", "P"});
}

TEST(SaltMix2P028, EstimatedSetsAreTheOnesTheirNotesSay) {
  expectNotes(p028(), RHO, {6743, 6744, 8543, 8544});
  expectNotes(p028(), SIGMA, {3740, 3741, 3742, 6743, 6744, 8543, 8544, 8545});
  expectNotes(p028(), VIS, {3741, 3742, 6744});
}

TEST(SaltMix2P028, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOnNeighbours(p028(), {{6743, VIS, 65.8}, {3740, VIS, 70.2}});
}

// The second separator, before silver sulfide with sodium sulfide, repeats
// the text of the first (thiocyanates), as the compilation's tables give it.
TEST(SaltMix2P028, ExpansionFollowsEachDensityAndSeparatorsNameTheirGroups) {
  expectClassChecks(p028(), 13);
}
