// The twelve classes zDefine2SaltMixP027 to P038 loaded together: what they
// append, the salt systems running on across class seams with no separator,
// and the densities estimated from neighbouring melts lying on the line
// between them.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

using namespace SaltMix2P027Test;

namespace {

const Mixtures& run() {
  static const Mixtures m(27, 38, 6);
  return m;
}

}  // namespace

// 191 records, 21 of them separators, and 811 data sets.
TEST(SaltMix2P027Run, TheTwelveClassesAppendTheirRecords) {
  ASSERT_EQ(191, run().count());
  long separators = 0, sets = 0;
  for (long i = 0; i < run().count(); ++i) {
    if (isSeparator(run().record(i))) ++separators;
    sets += DataTest::countDataSets(run().record(i));
  }
  EXPECT_EQ(21, separators);
  EXPECT_EQ(811, sets);
}

// Between two separators the melts share their two salts (the groups run
// on across the seams P027-P028, P028-P029, P029-P030, P031-P032, P032 to
// P035, P035-P036 and P037-P038), and the last of the run continues into
// zDefine2SaltMixP039.
TEST(SaltMix2P027Run, GroupsRunOnAcrossTheClassSeams) {
  expectGroupsAndSeparators(run(), 23);
  for (int part = 28; part <= 38; ++part) {
    const Mixtures one(part, part, 3);
    SCOPED_TRACE(part);
    const bool opensWithSeparator = part == 31 || part == 37;
    EXPECT_EQ(opensWithSeparator, isSeparator(one.record(0)));
  }
}

// An estimated density is, to its printed digits, the line in mol % between
// the nearest melts of its group whose densities are not estimated, on the
// overlap of their ranges; 6755 and 6757 are the compilation's own lines,
// within 0.5 % of that.
TEST(SaltMix2P027Run, EstimatedDensitiesLieBetweenTheirNeighbours) {
  const auto tolerance = [](long uid) { return uid == 6755 || uid == 6757 ? 5e-3 : 2e-6; };
  EXPECT_EQ(24, expectEstimatedDensitiesOnTheLine(run(), tolerance));
}
