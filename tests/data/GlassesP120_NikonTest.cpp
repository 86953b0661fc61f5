// The Nikon (Hikari) Q-series fluor crowns Q-FKH1S and Q-FKH2S and lanthanum flints Q-LAF010S and Q-LAFPH1S
// (zDefineGlassesP120): the counts, each record keeping the rules of a J-series glass from its own data with no
// critical temperatures and no melt, and two transmission zones of a form of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP120() {
  static const Glasses c(120, 120, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QFKH1S, "Nikon Q-FKH1S", 20, 7}, {QFKH2S, "Nikon Q-FKH2S", 20, 7},
                         {QLAF010S, "Nikon Q-LAF010S", 20, 7}, {QLAFPH1S, "Nikon Q-LAFPH1S", 20, 7}};

// The fluor crowns' index falls with the temperature.
const NikonRules RULES[] = {NikonRules{QFKH1S}.fallingIndex(), NikonRules{QFKH2S}.fallingIndex(), {QLAF010S},
                            {QLAFPH1S}};
// clang-format on

TEST(GlassesP120_Nikon, AppendsFourGlassesWithAGapInTheirIds) {
  const SetCounts total = expectCounts(classP120(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QFKH2S + 8, QLAF010S);
}

TEST(GlassesP120_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP120(), RULES); }

// Q-LAF010S's zone from 320 to 340 nm a cubic whose x3 term all but vanishes,
// as the catalogue stores it; Q-LAFPH1S's zone from 900 to 1400 nm a level.
TEST(GlassesP120_Nikon, TransmissionZonesOfTheirOwnForm) {
  const BlockOfData& laf = classP120().at(QLAF010S, P::TRANSMISSION_VS_WL, 0, 0);
  const std::string cubic = str(laf.getEquation(2));
  const size_t x3 = cubic.find("x3 ");
  ASSERT_NE(std::string::npos, x3) << cubic;
  EXPECT_EQ(x3, cubic.find('x')) << cubic;
  EXPECT_LT(std::fabs(std::atof(cubic.c_str())), 1e-15) << cubic;
  const BlockOfData& lafph = classP120().at(QLAFPH1S, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(900, lafph.getTemperature(7));
  EXPECT_EQ(1400, lafph.getTemperature(8));
  const double level = DataChecker::value(lafph, P::TRANSMISSION_VS_WL, 910);
  for (double x = 950; x < 1400; x += 40)
    EXPECT_NEAR(level, DataChecker::value(lafph, P::TRANSMISSION_VS_WL, x), 1e-10) << x;
}

}  // namespace
