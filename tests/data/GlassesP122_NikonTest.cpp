// The Nikon (Hikari) Q-series lanthanum flints Q-LASFH12S, Q-LASFH58S, Q-LASFH59S and Q-LASFPH2S
// (zDefineGlassesP122): the counts, each record keeping the rules of a J-series glass from its own data with no
// critical temperatures and no melt, the rise of the d line over the test temperatures, how closely the two index
// families meet, and Q-LASFH12S's 20 C curve at its joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP122() {
  static const Glasses c(122, 122, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLASFH12S, "Nikon Q-LASFH12S", 20, 7}, {QLASFH58S, "Nikon Q-LASFH58S", 20, 7},
                         {QLASFH59S, "Nikon Q-LASFH59S", 20, 7}, {QLASFPH2S, "Nikon Q-LASFPH2S", 20, 7}};

// The d line's rise from -65 C to 85 C and the largest gap between the two
// index families where they cross, as the catalogue gives them.
const struct {
  long uid;
  double rise, gap;
} RISES[] = {{QLASFH12S, 1.16e-3, 1.2e-4}, {QLASFH58S, 1.05e-3, 1.8e-4},
             {QLASFH59S, 1.18e-3, 1.7e-4}, {QLASFPH2S, 1.30e-3, 1.3e-4}};

const NikonRules RULES[] = {{QLASFH12S}, {QLASFH58S}, {QLASFH59S}, {QLASFPH2S}};
// clang-format on

TEST(GlassesP122_Nikon, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP122(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QLASFH12S + 3, QLASFPH2S);
}

TEST(GlassesP122_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP122(), RULES); }

TEST(GlassesP122_Nikon, DLineRisesOverTheTestTemperaturesAsTheCatalogueSays) {
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const auto& r : RISES) {
    SCOPED_TRACE(r.uid);
    auto n = [&r](int o, double wl) { return nikonValue(classP122(), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, wl); };
    EXPECT_NEAR(r.rise, n(9, 587.6) - n(0, 587.6), 5e-6);
    double gap = 0;
    for (int o = 0; o < 10; ++o)
      for (int l = 0; l < 5; ++l)
        gap = std::max(gap, std::abs(n(o, LINES[l]) - nikonValue(classP122(), r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l,
                                                                 TEMPS_C[o] + 273.15)));
    EXPECT_LE(gap, r.gap + 5e-6);
  }
}

// Q-LASFH12S's 20 C curve at its joins and against its d line's curve at
// 293.15 K; Q-LASFH58S's zone from 900 to 1400 nm a constant term alone.
TEST(GlassesP122_Nikon, TwentyDegreeCurveJoinsAndALevelZone) {
  const BlockOfData& n = classP122().at(QLASFH12S, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
  EXPECT_NEAR(1.786886, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 633), 5e-7);
  EXPECT_NEAR(1.771952, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 1014), 5e-7);
  EXPECT_NEAR(1.790585, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-7);
  EXPECT_NEAR(1.790631, nikonValue(classP122(), QLASFH12S, P::REFRACTIVE_INDEX_VS_T, 0, 3, 293.15), 5e-7);
  const BlockOfData& t = classP122().at(QLASFH58S, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(std::string::npos, str(t.getEquation(5)).find('x'));
  EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, 910), DataChecker::value(t, P::TRANSMISSION_VS_WL, 1390),
              1e-12);
}

}  // namespace
