// The Nikon (Hikari) dense crowns J-SK16 and J-SK18 (zDefineGlassesP118), two in their class: the counts, each
// record keeping the rules of a J-series glass from its own data, and J-SK16's expansion, J-SK15's.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP118() { return nikonClass(118); }

// clang-format off
const CountRow ROWS[] = {{SK16, "Nikon J-SK16", 21, 7}, {SK18, "Nikon J-SK18", 21, 7}};

const NikonRules RULES[] = {{SK16}, {SK18}};
// clang-format on

TEST(GlassesP118_Nikon, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(classP118(), ROWS);
  EXPECT_EQ(42, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ(SK15 + 1, SK16);
}

TEST(GlassesP118_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP118(), RULES); }

// J-SK16's three expansion texts are J-SK15's, the class before.
TEST(GlassesP118_Nikon, ExpansionOfJSk16IsJSk15s) {
  const Glasses both(117, 118, 40, 4);
  for (int property : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ(str(both.at(SK15, property, 0).getEquation(0)), str(both.at(SK16, property, 0).getEquation(0)))
        << property;
  EXPECT_NE(str(both.at(SK15, P::DENSITY, 0).getEquation(0)), str(both.at(SK16, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
