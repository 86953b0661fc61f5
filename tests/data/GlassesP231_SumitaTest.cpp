// The Sumita optical glasses of zDefineGlassesP231, no separator: the fluorophosphate crown K-PFK90, the glasses of
// very low Tg K-PG325 and K-PG375, the crowns K-PMK30 and K-PMK155 and the phosphate dense flints K-PSFn1 and
// K-PSFn2, each of the full layout of the maker's sheet with its thermal values; K-PFK90's curves the file's own, the
// others' supplied and held to the sheet's relations.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long PFK90 = 14354, PG325 = 14355, PG375 = 14356, PMK30 = 14357, PMK155 = 14358, PSFN1 = 14359, PSFN2 = 14360;

const Glasses& classP231() { return sumitaClass(231); }

// clang-format off
const SumitaRow ROWS[] = {
    {{PFK90, "Sumita K-PFK90", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PG325, "Sumita K-PG325", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PG375, "Sumita K-PG375", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PMK30, "Sumita K-PMK30", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PMK155, "Sumita K-PMK155", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PSFN1, "Sumita K-PSFn1", 10, 7}, 404, 1548.1, 10, 3, true, 3, true},
    {{PSFN2, "Sumita K-PSFn2", 10, 7}, 404, 1548.1, 10, 3, true, 3, true}};
// clang-format on

// The supplied glasses as in zDefineGlassesP230: the density within 3.1E-05 g/cm^3 of the 20 C value carried by
// dL/L (as K-PFK90's own), the diffusivity within 1E-05 of k / (rho c), the two thicknesses within 0.05 of
// Beer-Lambert in the edge.
const SumitaNear SUPPLIED = {7e-5, 4e-4, 3.1e-5, 0.01, 0.05, 1e-5};

TEST(GlassesP231_Sumita, AppendsSevenGlassesOfTheSheetsLayout) {
  const Glasses& g = classP231();
  std::map<long, SumitaNear> near;
  for (long uid : {PG325, PG375, PMK30, PMK155, PSFN1, PSFN2}) near[uid] = SUPPLIED;
  near[PFK90].density = 3.1e-5;
  // K-PG325's and K-PG375's density follows dL/L over their shorter ranges (below), not to 573 K.
  near[PG325].density = near[PG375].density = 2e-4;
  const SetCounts total = expectSumitaRows(g, ROWS, 0, near);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(49, total.singles);
  for (const SumitaRow& r : ROWS) expectSumitaSheetRules(g, r.count.uid);
  // K-PSFn2's code of an index above 2, its leading 0 kept.
  EXPECT_EQ("002206", str(g.byId(PSFN2).getOtherNames()));
  EXPECT_NEAR(
      2.002, DataChecker::value(g.at(PSFN2, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.56), 6e-4);
}

// The expansion group of K-PG325 to 473 K and of K-PG375 to 523 K, the others' to 573 K; over its range the density
// within 3.1E-05 g/cm^3 of its 20 C value carried by dL/L.
TEST(GlassesP231_Sumita, ExpansionRanges) {
  const Glasses& g = classP231();
  for (const SumitaRow& r : ROWS) {
    const double hi = r.count.uid == PG325 ? 473 : r.count.uid == PG375 ? 523 : 573;
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      EXPECT_EQ(243, g.at(r.count.uid, p, 0).getTemperature(0)) << r.count.name << " " << p;
      EXPECT_EQ(hi, g.at(r.count.uid, p, 0).getTemperature(1)) << r.count.name << " " << p;
    }
    expectSumitaExpansionTo(g, r.count.uid, hi, 3.1e-5);
  }
}

// The transmission: K-PFK90's 0.998 from 400 nm at 10 mm and from 380 nm at 3 mm, the file's constants; the thinner
// sample the clearer in the supplied curves, as clear on the plateau of 0.998.
TEST(GlassesP231_Sumita, Transmission) {
  const Glasses& g = classP231();
  expectSumitaFlat(g, PFK90, 0, 400, 2000, 0.998, 1e-9);
  expectSumitaFlat(g, PFK90, 1, 380, 2000, 0.998, 1e-12);
  expectSumitaTransmissionRows(g, ROWS, PFK90, 350, true);
}

}  // namespace
