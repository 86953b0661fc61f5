// The Nikon (Hikari) crown flint J-KF6 and short flints J-KZFH1 and J-KZFH4 of zDefineGlassesP081; the counts, the
// records in load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(81, 81, 40, 3);
  return glasses;
}

const long KF6 = 13944, KZFH1 = 13938, KZFH4 = 13939;

// clang-format off
const CountRow ROWS[] = {
    {KF6, "Nikon J-KF6", 21, 7},
    {KZFH1, "Nikon J-KZFH1", 21, 7},
    {KZFH4, "Nikon J-KZFH4", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit,
// nor does J-KZFH1's mean of the 10 C and 30 C curves.
const NikonRules RULES[] = {
    NikonRules{KF6}.noAbbeByLines(),
    NikonRules{KZFH1}.noAbbeByLines().noAbbeByMean(),
    NikonRules{KZFH4}.noAbbeByLines(),
};

}  // namespace

TEST(GlassesP081_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP081_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
