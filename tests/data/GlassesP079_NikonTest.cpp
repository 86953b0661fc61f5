// The Nikon (Hikari) fluor crowns J-FK01A, J-FK5 and J-FKH1 of zDefineGlassesP079; the counts, the records in load
// order, and every glass keeping the rules of a J-series record from its own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;

const Glasses& g() {
  static const Glasses glasses(79, 79, 40, 3);
  return glasses;
}

const long FK01A = 13923, FK5 = 13922, FKH1 = 13924;

// clang-format off
const CountRow ROWS[] = {
    {FK01A, "Nikon J-FK01A", 21, 7},
    {FK5, "Nikon J-FK5", 21, 7},
    {FKH1, "Nikon J-FKH1", 21, 7},
};
// clang-format on

// Where the catalogue's curves keep the rules less closely: neither the
// lines at 293.15 K nor the mean of the 10 C and 30 C curves gives the d
// code's Abbe number to its digit; the densities stand up to 2.2E-04 off
// their two decimals at 293 K and carried along dL/L; the index of J-FK01A,
// J-FK5 and J-FKH1, fluor crowns, falls with the temperature. J-FK5's 20 C index
// curve is the Ohara catalogue's, its transmission has a quintic zone and
// its melt was edited in 9.52.
// J-FK5's 435.8 nm line, as Schott N-FK5's whose change with temperature it
// carries, turns near 68 C, and its 486.1 nm line levels off towards 85 C.
NikonRules fk5Rules() {
  NikonRules r = NikonRules{FK5}
                     .noAbbeByLines()
                     .noAbbeByMean()
                     .density(5e-5, 5e-5)
                     .zones(1e-6, 5)
                     .meltEditedLater()
                     .twentyCurveFromOhara()
                     .fallingIndex();
  r.levelLines = {0, 1};
  return r;
}

const NikonRules RULES[] = {
    NikonRules{FK01A}.noAbbeByLines().noAbbeByMean().density(2.3e-4, 2.2e-4).fallingIndex(),
    fk5Rules(),
    NikonRules{FKH1}.noAbbeByLines().noAbbeByMean().density(2.2e-4, 2e-4).fallingIndex(),
};

}  // namespace

TEST(GlassesP079_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
}

TEST(GlassesP079_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(g(), RULES); }
