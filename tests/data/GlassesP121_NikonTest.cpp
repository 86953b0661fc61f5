// The Nikon (Hikari) Q-series lanthanum crowns Q-LAK52S and Q-LAK53S and lanthanum flints Q-LASF03S and Q-LASFH11S
// (zDefineGlassesP121): the counts, each record keeping the rules of a J-series glass from its own data with no
// critical temperatures and no melt, the expansion at the top of Q-LAK52S's range, and the Abbe number of the 20 C
// curve against that of the lines.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP121() {
  static const Glasses c(121, 121, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLAK52S, "Nikon Q-LAK52S", 20, 7}, {QLAK53S, "Nikon Q-LAK53S", 20, 7},
                         {QLASF03S, "Nikon Q-LASF03S", 20, 7}, {QLASFH11S, "Nikon Q-LASFH11S", 20, 7}};

// The lanthanum crowns' transmissions each have a quintic zone, Q-LAK52S's
// meeting its neighbours within 5E-06.
const NikonRules RULES[] = {NikonRules{QLAK52S}.zones(5e-6, 5), NikonRules{QLAK53S}.zones(1e-6, 5), {QLASF03S},
                            {QLASFH11S}};
// clang-format on

TEST(GlassesP121_Nikon, AppendsFourGlassesWithAGapInTheirIds) {
  const SetCounts total = expectCounts(classP121(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QLAK53S + 3, QLASF03S);
}

TEST(GlassesP121_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP121(), RULES); }

// The 20 C curve gives an Abbe number 0.2 to 0.4 above that of the lines at
// 293.15 K; the transmissions stay within 0.02 and 0.9991.
TEST(GlassesP121_Nikon, AbbeNumberOfTheTwentyDegreeCurveAndTransmissionBounds) {
  for (const CountRow& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const auto n20 = [&r](double wl) { return nikonValue(classP121(), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5, wl); };
    const auto byT = [&r](int line) {
      return nikonValue(classP121(), r.uid, P::REFRACTIVE_INDEX_VS_T, 0, line, 293.15);
    };
    const double lines = (byT(3) - 1) / (byT(1) - byT(4));
    const double twenty = (n20(587.56) - 1) / (n20(486.13) - n20(656.27));
    EXPECT_GT(twenty - lines, 0.2);
    EXPECT_LT(twenty - lines, 0.4);
    const BlockOfData& t = classP121().at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    for (double x = t.getTemperature(0); x <= 2400; x += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 0.02 - 1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 0.9991) << x;
    }
  }
}

// Q-LAK52S at the top of its expansion range, its mean coefficient dL/L over
// 280.16 K, and its index at the d line from -65 C to 85 C.
TEST(GlassesP121_Nikon, ExpansionAndIndexAtTheEndsOfTheirRanges) {
  const double dll = nikonValue(classP121(), QLAK52S, P::DL_L, 0, -1, 573.16);
  EXPECT_NEAR(2.0670e-3, dll, 5e-8);
  EXPECT_NEAR(7.3780e-6, nikonValue(classP121(), QLAK52S, P::MTE, 0, -1, 573.16), 5e-11);
  EXPECT_NEAR(dll / 280.16, nikonValue(classP121(), QLAK52S, P::MTE, 0, -1, 573.16), 1e-11);
  EXPECT_NEAR(1.677561, nikonValue(classP121(), QLAK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 587.6), 5e-7);
  EXPECT_NEAR(1.678309, nikonValue(classP121(), QLAK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 9, 587.6), 5e-7);
}

}  // namespace
