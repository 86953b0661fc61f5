// The Nikon (Hikari) barium flints of zDefineGlassesP075: J-BALF4, J-BASF2 and J-BASF6; the counts, the records in
// load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(75, 75, 40, 3);
  return glasses;
}

const long BALF4 = 13945, BASF2 = 13952, BASF6 = 13953;

// clang-format off
const CountRow ROWS[] = {
    {BALF4, "Nikon J-BALF4", 21, 7}, {BASF2, "Nikon J-BASF2", 21, 7}, {BASF6, "Nikon J-BASF6", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit,
// nor do J-BASF2's and J-BASF6's means of the 10 C and 30 C curves (one
// above).
const NikonRules RULES[] = {
    NikonRules{BALF4}.noAbbeByLines(),
    NikonRules{BASF2}.noAbbeByLines().noAbbeByMean(),
    NikonRules{BASF6}.noAbbeByLines().noAbbeByMean(),
};

}  // namespace

TEST(GlassesP075_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP075_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
