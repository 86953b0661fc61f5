// The Nikon (Hikari) dense flints J-SF1, J-SF2 and J-SF4 (zDefineGlassesP108) beyond the checks of the Nikon glasses
// from zDefineGlassesP082 on: their unique IDs below those of the class before them, and their transmission through
// the catalogue's values inside its first zones.
#include <gtest/gtest.h>

#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF1 = 13981, SF2 = 13982, SF4 = 13983;

// Loaded after zDefineGlassesP107, the three take the next slots with unique
// IDs below the 13994 and 14063 of the two glasses just before them.
TEST(GlassesP108_Nikon, AppendedAfterTheClassBeforeWithLowerIds) {
  const Glasses both(107, 108, 40, 6);
  EXPECT_EQ(both.start() + 6, both.end());
  const long IDS[] = {SF1, SF2, SF4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(IDS[i], both.record(3 + i).getUniqueID());
    EXPECT_LT(IDS[i], both.record(1).getUniqueID());
  }
}

// The catalogue's values at the short wavelengths between the zones' ends.
TEST(GlassesP108_Nikon, TransmissionInsideTheFirstZones) {
  static const Glasses one(108, 108, 40, 3);
  const struct {
    long uid;
    double x, t;
  } VALUES[] = {{SF1, 380, 0.56}, {SF1, 390, 0.77}, {SF2, 360, 0.16},  {SF2, 380, 0.77},  {SF2, 390, 0.90},
                {SF4, 380, 0.51}, {SF4, 390, 0.75}, {SF4, 440, 0.964}, {SF4, 460, 0.975}, {SF4, 480, 0.982}};
  for (const auto& v : VALUES)
    EXPECT_NEAR(v.t, nikonValue(one, v.uid, P::TRANSMISSION_VS_WL, 0, 0, v.x), 1e-7) << v.uid << " " << v.x;
}

}  // namespace
