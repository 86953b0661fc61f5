// The Nikon (Hikari) Q-series lanthanum crowns Q-LAK52S and Q-LAK53S and lanthanum flints Q-LASF03S and Q-LASFH11S
// (zDefineGlassesP121): the checks the Nikon glasses from zDefineGlassesP082 on share, no critical temperatures and
// no melt, Q-LAK52S's own transmission to the catalogue's three decimals, the expansion at the top of its range, and
// the Abbe number of the 20 C curve against that of the lines.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP121() {
  static const Glasses c(121, 121, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLAK52S, "Nikon Q-LAK52S", 20, 7}, {QLAK53S, "Nikon Q-LAK53S", 20, 7},
                         {QLASF03S, "Nikon Q-LASF03S", 20, 7}, {QLASFH11S, "Nikon Q-LASFH11S", 20, 7}};

const NikonRow GLASSES[] = {
    {QLAK52S, "678549 681547 nikon hikari", 678549, 681547, 832.15, 3.550, 0, 1.677981},
    {QLAK53S, "693533 697531 nikon hikari", 693533, 697531, 812.15, 3.660, 0, 1.693436},
    {QLASF03S, "806407 811405 nikon hikari", 806407, 811405, 841.15, 4.480, 0, 1.806079},
    {QLASFH11S, "774473 778470 nikon hikari", 774473, 778470, 839.15, 4.640, 0, 1.773826}};

// Q-LAK52S's own curve gives the catalogue's transmission to its three
// decimals and its zones meet within 5E-06.
const NikonCatalogueRow CATALOGUE[] = {
    {QLAK52S, 678549, 681547, 0, 0, 0, 3.55, 365,
     {280, 300, 320, 350, 390, 460, 700, 900, 1200, 1600, 2000, 2400},
     {0.040, 0.180, 0.470, 0.850, 0.981, 0.995, 0.994, 0.999, 0.999, 0.990, 0.957, 0.660},
     {2, 2, 5, 4, 4, 4, 2, 2, 2, 2, 2}, true, 273.16, 5e-6, 2e-6, 5e-4, 5e-6},
    {QLAK53S, 693533, 697531, 0, 0, 0, 3.66, 365,
     {280, 300, 320, 350, 390, 460, 550, 700, 900, 1200, 2000, 2400},
     {0.020, 0.170, 0.470, 0.850, 0.976, 0.992, 0.996, 0.995, 0.997, 0.999, 0.970, 0.730},
     {2, 2, 5, 4, 4, 3, 3, 2, 2, 3, 4}},
    {QLASF03S, 806407, 811405, 0, 0, 0, 4.48, 365,
     {320, 340, 365, 390, 460, 700, 900, 1400, 2000, 2200, 2400},
     {0.030, 0.500, 0.840, 0.947, 0.987, 0.993, 0.994, 0.995, 0.973, 0.942, 0.800},
     {2, 3, 3, 4, 4, 2, 3, 3, 2, 2}},
    {QLASFH11S, 774473, 778470, 0, 0, 0, 4.64, 388,
     {280, 300, 320, 340, 390, 460, 700, 900, 1200, 2000, 2400},
     {0.030, 0.320, 0.600, 0.810, 0.982, 0.996, 0.996, 0.996, 0.997, 0.963, 0.720},
     {2, 2, 3, 4, 4, 4, 2, 3, 3, 4}}};
// clang-format on

TEST(GlassesP121_Nikon, AppendsFourGlassesWithAGapInTheirIds) {
  const SetCounts total = expectCounts(classP121(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QLAK53S + 3, QLASF03S);
}

TEST(GlassesP121_Nikon, GlassesAndCatalogueValues) {
  expectNikonGlasses(classP121(), GLASSES);
  expectNikonCatalogue(classP121(), CATALOGUE);
}

TEST(GlassesP121_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP121(), GLASSES);
  expectNikonIndexFamiliesAgree(classP121(), {{QLAK52S, 2e-4}, {QLAK53S, 2e-4}, {QLASF03S, 2e-4}, {QLASFH11S, 2e-4}});
}

// The 20 C curve gives an Abbe number 0.2 to 0.4 above that of the lines at
// 293.15 K; the transmissions stay within 0.02 and 0.9991.
TEST(GlassesP121_Nikon, AbbeNumberOfTheTwentyDegreeCurveAndTransmissionBounds) {
  for (const NikonRow& r : GLASSES) {
    SCOPED_TRACE(r.uid);
    const auto n20 = [&r](double wl) { return nikonValue(classP121(), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5, wl); };
    const auto byT = [&r](int line) {
      return nikonValue(classP121(), r.uid, P::REFRACTIVE_INDEX_VS_T, 0, line, 293.15);
    };
    const double lines = (byT(3) - 1) / (byT(1) - byT(4));
    const double twenty = (n20(587.56) - 1) / (n20(486.13) - n20(656.27));
    EXPECT_GT(twenty - lines, 0.2);
    EXPECT_LT(twenty - lines, 0.4);
    const BlockOfData& t = classP121().at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    for (double x = t.getTemperature(0); x <= 2400; x += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 0.02 - 1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 0.9991) << x;
    }
  }
}

// Q-LAK52S at the top of its expansion range, its mean coefficient dL/L over
// 280.16 K, and its index at the d line from -65 C to 85 C.
TEST(GlassesP121_Nikon, ExpansionAndIndexAtTheEndsOfTheirRanges) {
  const double dll = nikonValue(classP121(), QLAK52S, P::DL_L, 0, -1, 573.16);
  EXPECT_NEAR(2.0670e-3, dll, 5e-8);
  EXPECT_NEAR(7.3780e-6, nikonValue(classP121(), QLAK52S, P::MTE, 0, -1, 573.16), 5e-11);
  EXPECT_NEAR(dll / 280.16, nikonValue(classP121(), QLAK52S, P::MTE, 0, -1, 573.16), 1e-11);
  EXPECT_NEAR(1.677561, nikonValue(classP121(), QLAK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 587.6), 5e-7);
  EXPECT_NEAR(1.678309, nikonValue(classP121(), QLAK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 9, 587.6), 5e-7);
}

}  // namespace
