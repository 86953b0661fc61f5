// The Nikon (Hikari) dense crowns J-SK14 and J-SK15 (zDefineGlassesP117), the one class of the Nikon glasses from
// zDefineGlassesP082 on with two records: the counts, and each record keeping the rules of a J-series glass from its
// own data.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP117() { return nikonClass(117); }

// clang-format off
const CountRow ROWS[] = {{SK14, "Nikon J-SK14", 21, 7}, {SK15, "Nikon J-SK15", 21, 7}};

const NikonRules RULES[] = {{SK14}, {SK15}};
// clang-format on

TEST(GlassesP117_Nikon, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(classP117(), ROWS);
  EXPECT_EQ(42, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ(SK12 + 1, SK14);
}

TEST(GlassesP117_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP117(), RULES); }

}  // namespace
