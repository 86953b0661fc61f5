// The nine classes zDefine2SaltMixP039 to P047 loaded together: what they
// append, the salt systems running on across class seams with no separator,
// the separator that closes the last group of zDefine2SaltMixP038, and the
// densities estimated from neighbouring melts lying on the line between them.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& run() {
  static const Mixtures m(39, 47, 6);
  return m;
}

}  // namespace

// 210 records, 32 of them separators, and 688 data sets.
TEST(SaltMix2P039Run, TheNineClassesAppendTheirRecords) {
  ASSERT_EQ(210, run().count());
  long separators = 0, sets = 0;
  std::set<long> ids;
  for (long i = 0; i < run().count(); ++i) {
    if (isSeparator(run().record(i))) ++separators;
    else EXPECT_TRUE(ids.insert(run().record(i).getUniqueID()).second) << run().record(i).getUniqueID();
    sets += DataTest::countDataSets(run().record(i));
  }
  EXPECT_EQ(32, separators);
  EXPECT_EQ(688, sets);
}

// Between two separators the melts share their two salts; the groups run on
// across every seam but P042-P043 (P043 opens with a separator, as P039
// does).  The separators whose texts are the compilation's own: CdI for
// CdI2 (78) and the zinc borates' tag alone (182, 194).
TEST(SaltMix2P039Run, GroupsRunOnAcrossTheClassSeams) {
  expectSeparatorsBetweenGroups(run(), {78, 182, 194});
  for (int part = 39; part <= 47; ++part) {
    const Mixtures one(part, part, 3);
    SCOPED_TRACE(part);
    EXPECT_EQ(part == 39 || part == 43, isSeparator(one.record(0)));
  }
}

// The first separator stands between aluminium chloride with ammonium
// chloride, the last group of zDefine2SaltMixP038, and with rubidium
// chloride.
TEST(SaltMix2P039Run, TheFirstSeparatorClosesTheGroupBefore) {
  const Mixtures seam(38, 39, 6);
  const long at = Mixtures(38, 38, 6).count();
  ASSERT_TRUE(isSeparator(seam.record(at)));
  std::istringstream in(str(seam.record(at).getElementFamily()));
  std::set<std::string> named;
  for (std::string w; in >> w;) named.insert(w);
  for (long k : {at - 1, at + 1}) {
    EXPECT_EQ(1u, named.count(firstSalt(seam.record(k))));
    EXPECT_EQ(1u, named.count(secondSalt(seam.record(k))));
  }
}

// An estimated density is the line in mol % between the nearest melts of
// its group whose densities are not estimated, on the overlap of their
// ranges: to its printed digits, or within 0.05 % for the melts around
// cryolite (6098, 18310, 6099, 8582), whose lines the compilation smoothed.
TEST(SaltMix2P039Run, EstimatedDensitiesLieBetweenTheirNeighbours) {
  const std::set<long> smoothed = {6098, 18310, 6099, 8582};
  EXPECT_EQ(23, expectEstimatedDensitiesOnTheLine(run(), [&](long uid) { return smoothed.count(uid) ? 5e-4 : 1e-6; }));
}
