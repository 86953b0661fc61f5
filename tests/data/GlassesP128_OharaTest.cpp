// The Ohara lanthanum dense flints L-LAH53, L-LAH84, L-LAH85V and L-LAH90 (zDefineGlassesP128): four records keeping
// the rules of an Ohara record from their own data, L-LAH85V without critical temperatures and so without a melt, its
// note the codes alone; the 643.8 nm curves against temperature meeting the 20 C curves at 656.27 nm.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LLAH53 = 10797, LLAH84 = 10798, LLAH85V = 10799, LLAH90 = 10800;

const Glasses& classP128() { return oharaClass(128, 4); }

// clang-format off
const CountRow ROWS[] = {{LLAH53, "Ohara L-LAH53", 20, 4}, {LLAH84, "Ohara L-LAH84", 20, 4},
                         {LLAH85V, "Ohara L-LAH85V", 19, 4}, {LLAH90, "Ohara L-LAH90", 20, 4}};

// Lanthanum dense flints: their index changes faster with temperature than
// a crown's, up to 1.1E-05/K, and L-LAH53's catalogue curves against
// temperature meet its 20 C curve within 2E-04 (at 480 nm 1.8E-04 above it),
// which the glasses built on them keep.
const OharaRules RULES[] = {{LLAH53, 1, 0.5, 2e-4, 1.1e-5}, {LLAH84, 1, 0.5, 2e-4, 1.1e-5},
                            {LLAH85V, 1, 0.5, 2e-4, 1.1e-5}, {LLAH90, 1, 0.5, 2e-4, 1.1e-5}};
// clang-format on

TEST(GlassesP128_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP128(), ROWS);
  EXPECT_EQ(79, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP128(), {LLAH53, LLAH84, LLAH85V, LLAH90});
}

TEST(GlassesP128_Ohara, EveryRecordKeepsTheRules) { expectOharaRules(classP128(), RULES, LLAH53); }

// L-LAH85V: no melt and nothing in a liquid phase, its note the codes alone
// (ending with the e code); no note of the class names a working point.
TEST(GlassesP128_Ohara, LLah85vWithoutAMelt) {
  EXPECT_EQ(nullptr, classP128().find(LLAH85V, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, DataTest::phase(classP128().byId(LLAH85V), P::VISCOSITY, 1));
  const std::string note = str(classP128().byId(LLAH85V).getMaterialNote());
  EXPECT_EQ(note.size() - 3, note.rfind("(e)"));
  for (const CountRow& r : ROWS)
    EXPECT_EQ(std::string::npos, str(classP128().byId(r.uid).getMaterialNote()).find("working point")) << r.name;
}

// The 643.8 nm curve against temperature gives at 293.15 K the 20 C curve's
// index at 656.27 nm within 3E-05, and so lies 9E-04 to 1E-03 below it at
// 643.8 nm; the six others stand within 2E-04 of it at their wavelengths.
TEST(GlassesP128_Ohara, The6438NmCurvesMeetTheCLine) {
  for (const CountRow& r : ROWS) expectOharaRedLineMeetsTheCLine(classP128(), r.uid, 656.27, 3e-5, 9e-4, 1e-3);
}

}  // namespace
