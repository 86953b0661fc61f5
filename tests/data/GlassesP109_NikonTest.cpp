// The Nikon (Hikari) dense flints J-SF5 and J-SF6 with its high-transmission melt J-SF6HS (zDefineGlassesP109)
// beyond the checks of the Nikon glasses from zDefineGlassesP082 on: J-SF6HS as J-SF6 but for its transmission, which
// begins at 360 nm as J-SF5's does, where J-SF6's begins at 370 nm.
#include <gtest/gtest.h>

#include "data/GlassesNikonMelts.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF5 = 13984, SF6 = 13985, SF6HS = 13986;

const Glasses& g() {
  static const Glasses c(109, 109, 40, 3);
  return c;
}

// The same record in each of its 28 sets but the transmission, higher from
// 370 to 700 nm and lower at the long end; both kept under their own IDs.
TEST(GlassesP109_Nikon, HighTransmissionMeltOfJSf6) {
  expectNikonMeltOfGlass(g(), SF6, SF6HS);
  const auto tr = [](long uid, double x) { return nikonValue(g(), uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 380, 400, 440, 500, 700}) EXPECT_GT(tr(SF6HS, x), tr(SF6, x) + 0.002) << x;
  for (double x : {2200, 2400}) EXPECT_LT(tr(SF6HS, x), tr(SF6, x) - 0.005) << x;
}

// 365 nm lies inside the transmission of J-SF5 and J-SF6HS, below J-SF6's.
TEST(GlassesP109_Nikon, TransmissionRanges) {
  const struct {
    long uid;
    double from;
  } RANGES[] = {{SF5, 360}, {SF6, 370}, {SF6HS, 360}};
  for (const auto& r : RANGES) {
    const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(r.from, t.getTemperature(0)) << r.uid;
    EXPECT_EQ(r.from < 365, t.getTemperature(0) <= 365 && 365 <= t.getTemperature(t.getNumOfEqu())) << r.uid;
  }
}

}  // namespace
