// The Nikon (Hikari) dense barium flints J-BASF7 and J-BASF8 and the borosilicate crown J-BK7A of zDefineGlassesP076;
// identity, the catalogue's values and expansion groups, the melts, the two index families and the transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(76, 76, 40, 3);
  return glasses;
}

const long BASF7 = 13954, BASF8 = 13955, BK7A = 13932;

// clang-format off
const CountRow ROWS[] = {
    {BASF7, "Nikon J-BASF7", 21, 7},
    {BASF8, "Nikon J-BASF8", 21, 7},
    {BK7A, "Nikon J-BK7A", 21, 7},
};

const NikonRow GLASSES[] = {
    {BASF7, "702410 706407 nikon hikari", 702410, 706407, 852.15, 3.630, 807, 1.70195},
    {BASF8, "723380 728378 nikon hikari", 723380, 728378, 873.15, 3.610, 834, 1.72345},
    {BK7A, "517641 519639 nikon hikari", 517641, 519639, 823.15, 2.510, 775, 1.51709},
};
// clang-format on

TEST(GlassesP076_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP076_Nikon, Melts) {
  expectNikonMelts(g(), {{BASF7, 807, 845, 991}, {BASF8, 834, 872, 1017}, {BK7A, 775, 817, 988}});
}

TEST(GlassesP076_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP076_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{BASF7, 2e-3}, {BASF8, 2e-3}, {BK7A, 2e-3}});
}

TEST(GlassesP076_Nikon, Transmission) {
  EXPECT_EQ(350, g().at(BASF7, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(BASF7, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(350, g().at(BASF8, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(8, g().at(BASF8, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(280, g().at(BK7A, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(8, g().at(BK7A, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {BASF7, BASF8, BK7A}, 1e-6, 0.05);
}

}  // namespace
