// The Nikon (Hikari) barium flints of zDefineGlassesP072: a separator and J-BAF3, J-BAF4 and J-BAF8; the counts,
// the records in load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(72, 72, 40, 4);
  return glasses;
}

const long BAF3 = 13946, BAF4 = 13947, BAF8 = 13948;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {BAF3, "Nikon J-BAF3", 21, 7}, {BAF4, "Nikon J-BAF4", 20, 7}, {BAF8, "Nikon J-BAF8", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit,
// nor does J-BAF3's mean of the 10 C and 30 C curves; J-BAF3's d line
// against temperature meets the test temperatures' curves only within 5E-05.
const NikonRules RULES[] = {
    NikonRules{BAF3}.noAbbeByLines().noAbbeByMean().dLineWithin(5e-5),
    NikonRules{BAF4}.noAbbeByLines(),
    NikonRules{BAF8}.noAbbeByLines(),
};

}  // namespace

TEST(GlassesP072_Nikon, AppendsTheSeparatorAndThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 4, g().end());
  EXPECT_EQ("Si", str(g().record(0).getElementFamily()));
}

TEST(GlassesP072_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
