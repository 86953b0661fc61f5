// The Nikon (Hikari) fluor crown J-FKH2 and crowns J-K3 and J-K5 of zDefineGlassesP080; the counts, the records in
// load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(80, 80, 40, 3);
  return glasses;
}

const long FKH2 = 13925, K3 = 13936, K5 = 13937;

// clang-format off
const CountRow ROWS[] = {
    {FKH2, "Nikon J-FKH2", 21, 7},
    {K3, "Nikon J-K3", 21, 7},
    {K5, "Nikon J-K5", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit,
// nor does J-FKH2's mean of the 10 C and 30 C curves; J-FKH2's density
// stands 2.2E-04 off its two decimals at 293 K and carried along dL/L, and
// its index, a fluor crown's, falls with the temperature.
const NikonRules RULES[] = {
    NikonRules{FKH2}.noAbbeByLines().noAbbeByMean().density(2.3e-4, 2.2e-4).fallingIndex(),
    NikonRules{K3}.noAbbeByLines(),
    NikonRules{K5}.noAbbeByLines(),
};

}  // namespace

TEST(GlassesP080_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP080_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
