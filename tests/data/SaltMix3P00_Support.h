// The chloroaluminate melts of zDefine3SaltMixP00 on (aluminium chloride
// with sodium chloride and aluminium sulfide, potassium chloride or
// lithium chloride), for their tests: runs of one class, its table of
// counts, compositions made from a name other than the record's own, and
// the molten salts their audit holds them to.  The ternary record checks
// are SaltMix3TestSupport.h's; the binary melts' line checks they share
// (lookups, groups, notes, ranges, worked values, the expansion of the
// correlations) are SaltMix2P344_Support.h's and the headers it builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P344_Support.h"
#include "data/SaltMix3TestSupport.h"

namespace p00 {

using namespace p344;
using SaltMix3Test::expectComposedOf;
using SaltMix3Test::expectTernaryRecord;
using SaltMix3Test::saltsPresent;
using SaltMix3Test::ternaryClassName;
using SaltMix3Test::ternaryRun;

/// The classes of these melts registered so far, in part order.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(SaltMix3Test::ternaryClassNames(0, 1));
  return names;
}

/// A ternary class's table of counts: its records in order as "data sets
/// per record" (-1 for a separator), the index growing by their number when
/// the class is loaded alone away from 0, nothing written past them, and
/// every record through the family's checks.
inline void expectTernaryClassCounts(int part, const std::vector<int>& setsPerRecord) {
  const Mixtures one = ternaryRun(part, part, 37);
  ASSERT_EQ((long)setsPerRecord.size(), one.count());
  for (size_t i = 0; i < setsPerRecord.size(); ++i) {
    const Material& m = one.record((long)i);
    SCOPED_TRACE(testing::Message() << "record " << i << ": " << str(m.getFullName()));
    EXPECT_EQ(setsPerRecord[i] < 0, isSeparator(m));
    EXPECT_EQ(setsPerRecord[i] < 0 ? 0 : setsPerRecord[i], DataTest::countDataSets(m));
    expectTernaryRecord(m, isSeparator(m));
  }
  EXPECT_EQ(-1, one.materials()[(FXint)one.end()].getUniqueID());
  EXPECT_EQ("", str(one.materials()[(FXint)one.end()].getFullName()));
}

/// Expects the record's composition to be the one `composedAs` and the
/// atoms listed (element index and amount, in the order the class passes
/// them) give: a name that leaves out a salt listed at 0 mol %, or the
/// record's own.
inline void expectComposedAs(const Mixtures& run, long uid, const std::string& composedAs,
                             const std::vector<std::pair<int, double>>& atoms) {
  EXPECT_EQ(SaltMix2P221Test::composed(composedAs, atoms), str(run.byId(uid).getComposition())) << uid;
}

}  // namespace p00
