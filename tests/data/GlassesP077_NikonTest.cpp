// The Nikon (Hikari) flints J-F1, J-F2 and J-F3 (lead-free) of zDefineGlassesP077; identity, the catalogue's
// values and expansion groups, the melts, the two index families and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(77, 77, 40, 3);
  return glasses;
}

const long F1 = 13975, F2 = 13976, F3 = 13977;

// clang-format off
const CountRow ROWS[] = {
    {F1, "Nikon J-F1", 21, 7},
    {F2, "Nikon J-F2", 21, 7},
    {F3, "Nikon J-F3", 21, 7},
};

const NikonRow GLASSES[] = {
    {F1, "626357 630355 nikon hikari", 626357, 630355, 849.15, 2.690, 793, 1.62585},
    {F2, "620364 624361 nikon hikari", 620364, 624361, 854.15, 2.660, 813, 1.61997},
    {F3, "613370 617367 nikon hikari", 613370, 617367, 861.15, 2.640, 799, 1.61308},
};
// clang-format on

TEST(GlassesP077_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP077_Nikon, Melts) {
  expectNikonMelts(g(), {{F1, 793, 829, 966}, {F2, 813, 844, 983}, {F3, 799, 837, 984}});
}

TEST(GlassesP077_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP077_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{F1, 2e-3}, {F2, 2e-3}, {F3, 2e-3}});
}

TEST(GlassesP077_Nikon, Transmission) {
  EXPECT_EQ(350, g().at(F1, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F1, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(350, g().at(F2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F2, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(350, g().at(F3, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F3, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {F1, F2, F3}, 1e-6, 0.05);
}

}  // namespace
