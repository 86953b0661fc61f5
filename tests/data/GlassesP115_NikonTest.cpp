// The Nikon (Hikari) dense crowns J-SK2, J-SK4 and J-SK5 (zDefineGlassesP115) beyond the checks of the Nikon glasses
// from zDefineGlassesP082 on: unique IDs below the class before, J-SK4's and J-SK5's 20 C curves through the
// catalogue's index at the five lines, and J-SK2's change of index with temperature carried over to them.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP115() { return nikonClass(115); }

const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};

double n(long uid, int orientation, double wl) {
  return nikonValue(classP115(), uid, P::REFRACTIVE_INDEX_VS_WL, 0, orientation, wl);
}

TEST(GlassesP115_Nikon, RecordsInLoadOrderBelowTheClassBefore) {
  expectIdsInLoadOrder(classP115(), {SK2, SK4, SK5});
  EXPECT_LT(SK5, SFS3);
}

// The catalogue's index at 20 C at the five lines, to its six decimals.
TEST(GlassesP115_Nikon, TwentyDegreeCurvesThroughTheCataloguesLines) {
  const NikonLineIndex ROWS[] = {{SK4, {1.625662, 1.619930, 1.615200, 1.612720, 1.609526}},
                                 {SK5, {1.600971, 1.595746, 1.591410, 1.589129, 1.586178}}};
  expectIndexAtTheLines(classP115(), ROWS);
}

// At every test temperature and line J-SK4's and J-SK5's index less the mean
// of their 10 C and 30 C curves is J-SK2's scaled by (n_d - 1).
TEST(GlassesP115_Nikon, ChangeWithTemperatureIsJSk2s) {
  auto change = [](long uid, int o, double wl) { return n(uid, o, wl) - (n(uid, 4, wl) + n(uid, 6, wl)) / 2; };
  for (long uid : {SK4, SK5}) {
    const double scale = (n(uid, 5, 587.56) - 1) / (n(SK2, 5, 587.56) - 1);
    for (int o : {0, 1, 2, 3, 7, 8, 9})
      for (double wl : LINES) EXPECT_NEAR(scale * change(SK2, o, wl), change(uid, o, wl), 1e-8) << uid << " " << o;
  }
}

}  // namespace
