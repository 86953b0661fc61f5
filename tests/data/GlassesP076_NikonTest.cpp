// The Nikon (Hikari) dense barium flints J-BASF7 and J-BASF8 and the borosilicate crown J-BK7A of zDefineGlassesP076;
// the counts, the records in load order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(76, 76, 40, 3);
  return glasses;
}

const long BASF7 = 13954, BASF8 = 13955, BK7A = 13932;

// clang-format off
const CountRow ROWS[] = {
    {BASF7, "Nikon J-BASF7", 21, 7},
    {BASF8, "Nikon J-BASF8", 21, 7},
    {BK7A, "Nikon J-BK7A", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: neither the
// lines at 293.15 K nor the mean of the 10 C and 30 C curves gives the d
// code's Abbe number to its digit (one off); J-BK7A's density stands 9E-05
// off its two decimals at 293 K and carried along dL/L.
const NikonRules RULES[] = {
    NikonRules{BASF7}.noAbbeByLines().noAbbeByMean(),
    NikonRules{BASF8}.noAbbeByLines().noAbbeByMean(),
    NikonRules{BK7A}.noAbbeByLines().noAbbeByMean().density(1e-4, 1e-4),
};

}  // namespace

TEST(GlassesP076_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP076_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
