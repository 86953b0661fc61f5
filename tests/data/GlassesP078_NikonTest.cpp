// The Nikon (Hikari) flints J-F5, J-F8 and J-F16 of zDefineGlassesP078; identity, the catalogue's
// values and expansion groups, the melts, the two index families and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(78, 78, 40, 3);
  return glasses;
}

const long F5 = 13978, F8 = 13979, F16 = 13980;

// clang-format off
const CountRow ROWS[] = {
    {F5, "Nikon J-F5", 21, 7},
    {F8, "Nikon J-F8", 20, 7},
    {F16, "Nikon J-F16", 21, 7},
};

const NikonRow GLASSES[] = {
    {F5, "603380 607378 nikon hikari", 603380, 607378, 856.15, 2.630, 801, 1.60324},
    {F8, "596392 599389 nikon hikari", 596392, 599389, 853.15, 2.630, 0, 1.59555},
    {F16, "593353 597350 nikon hikari", 593353, 597350, 767.15, 2.640, 716, 1.59302},
};
// clang-format on

TEST(GlassesP078_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(596392, 599389)), str(g().byId(F8).getMaterialNote()));
  EXPECT_EQ(388, g().at(F8, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0));
}

// The melts run through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain,
// annealing and softening points plus 273 K.
TEST(GlassesP078_Nikon, Melts) { expectNikonMelts(g(), {{F5, 801, 838, 987}, {F16, 716, 754, 905}}); }

TEST(GlassesP078_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP078_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{F5, 2e-3}, {F8, 2e-3}, {F16, 2e-3}});
}

TEST(GlassesP078_Nikon, Transmission) {
  EXPECT_EQ(350, g().at(F5, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F5, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(350, g().at(F8, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F8, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(350, g().at(F16, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(9, g().at(F16, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {F5, F8, F16}, 1e-6, 0.05);
}

}  // namespace
