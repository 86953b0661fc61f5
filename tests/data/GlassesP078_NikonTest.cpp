// The Nikon (Hikari) flints J-F5, J-F8 and J-F16 of zDefineGlassesP078; the counts, the records in load order, and
// every glass keeping the rules of a J-series record from its own data (J-F8, with no critical temperatures in its
// note, without a melt).
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(78, 78, 40, 3);
  return glasses;
}

const long F5 = 13978, F8 = 13979, F16 = 13980;

// clang-format off
const CountRow ROWS[] = {
    {F5, "Nikon J-F5", 21, 7},
    {F8, "Nikon J-F8", 20, 7},
    {F16, "Nikon J-F16", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: neither the
// lines at 293.15 K nor the mean of the 10 C and 30 C curves gives the d
// code's Abbe number to its digit (the mean one above).
const NikonRules RULES[] = {
    NikonRules{F5}.noAbbeByLines().noAbbeByMean(),
    NikonRules{F8}.noAbbeByLines().noAbbeByMean(),
    NikonRules{F16}.noAbbeByLines().noAbbeByMean(),
};

}  // namespace

TEST(GlassesP078_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP078_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
