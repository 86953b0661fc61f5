// The Nikon (Hikari) dense flints J-SF7, J-SF8 and J-SF10 (zDefineGlassesP110) beyond the checks of the Nikon glasses
// from zDefineGlassesP082 on: their unique IDs in load order, the melt just short of 10^6.6 Pa-s at its upper end, and
// J-SF7's expansion coefficients meeting at 293 K.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF7 = 13987, SF8 = 13988, SF10 = 13989;

const Glasses& g() {
  static const Glasses c(110, 110, 40, 3);
  return c;
}

TEST(GlassesP110_Nikon, RecordsFollowEachOtherInLoadOrder) {
  const long IDS[] = {SF7, SF8, SF10};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(IDS[i], g().record(i).getUniqueID());
  EXPECT_EQ(g().start() + 3, g().end());
}

// The melt ends at the softening point + 273.16 K, slightly below 10^6.6 Pa-s.
TEST(GlassesP110_Nikon, MeltEndsJustBelowTheSofteningViscosity) {
  for (long uid : {SF7, SF8, SF10}) {
    const BlockOfData& melt = g().at(uid, P::VISCOSITY, 1);
    const double atEnd = std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1)));
    EXPECT_LT(atEnd, 6.6) << uid;
    EXPECT_GT(atEnd, 6.58) << uid;
  }
}

// J-SF7's mean coefficient and coefficient of expansion meet at 293 K, at
// 7.7318E-06/K, where its dL/L vanishes.
TEST(GlassesP110_Nikon, ExpansionOfJSf7At293K) {
  EXPECT_NEAR(0, nikonValue(g(), SF7, P::DL_L, 0, -1, 293), 1e-11);
  EXPECT_NEAR(7.7318e-6, nikonValue(g(), SF7, P::MTE, 0, -1, 293), 5e-11);
  EXPECT_NEAR(7.7318e-6, nikonValue(g(), SF7, P::CTE, 0, -1, 293), 5e-11);
}

}  // namespace
