// The Nikon (Hikari) dense barium flints of zDefineGlassesP073: J-BAF10,
// J-BAF11 and J-BAF12 running on from the class before; identity, the
// catalogue's values and expansion groups, the melts, the two index
// families and the transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(73, 73, 40, 3);
  return glasses;
}

const long BAF10 = 13949, BAF11 = 13950, BAF12 = 13951;

// clang-format off
const CountRow ROWS[] = {
    {BAF10, "Nikon J-BAF10", 21, 7}, {BAF11, "Nikon J-BAF11", 21, 7}, {BAF12, "Nikon J-BAF12", 20, 7},
};

const NikonRow GLASSES[] = {
    {BAF10, "670471 673469 nikon hikari", 670471, 673469, 854.15, 3.570, 812, 1.6700, 7e-4},
    {BAF11, "667483 670480 nikon hikari", 667483, 670480, 846.15, 3.590, 807, 1.6667},
    {BAF12, "639448 643445 nikon hikari", 639448, 643445, 856.15, 3.230, 0, 1.6393},
};
// clang-format on

}  // namespace

// J-BAF10's quoted density, a cubic, parts from the room-temperature density
// carried along its quoted dL/L by up to 6.3e-4 g/cm^3: the
// catalogue's own.
TEST(GlassesP073_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 3, g().end());
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(639448, 643445)),
            str(g().byId(BAF12).getMaterialNote()));
  EXPECT_EQ("944 952", str(g().at(BAF10, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("944", str(g().at(BAF11, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(6.6, std::log10(nikonValue(g(), BAF10, P::VISCOSITY, 1, -1, 1005.16)), 0.05);
  EXPECT_NEAR(6.55e-6, nikonValue(g(), BAF10, P::CTE, 0, -1, 293), 5e-9);
}

TEST(GlassesP073_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP073_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{BAF10, 1.5e-4}, {BAF11, 3e-5}, {BAF12, 3e-5}});
}

// J-BAF10's quoted transmission; every zone meets the next within 1e-8.
TEST(GlassesP073_Nikon, Transmission) {
  EXPECT_NEAR(0.998, nikonValue(g(), BAF10, P::TRANSMISSION_VS_WL, 0, 0, 1000), 5e-4);
  EXPECT_NEAR(0.890, nikonValue(g(), BAF10, P::TRANSMISSION_VS_WL, 0, 0, 2400), 5e-4);
  EXPECT_EQ(9, g().at(BAF11, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  expectNikonTransmissions(g(), {BAF10, BAF11, BAF12}, 1e-8);
}
