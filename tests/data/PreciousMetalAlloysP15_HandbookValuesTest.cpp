// The platinum-gold, platinum-gold-rhodium and platinum-rhodium alloys of
// zDefinePreciousMetalAlloysP15 against well-established values: the
// densities by the specific volumes of platinum (21.45 g/cm3), gold
// (19.32) and rhodium (12.41); the stress to rupture falls with the time.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(15, 17);
  return f;
}

double platinumGoldRhodium(double gold, double rhodium) {
  return mixtureDensity({{21.45, 100 - gold - rhodium}, {19.32, gold}, {12.41, rhodium}});
}

const Case CASES[] = {
    {3377, "Pt - 5 Au (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(5, 0), 0.01},
    {15078, "Pt - 10 Au (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(10, 0), 0.01},
    {9466, "Pt - 1 Au - 0.5 Rh (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(1, 0.5), 0.01},
    {9468, "Pt - 5 Au - 0.5 Rh (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(5, 0.5), 0.01},
    {9465, "Pt - 0.5 Rh (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(0, 0.5), 0.01},
};

}  // namespace

TEST(PreciousMetalAlloysP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// The supplied stress-rupture curves fall with the time and stay positive.
TEST(PreciousMetalAlloysP15_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                                });
}
