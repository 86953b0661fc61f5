// The Nikon (Hikari) dense crowns J-SK10, J-SK11 and J-SK12 (zDefineGlassesP116) beyond the checks of the Nikon
// glasses from zDefineGlassesP082 on: their unique IDs going on from J-SK5's, their 20 C curves through the
// catalogue's index at the five lines, and J-SK11's transmission meeting the catalogue's 0.5 at 320 nm from both sides.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP116() { return nikonClass(116); }

TEST(GlassesP116_Nikon, RecordsInLoadOrderAfterJSk5) {
  expectIdsInLoadOrder(classP116(), {SK10, SK11, SK12});
  EXPECT_EQ(SK5 + 1, SK10);
}

// The catalogue's index at 20 C at the five lines, to its six decimals.
TEST(GlassesP116_Nikon, TwentyDegreeCurvesThroughTheCataloguesLines) {
  const NikonLineIndex ROWS[] = {{SK10, {1.636311, 1.630319, 1.625384, 1.622801, 1.619478}},
                                 {SK11, {1.575285, 1.570231, 1.566044, 1.563842, 1.560996}},
                                 {SK12, {1.595242, 1.589886, 1.585457, 1.583131, 1.580130}}};
  expectIndexAtTheLines(classP116(), ROWS);
}

TEST(GlassesP116_Nikon, TransmissionOfJSk11At320nm) {
  const BlockOfData& t = classP116().at(SK11, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(320, t.getTemperature(1));
  for (double side : {-1e-9, 1e-9}) EXPECT_NEAR(0.5, DataChecker::value(t, P::TRANSMISSION_VS_WL, 320 + side), 1e-7);
}

}  // namespace
