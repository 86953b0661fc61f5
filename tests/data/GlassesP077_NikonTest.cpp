// The Nikon (Hikari) flints J-F1, J-F2 and J-F3 (lead-free) of zDefineGlassesP077; the counts, the records in load
// order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(77, 77, 40, 3);
  return glasses;
}

const long F1 = 13975, F2 = 13976, F3 = 13977;

// clang-format off
const CountRow ROWS[] = {
    {F1, "Nikon J-F1", 21, 7},
    {F2, "Nikon J-F2", 21, 7},
    {F3, "Nikon J-F3", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: neither the
// lines at 293.15 K nor the mean of the 10 C and 30 C curves gives the d
// code's Abbe number to its digit (the mean one above).
const NikonRules RULES[] = {
    NikonRules{F1}.noAbbeByLines().noAbbeByMean(),
    NikonRules{F2}.noAbbeByLines().noAbbeByMean(),
    NikonRules{F3}.noAbbeByLines().noAbbeByMean(),
};

}  // namespace

TEST(GlassesP077_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP077_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
