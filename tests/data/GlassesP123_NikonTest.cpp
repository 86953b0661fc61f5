// The Nikon (Hikari) Q-series lanthanum flint Q-LASFPH3S and phosphate crowns Q-PSKH1S, Q-PSKH2S and Q-PSKH4S
// (zDefineGlassesP123): the counts, each record keeping the rules of a J-series glass from its own data with no
// critical temperatures and no melt, unique IDs out of their load order, the phosphate crowns' index falling with
// temperature, and Q-LASFPH3S's expansion, index and transmission where the catalogue states them.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP123() {
  static const Glasses c(123, 123, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLASFPH3S, "Nikon Q-LASFPH3S", 20, 7}, {QPSKH1S, "Nikon Q-PSKH1S", 20, 7},
                         {QPSKH2S, "Nikon Q-PSKH2S", 20, 7}, {QPSKH4S, "Nikon Q-PSKH4S", 20, 7}};

// The phosphate crowns' index falls with the temperature; Q-LASFPH3S's 10 C
// and 30 C curves give v_d 45.2497 against its d code's 45.3.
const NikonRules RULES[] = {NikonRules{QLASFPH3S}.noAbbeByMean(), NikonRules{QPSKH1S}.fallingIndex(),
                            NikonRules{QPSKH2S}.fallingIndex(), NikonRules{QPSKH4S}.fallingIndex()};
// clang-format on

TEST(GlassesP123_Nikon, AppendsFourGlassesWithIdsOutOfTheirOrder) {
  const SetCounts total = expectCounts(classP123(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  expectIdsInLoadOrder(classP123(), {QLASFPH3S, QPSKH1S, QPSKH2S, QPSKH4S});
  EXPECT_EQ("14064|45|0|5",
            str(classP123().at(QPSKH1S, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14064|49|0|0", str(classP123().at(QPSKH1S, P::TRANSMISSION_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP123_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP123(), RULES); }

// The phosphate crowns' index falls with temperature, by 1E-06/K to
// 8E-06/K at every line, as such glasses' does.
TEST(GlassesP123_Nikon, ThePhosphateCrownsIndexFallsWithTemperature) {
  for (long uid : {QPSKH1S, QPSKH2S, QPSKH4S})
    for (int line = 0; line < 5; ++line)
      for (double T = 209; T < 358; T += 1) {
        const double dndT = nikonValue(classP123(), uid, P::REFRACTIVE_INDEX_VS_T, 0, line, T + 0.5) -
                            nikonValue(classP123(), uid, P::REFRACTIVE_INDEX_VS_T, 0, line, T - 0.5);
        EXPECT_LT(dndT, -1e-6) << uid << " at " << T << " K";
        EXPECT_GT(dndT, -8e-6) << uid << " at " << T << " K";
      }
}

// Q-LASFPH3S's density at both ends of its range, its 20 C curve at both
// ends and its transmission at its peak; Q-PSKH1S's 20 C curve begins above
// 365 nm.
TEST(GlassesP123_Nikon, WhereTheCatalogueStatesTheValues) {
  EXPECT_NEAR(4.83400, nikonValue(classP123(), QLASFPH3S, P::DENSITY, 0, -1, 243), 5e-6);
  EXPECT_NEAR(4.80136, nikonValue(classP123(), QLASFPH3S, P::DENSITY, 0, -1, 573.16), 5e-6);
  EXPECT_NEAR(1.839873, nikonValue(classP123(), QLASFPH3S, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 365), 5e-7);
  EXPECT_NEAR(1.758453, nikonValue(classP123(), QLASFPH3S, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 2058), 5e-7);
  const BlockOfData& t = classP123().at(QLASFPH3S, P::TRANSMISSION_VS_WL, 0, 0);
  double peak = 0;
  for (double x = 300; x <= 2400; x += 1) peak = std::max(peak, DataChecker::value(t, P::TRANSMISSION_VS_WL, x));
  EXPECT_NEAR(0.9996, peak, 5e-5);
  EXPECT_EQ(388, classP123().at(QPSKH1S, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0));
}

}  // namespace
