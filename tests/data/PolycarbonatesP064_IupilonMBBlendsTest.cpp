// A separator and the polycarbonate/ABS blends Iupilon MB2210R, MB2212R,
// MB2213R, MB2215R, MB2219R and MB2220R (zDefinePolycarbonatesP064): counts,
// and their guide and data-sheet values over the blends' range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long HL3503 = 9992, HL4002 = 12697, MB2210R = 12005;

const Polycarbonates& run() {
  static const Polycarbonates n(64, 64, 8, 7);
  return n;
}

// A separator first, then six blends of contiguous unique IDs, none with a
// filler content, all of the PC/ABS polymer type and composition.
TEST(PolycarbonatesP064_IupilonMBBlends, AppendsASeparatorAndSixBlends) {
  std::vector<RecordCount> rows = {{-1, 0, 0}};
  for (long uid = MB2210R; uid < MB2210R + 6; ++uid) rows.push_back({uid, 10, 5});
  expectRecordCounts(run(), rows);
  EXPECT_EQ("C", str(run().record(0).getElementFamily()));
  for (int i = 1; i < 7; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(46, (int)m.getGenericPolymerType());
    EXPECT_EQ(str(run().record(1).getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(run().record(1).getComposition()), str(m.getComposition()));
  }
}

// The blends' tensile values cite the properties guide; their flexural
// values at 2 mm/min, expansion and density lines are worded and cited as
// HL-4002's data sheet, from 293 to 363.16 K: 7.0e-5 1/K in every
// direction, handbook PC/ABS's, and 1.12 to 1.15 g/cm3 at room temperature,
// one density line scaled by it.
TEST(PolycarbonatesP064_IupilonMBBlends, TheBlendsSheets) {
  const Polycarbonates hl(60, 60, 8, 4);
  const std::string guide = iupilonReferencesOf(hl, HL3503).guide;
  EXPECT_NE(referenceOf(hl, HL4002, P::ELASTIC_MODULUS), guide);
  struct Blend {
    ShortSheetValues values;
    double density;
  };
  const Blend blends[] = {{{12005, 2.8, 55, 35, 90, 2.6, P::YIELD_STRENGTH, 0}, 1.13},
                          {{12006, 2.5, 55, 46, 88, 2.4, P::YIELD_STRENGTH, 0}, 1.12},
                          {{12007, 2.5, 59, 76, 94, 2.4, P::YIELD_STRENGTH, 0}, 1.15},
                          {{12008, 2.4, 52, 51, 85, 2.3, P::YIELD_STRENGTH, 0}, 1.13},
                          {{12009, 2.4, 57, 50, 91, 2.4, P::YIELD_STRENGTH, 0}, 1.14},
                          {{12010, 2.4, 54, 50, 87, 2.4, P::YIELD_STRENGTH, 0}, 1.13}};
  const std::pair<int, int> tensile[] = {{P::ELASTIC_MODULUS, -1}, {P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}};
  for (const Blend& b : blends) {
    const long uid = b.values.uid;
    SCOPED_TRACE(uid);
    expectShortSheetValues(run(), b.values);
    expectWordedAs(hl.byId(HL4002), run().byId(uid), {tensile[0], tensile[1], tensile[2]});
    for (const auto& t : tensile) EXPECT_EQ(guide, referenceOf(run(), uid, t.first, t.second)) << t.first;
    expectExpansionTriple(run(), uid, b.density, 2e-6, 293, 363.16);
    for (int o : {0, 1, 2}) EXPECT_NEAR(7.0e-5, valueOf(run(), uid, P::CTE, 0, o, 330), 1e-15) << o;
    for (double t = 293; t <= 363.16; t += 10)
      EXPECT_NEAR(b.density / 1.13,
                  valueOf(run(), uid, P::DENSITY, 0, -1, t) / valueOf(run(), MB2210R, P::DENSITY, 0, -1, t), 3e-8)
          << t;
    expectNoSets(run().byId(uid),
                 {P::ULTIMATE_TENSILE_STRENGTH, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::SURFACE_ELECTRICAL_RESISTIVITY,
                  P::ELECTRICAL_RESISTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  }
}

}  // namespace
