// The Nikon (Hikari) Q-series lanthanum flints Q-LASFH12S, Q-LASFH58S, Q-LASFH59S and Q-LASFPH2S
// (zDefineGlassesP122): the checks the Nikon glasses from zDefineGlassesP082 on share, no critical temperatures and
// no melt, the catalogue's transmission at every breakpoint with zones meeting within 1E-07, the rise of the d line
// over the test temperatures, how closely the two index families meet, and Q-LASFH12S's 20 C curve at its joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP122() {
  static const Glasses c(122, 122, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QLASFH12S, "Nikon Q-LASFH12S", 20, 7}, {QLASFH58S, "Nikon Q-LASFH58S", 20, 7},
                         {QLASFH59S, "Nikon Q-LASFH59S", 20, 7}, {QLASFPH2S, "Nikon Q-LASFPH2S", 20, 7}};

// The catalogue gives n_d to four decimals.
const NikonRow GLASSES[] = {
    {QLASFH12S, "791450 795447 nikon hikari", 791450, 795447, 833.15, 4.680, 0, 1.7906},
    {QLASFH58S, "851401 856399 nikon hikari", 851401, 856399, 862.15, 5.030, 0, 1.8511},
    {QLASFH59S, "821425 826423 nikon hikari", 821425, 826423, 869.15, 4.810, 0, 1.8210},
    {QLASFPH2S, "765468 769465 nikon hikari", 765468, 769465, 845.15, 4.520, 0, 1.7655}};

const NikonCatalogueRow CATALOGUE[] = {
    {QLASFH12S, 791450, 795447, 0, 0, 0, 4.68, 388,
     {300, 320, 340, 390, 460, 700, 900, 1200, 2000, 2400},
     {0.01, 0.37, 0.71, 0.96988, 0.99188, 0.99499, 0.99699, 0.99799, 0.96799, 0.76999},
     {2, 3, 4, 4, 4, 2, 3, 3, 4}, true, 273.16, 5e-6, 2e-6, 5e-6, 1e-7},
    {QLASFH58S, 851401, 856399, 0, 0, 0, 5.03, 365,
     {330, 350, 390, 460, 700, 900, 1400, 2000, 2400},
     {0.02, 0.42, 0.90111, 0.97811, 0.99231, 0.99931, 0.99931, 0.97631, 0.79031},
     {2, 4, 4, 4, 2, 0, 3, 3}, true, 273.16, 5e-6, 2e-6, 5e-6, 1e-7},
    {QLASFH59S, 821425, 826423, 0, 0, 0, 4.81, 365,
     {320, 340, 365, 390, 460, 700, 900, 1400, 2000, 2400},
     {0.10, 0.54, 0.84, 0.943, 0.984, 0.98893, 0.99493, 0.99493, 0.97293, 0.79993},
     {2, 3, 3, 4, 4, 2, 3, 3, 3}, true, 273.16, 5e-6, 2e-6, 5e-6, 1e-7},
    {QLASFPH2S, 765468, 769465, 0, 0, 0, 4.52, 365,
     {300, 320, 340, 365, 390, 460, 700, 900, 1400, 2000, 2400},
     {0.05, 0.41, 0.72, 0.911, 0.971, 0.991, 0.99503, 0.99803, 0.99403, 0.95803, 0.67003},
     {2, 2, 3, 3, 4, 4, 2, 3, 3, 3}, true, 273.16, 5e-6, 2e-6, 5e-6, 1e-7}};

// The d line's rise from -65 C to 85 C and the largest gap between the two
// index families where they cross, as the catalogue gives them.
const struct {
  long uid;
  double rise, gap;
} RISES[] = {{QLASFH12S, 1.16e-3, 1.2e-4}, {QLASFH58S, 1.05e-3, 1.8e-4},
             {QLASFH59S, 1.18e-3, 1.7e-4}, {QLASFPH2S, 1.30e-3, 1.3e-4}};
// clang-format on

TEST(GlassesP122_Nikon, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP122(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(QLASFH12S + 3, QLASFPH2S);
}

TEST(GlassesP122_Nikon, GlassesAndCatalogueValues) {
  expectNikonGlasses(classP122(), GLASSES);
  expectNikonCatalogue(classP122(), CATALOGUE);
}

TEST(GlassesP122_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP122(), GLASSES);
  expectNikonIndexFamiliesAgree(classP122(),
                                {{QLASFH12S, 1.2e-4}, {QLASFH58S, 1.8e-4}, {QLASFH59S, 1.7e-4}, {QLASFPH2S, 1.3e-4}});
}

TEST(GlassesP122_Nikon, DLineRisesOverTheTestTemperaturesAsTheCatalogueSays) {
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const auto& r : RISES) {
    SCOPED_TRACE(r.uid);
    auto n = [&r](int o, double wl) { return nikonValue(classP122(), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, wl); };
    EXPECT_NEAR(r.rise, n(9, 587.6) - n(0, 587.6), 5e-6);
    double gap = 0;
    for (int o = 0; o < 10; ++o)
      for (int l = 0; l < 5; ++l)
        gap = std::max(gap, std::abs(n(o, LINES[l]) - nikonValue(classP122(), r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l,
                                                                 TEMPS_C[o] + 273.15)));
    EXPECT_LE(gap, r.gap + 5e-6);
  }
}

// Q-LASFH12S's 20 C curve at its joins and against its d line's curve at
// 293.15 K; Q-LASFH58S's zone from 900 to 1400 nm a constant term alone.
TEST(GlassesP122_Nikon, TwentyDegreeCurveJoinsAndALevelZone) {
  const BlockOfData& n = classP122().at(QLASFH12S, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
  EXPECT_NEAR(1.786886, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 633), 5e-7);
  EXPECT_NEAR(1.771952, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 1014), 5e-7);
  EXPECT_NEAR(1.790585, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-7);
  EXPECT_NEAR(1.790631, nikonValue(classP122(), QLASFH12S, P::REFRACTIVE_INDEX_VS_T, 0, 3, 293.15), 5e-7);
  const BlockOfData& t = classP122().at(QLASFH58S, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(std::string::npos, str(t.getEquation(5)).find('x'));
  EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, 910), DataChecker::value(t, P::TRANSMISSION_VS_WL, 1390),
              1e-12);
}

}  // namespace
