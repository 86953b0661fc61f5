// The Nikon (Hikari) dense crowns J-SK10, J-SK11 and J-SK12 (zDefineGlassesP116) beyond the rules the Nikon
// glasses from zDefineGlassesP082 on keep: their unique IDs going on from J-SK5's, and J-SK11's transmission meeting
// the catalogue's 0.5 at 320 nm from both sides.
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

TEST(GlassesP116_Nikon, TransmissionOfJSk11At320nm) {
  const BlockOfData& t = classP116().at(SK11, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(320, t.getTemperature(1));
  for (double side : {-1e-9, 1e-9}) EXPECT_NEAR(0.5, DataChecker::value(t, P::TRANSMISSION_VS_WL, 320 + side), 1e-7);
}

}  // namespace
