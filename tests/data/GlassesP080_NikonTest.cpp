// The Nikon (Hikari) fluor crown J-FKH2 and crowns J-K3 and J-K5 of zDefineGlassesP080; identity, the catalogue's
// values and expansion groups, the melts, the two index families and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(80, 80, 40, 3);
  return glasses;
}

const long FKH2 = 13925, K3 = 13936, K5 = 13937;

// clang-format off
const CountRow ROWS[] = {
    {FKH2, "Nikon J-FKH2", 21, 7},
    {K3, "Nikon J-K3", 21, 7},
    {K5, "Nikon J-K5", 21, 7},
};

const NikonRow GLASSES[] = {
    {FKH2, "456914 457910 nikon hikari", 456914, 457910, 727.15, 3.670, 683, 1.45582},
    {K3, "518588 520586 nikon hikari", 518588, 520586, 781.15, 2.500, 729, 1.51791},
    {K5, "522592 525590 nikon hikari", 522592, 525590, 836.15, 2.520, 776, 1.52245},
};
// clang-format on

TEST(GlassesP080_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(0u, str(g().at(K5, P::TRANSMISSION_VS_WL, 0, 0).getEquation(4)).find("2.710505431E-20x3 "));
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP080_Nikon, Melts) {
  expectNikonMelts(g(), {{FKH2, 683, 710, 803}, {K3, 729, 772, 956}, {K5, 776, 822, 1008}});
}

TEST(GlassesP080_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP080_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{FKH2, 2e-3}, {K3, 2e-3}, {K5, 2e-3}}, {FKH2});
}

TEST(GlassesP080_Nikon, Transmission) {
  EXPECT_EQ(300, g().at(FKH2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(8, g().at(FKH2, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(310, g().at(K3, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(10, g().at(K3, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(320, g().at(K5, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(K5, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {FKH2, K3, K5}, 1e-6, 0.05);
}

}  // namespace
