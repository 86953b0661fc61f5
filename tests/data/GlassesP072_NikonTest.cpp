// The Nikon (Hikari) barium flints of zDefineGlassesP072: a separator and
// J-BAF3, J-BAF4, J-BAF8; identity, the catalogue's values and expansion
// groups, the melts, the index against wavelength at ten temperatures and
// against temperature at five lines (the two families agreeing), and the
// transmission.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(72, 72, 40, 4);
  return glasses;
}

const long BAF3 = 13946, BAF4 = 13947, BAF8 = 13948;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {BAF3, "Nikon J-BAF3", 21, 7}, {BAF4, "Nikon J-BAF4", 20, 7}, {BAF8, "Nikon J-BAF8", 21, 7},
};

const NikonRow GLASSES[] = {
    {BAF3, "583465 586462 nikon hikari", 583465, 586462, 831.15, 2.740, 782, 1.5827},
    {BAF4, "606435 609432 nikon hikari", 606435, 609432, 871.15, 2.89, 0, 1.606},
    {BAF8, "624470 627467 nikon hikari", 624470, 627467, 862.15, 3.14, 813, 1.624},
};
// clang-format on

}  // namespace

TEST(GlassesP072_Nikon, AppendsTheSeparatorAndThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ(g().start() + 4, g().end());
  EXPECT_EQ("Si", str(g().record(0).getElementFamily()));
  expectNikonGlasses(g(), GLASSES);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(606435, 609432)),
            str(g().byId(BAF4).getMaterialNote()));
  EXPECT_NEAR(6.59, std::log10(nikonValue(g(), BAF3, P::VISCOSITY, 1, -1, 973.16)), 0.02);
}

// J-BAF3's quoted curves at 20 C: its 435.8 nm curve against temperature
// lies 6.5e-5 above its curve against wavelength there, the catalogue's own.
TEST(GlassesP072_Nikon, IndexAtTwentyDegrees) {
  expectNikonIndexAtTwenty(g(), GLASSES);
  EXPECT_NEAR(6.5e-5,
              nikonValue(g(), BAF3, P::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15) -
                  nikonValue(g(), BAF3, P::REFRACTIVE_INDEX_VS_WL, 0, 5, 435.8),
              1e-5);
}

// The two index families agree (J-BAF3's within 1.5e-4, the parting of its
// quoted curves).
TEST(GlassesP072_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{BAF3, 1.5e-4}, {BAF4, 3e-5}, {BAF8, 3e-5}});
}

TEST(GlassesP072_Nikon, Transmission) {
  EXPECT_NEAR(0.999, nikonValue(g(), BAF3, P::TRANSMISSION_VS_WL, 0, 0, 1200), 1e-6);
  EXPECT_NEAR(0.03, nikonValue(g(), BAF3, P::TRANSMISSION_VS_WL, 0, 0, 340), 1e-9);
  expectNikonTransmissions(g(), {BAF3, BAF4, BAF8}, 1e-6);
}
