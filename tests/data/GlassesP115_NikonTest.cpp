// The Nikon (Hikari) dense crowns J-SK2, J-SK4 and J-SK5 (zDefineGlassesP115) beyond the rules the Nikon glasses
// from zDefineGlassesP082 on keep: unique IDs below the class before, and J-SK2's change of index with temperature
// carried over to J-SK4 and J-SK5.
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
