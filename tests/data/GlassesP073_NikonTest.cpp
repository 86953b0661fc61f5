// The Nikon (Hikari) dense barium flints of zDefineGlassesP073: J-BAF10, J-BAF11 and J-BAF12 running on from the
// class before; the counts, the records in load order, and every glass keeping the rules of a J-series record
// from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(73, 73, 40, 3);
  return glasses;
}

const long BAF10 = 13949, BAF11 = 13950, BAF12 = 13951;

// clang-format off
const CountRow ROWS[] = {
    {BAF10, "Nikon J-BAF10", 21, 7}, {BAF11, "Nikon J-BAF11", 21, 7}, {BAF12, "Nikon J-BAF12", 20, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: none of the
// glasses' lines at 293.15 K gives the d code's Abbe number to its digit,
// nor does J-BAF10's mean of the 10 C and 30 C curves; J-BAF10's density, a
// cubic, stands 1.1E-05 off its two decimals at 293 K and parts from them
// carried along its dL/L by up to 6.3E-04 g/cm^3; its melt was edited in
// 9.52.
const NikonRules RULES[] = {
    NikonRules{BAF10}.noAbbeByLines().noAbbeByMean().density(7e-4, 1.2e-5).meltEditedLater(),
    NikonRules{BAF11}.noAbbeByLines(),
    NikonRules{BAF12}.noAbbeByLines(),
};

}  // namespace

TEST(GlassesP073_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP073_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
