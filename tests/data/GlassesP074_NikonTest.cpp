// The Nikon (Hikari) barium crowns of zDefineGlassesP074: J-BAK1, J-BAK2
// and J-BAK4, the first J-series glasses; identity, the catalogue's values
// and expansion groups, the melts, the two index families and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(74, 74, 40, 3);
  return glasses;
}

const long BAK1 = 13933, BAK2 = 13934, BAK4 = 13935;

// clang-format off
const CountRow ROWS[] = {
    {BAK1, "Nikon J-BAK1", 21, 7}, {BAK2, "Nikon J-BAK2", 21, 7}, {BAK4, "Nikon J-BAK4", 21, 7},
};

const NikonRow GLASSES[] = {
    {BAK1, "573573 575570 nikon hikari", 573573, 575570, 872.15, 3.170, 813, 1.5725},
    {BAK2, "540595 542593 nikon hikari", 540595, 542593, 832.15, 2.840, 776, 1.53985},
    {BAK4, "569560 571557 nikon hikari", 569560, 571557, 853.15, 2.840, 798, 1.5686},
};
// clang-format on

double value(long uid, int property, int phase, int orientation, double x) {
  return nikonValue(g(), uid, property, phase, orientation, x);
}

TEST(GlassesP074_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(569560, 571557)) + ", " +
                str(UserLabels::getGlassCriticalTempsC(525, 566, 725)),
            str(g().byId(BAK4).getMaterialNote()));
  EXPECT_NEAR(7.2065e-6, value(BAK1, P::MTE, 0, -1, 293), 5e-10);
  EXPECT_NEAR(7.2065e-6, value(BAK1, P::CTE, 0, -1, 293), 5e-10);
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP074_Nikon, Melts) {
  expectNikonMelts(g(), {{BAK1, 813, 857, 1030}, {BAK2, 776, 822, 1011}, {BAK4, 798, 839, 998}});
}

TEST(GlassesP074_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP074_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{BAK1, 2e-3}, {BAK2, 2e-3}, {BAK4, 2e-3}});
}

// J-BAK1's quoted transmission from 0.05 at 280 nm to 0.8797 at 2400 nm; the
// others from their edges.
TEST(GlassesP074_Nikon, Transmission) {
  EXPECT_NEAR(0.05, value(BAK1, P::TRANSMISSION_VS_WL, 0, 0, 280), 1e-6);
  EXPECT_NEAR(0.981, value(BAK1, P::TRANSMISSION_VS_WL, 0, 0, 360), 5e-4);
  EXPECT_NEAR(0.9959, value(BAK1, P::TRANSMISSION_VS_WL, 0, 0, 440), 5e-5);
  EXPECT_NEAR(0.8797, value(BAK1, P::TRANSMISSION_VS_WL, 0, 0, 2400), 5e-5);
  EXPECT_EQ(290, g().at(BAK2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(320, g().at(BAK4, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  expectNikonTransmissions(g(), {BAK2, BAK4}, 3e-7, 0.05);
}

}  // namespace
