// The Nikon (Hikari) dense flints J-SF11, J-SF13 and J-SF14 (zDefineGlassesP111) beyond the checks of the Nikon
// glasses from zDefineGlassesP082 on: their unique IDs going on from J-SF10's, the expansion through nought at 293 K,
// and the curves at the test temperatures widened from the catalogue's 20 C curve at the F line only.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& one() { return nikonClass(111); }

// Loaded after zDefineGlassesP110, the three take the next slots and the
// unique IDs right after J-SF10's.
TEST(GlassesP111_Nikon, AppendedAfterJSf10WithTheNextIds) {
  const Glasses both(110, 111, 40, 6);
  expectIdsInLoadOrder(both, {SF7, SF8, SF10, SF11, SF13, SF14});
  EXPECT_EQ(SF10 + 1, SF11);
}

// dL/L passes through nought at 293 K, below it at -30 C and above it at
// 300 C; the mean coefficient and the coefficient meet at 293 K.
TEST(GlassesP111_Nikon, ExpansionThroughNoughtAt293K) {
  for (long uid : {SF11, SF13, SF14}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0, nikonValue(one(), uid, P::DL_L, 0, -1, 293), 1e-11);
    EXPECT_LT(nikonValue(one(), uid, P::DL_L, 0, -1, 243), -1e-4);
    EXPECT_GT(nikonValue(one(), uid, P::DL_L, 0, -1, 573.16), 2e-3);
    EXPECT_NEAR(nikonValue(one(), uid, P::MTE, 0, -1, 293), nikonValue(one(), uid, P::CTE, 0, -1, 293), 1e-14);
  }
}

// The mean of the 10 C and 30 C curves keeps the catalogue's 20 C index at
// the d and e lines and lies above it at the F line, by at least 3E-04 and
// at most 6E-04 (the widening to the glass codes' Abbe numbers).
TEST(GlassesP111_Nikon, WidenedAtTheFLineOnly) {
  for (long uid : {SF11, SF13, SF14}) {
    SCOPED_TRACE(uid);
    auto at = [uid](int o, double wl) { return nikonValue(one(), uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, wl); };
    auto apart = [&at](double wl) { return (at(4, wl) + at(6, wl)) / 2 - at(5, wl); };
    EXPECT_NEAR(0, apart(587.56), 1e-7);
    EXPECT_NEAR(0, apart(546.1), 1e-7);
    EXPECT_GT(apart(486.13), 3e-4);
    EXPECT_LT(apart(486.13), 6e-4);
  }
}

}  // namespace
