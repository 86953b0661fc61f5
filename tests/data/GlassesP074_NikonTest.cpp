// The Nikon (Hikari) barium crowns of zDefineGlassesP074: J-BAK1, J-BAK2 and J-BAK4, the first J-series glasses;
// the counts, the records in load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(74, 74, 40, 3);
  return glasses;
}

const long BAK1 = 13933, BAK2 = 13934, BAK4 = 13935;

// clang-format off
const CountRow ROWS[] = {
    {BAK1, "Nikon J-BAK1", 21, 7}, {BAK2, "Nikon J-BAK2", 21, 7}, {BAK4, "Nikon J-BAK4", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit;
// J-BAK1's and J-BAK2's densities stand 7E-05 off their two decimals at
// 293 K and carried along dL/L.
const NikonRules RULES[] = {
    NikonRules{BAK1}.noAbbeByLines().density(8e-5, 8e-5),
    NikonRules{BAK2}.noAbbeByLines().density(8e-5, 8e-5),
    NikonRules{BAK4}.noAbbeByLines(),
};

}  // namespace

TEST(GlassesP074_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP074_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
