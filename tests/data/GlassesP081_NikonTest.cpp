// The Nikon (Hikari) crown flint J-KF6 and short flints J-KZFH1 and J-KZFH4 of zDefineGlassesP081; identity, the
// catalogue's values and expansion groups, the melts, the two index families and the transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(81, 81, 40, 3);
  return glasses;
}

const long KF6 = 13944, KZFH1 = 13938, KZFH4 = 13939;

// clang-format off
const CountRow ROWS[] = {
    {KF6, "Nikon J-KF6", 21, 7},
    {KZFH1, "Nikon J-KZFH1", 21, 7},
    {KZFH4, "Nikon J-KZFH4", 21, 7},
};

const NikonRow GLASSES[] = {
    {KF6, "517522 520519 nikon hikari", 517522, 520519, 716.15, 2.470, 672, 1.51745},
    {KZFH1, "613445 616442 nikon hikari", 613445, 616442, 821.15, 2.800, 773, 1.61274},
    {KZFH4, "553551 555549 nikon hikari", 553551, 555549, 817.15, 2.620, 762, 1.55262},
};
// clang-format on

TEST(GlassesP081_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP081_Nikon, Melts) {
  expectNikonMelts(g(), {{KF6, 672, 717, 915}, {KZFH1, 773, 810, 952}, {KZFH4, 762, 805, 964}});
}

TEST(GlassesP081_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP081_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{KF6, 2e-3}, {KZFH1, 2e-3}, {KZFH4, 2e-3}});
}

TEST(GlassesP081_Nikon, Transmission) {
  EXPECT_EQ(340, g().at(KF6, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(7, g().at(KF6, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(320, g().at(KZFH1, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(8, g().at(KZFH1, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(300, g().at(KZFH4, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(KZFH4, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {KF6, KZFH1, KZFH4}, 1e-6, 0.05);
}

}  // namespace
