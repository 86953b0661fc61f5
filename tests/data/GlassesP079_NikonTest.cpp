// The Nikon (Hikari) fluor crowns J-FK01A, J-FK5 and J-FKH1 of zDefineGlassesP079; identity, the catalogue's
// values and expansion groups, the melts, the two index families and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(79, 79, 40, 3);
  return glasses;
}

const long FK01A = 13923, FK5 = 13922, FKH1 = 13924;

// clang-format off
const CountRow ROWS[] = {
    {FK01A, "Nikon J-FK01A", 21, 7},
    {FK5, "Nikon J-FK5", 21, 7},
    {FKH1, "Nikon J-FKH1", 21, 7},
};

const NikonRow GLASSES[] = {
    {FK01A, "497817 498813 nikon hikari", 497817, 498813, 732.15, 3.650, 688, 1.49656},
    {FK5, "487703 489701 nikon hikari", 487703, 489701, 741.15, 2.450, 695, 1.48736},
    {FKH1, "498826 499821 nikon hikari", 498826, 499821, 752.15, 3.860, 707, 1.49757},
};
// clang-format on

TEST(GlassesP079_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ("944 952", str(g().at(FK5, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesGlasses::OHARA_GLASS_WEB_SITE),
            str(g().at(FK5, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getReference()));
  EXPECT_EQ(str(ReferencesGlasses::NIKON_HIKARI_GLASSES),
            str(g().at(FK5, P::REFRACTIVE_INDEX_VS_WL, 0, 4).getReference()));
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP079_Nikon, Melts) {
  expectNikonMelts(g(), {{FK01A, 688, 719, 815}, {FK5, 695, 745, 950}, {FKH1, 707, 737, 834}});
}

TEST(GlassesP079_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP079_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{FK01A, 2e-3}, {FK5, 2e-3}, {FKH1, 2e-3}}, {FK01A, FKH1});
}

TEST(GlassesP079_Nikon, Transmission) {
  EXPECT_EQ(280, g().at(FK01A, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(8, g().at(FK01A, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(280, g().at(FK5, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(10, g().at(FK5, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(280, g().at(FKH1, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(7, g().at(FKH1, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {FK01A, FK5, FKH1}, 1e-6, 0.05);
}

}  // namespace
