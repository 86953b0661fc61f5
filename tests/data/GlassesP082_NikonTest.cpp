// The Nikon (Hikari) special short flints J-KZFH6, J-KZFH7 and J-KZFH9 of zDefineGlassesP082; identity, the
// catalogue's values and expansion groups, the melts, the two index families and the transmission against the
// catalogue's values at its zones' ends.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(82, 82, 40, 3);
  return glasses;
}

const long KZFH6 = 13940, KZFH7 = 13941, KZFH9 = 13942;

// clang-format off
const CountRow ROWS[] = {
    {KZFH6, "Nikon J-KZFH6", 21, 7}, {KZFH7, "Nikon J-KZFH7", 21, 7}, {KZFH9, "Nikon J-KZFH9", 21, 7},
};

const NikonRow GLASSES[] = {
    {KZFH6, "684376 688374 nikon hikari", 684376, 688374, 812.15, 3.130, 769, 1.6838},
    {KZFH7, "732462 736459 nikon hikari", 732462, 736459, 781.15, 4.070, 748, 1.7321},
    {KZFH9, "738323 743320 nikon hikari", 738323, 743320, 790.15, 3.190, 742, 1.7381},
};

const NikonCatalogueRow CATALOGUE[] = {
    {KZFH6, 684376, 688374, 496, 534, 681, 3.13, 365,
     {320, 340, 370, 440, 550, 1200, 1600, 2000, 2400},
     {0.01, 0.53, 0.918, 0.9869, 0.9971, 0.9994, 0.9944, 0.9714, 0.8104},
     {2, 3, 4, 2, 2, 2, 2, 2}},
    {KZFH7, 732462, 736459, 475, 507, 631, 4.07, 365,
     {280, 290, 300, 320, 360, 400, 480, 1200, 1800, 2200, 2400},
     {0.04, 0.07, 0.24, 0.64, 0.938, 0.983, 0.9956, 0.9966, 0.9876, 0.9446, 0.8206},
     {1, 2, 2, 3, 3, 3, 2, 2, 2, 2}},
    {KZFH9, 738323, 743320, 469, 503, 636, 3.19, 365,
     {330, 350, 370, 390, 440, 550, 1200, 1600, 2000, 2400},
     {0.05, 0.67, 0.89, 0.947, 0.984, 0.9977, 0.9985, 0.9945, 0.9745, 0.8595},
     {2, 2, 2, 3, 2, 2, 2, 2, 2}},
};
// clang-format on

TEST(GlassesP082_Nikon, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(21, total.singles);
  expectNikonGlasses(g(), GLASSES);
}

// Notes, melts through the catalogue's three points, densities at 293 K and
// the transmissions through the catalogue's values at their zones' ends.
TEST(GlassesP082_Nikon, CatalogueValues) { expectNikonCatalogue(g(), CATALOGUE); }

// J-KZFH7 and J-KZFH9 share the catalogue's quadratic term of dL/L, and so
// the slopes of their mean and instantaneous coefficients; their linear terms
// differ by 5E-07/K.
TEST(GlassesP082_Nikon, ShortFlintsShareTheirExpansionCurvature) {
  for (int property : {P::MTE, P::CTE}) {
    const double slope7 = nikonValue(g(), KZFH7, property, 0, -1, 573) - nikonValue(g(), KZFH7, property, 0, -1, 243);
    const double slope9 = nikonValue(g(), KZFH9, property, 0, -1, 573) - nikonValue(g(), KZFH9, property, 0, -1, 243);
    EXPECT_NEAR(slope7, slope9, 1e-18) << property;
  }
  EXPECT_NEAR(5e-7, nikonValue(g(), KZFH9, P::CTE, 0, -1, 293) - nikonValue(g(), KZFH7, P::CTE, 0, -1, 293), 1e-15);
}

TEST(GlassesP082_Nikon, IndexAtTwentyDegrees) { expectNikonIndexAtTwenty(g(), GLASSES); }

TEST(GlassesP082_Nikon, IndexFamiliesAgree) {
  expectNikonIndexFamiliesAgree(g(), {{KZFH6, 2e-3}, {KZFH7, 2e-3}, {KZFH9, 2e-3}});
}

}  // namespace
