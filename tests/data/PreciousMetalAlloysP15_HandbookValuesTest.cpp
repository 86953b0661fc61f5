// The platinum-gold, platinum-gold-rhodium and platinum-rhodium alloys of
// zDefinePreciousMetalAlloysP15 against well-established values: the
// densities by the specific volumes of platinum (21.45 g/cm3), gold
// (19.32) and rhodium (12.41); PtRh10's 19 uohm-cm at room temperature
// (0.0017 per K), about 48 at 1273 K, its expansion near platinum's
// 8.8e-6 1/K and its modulus of about 200 GPa; the Kopp-Neumann specific
// heat of PtRh5 from platinum's 0.0317 cal/g-K and rhodium's 0.058;
// polished platinum's emissivity of about 0.1 at 1000 K; the stress to
// rupture falls with the time.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

constexpr int EPS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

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
    {16341, "Pt - 5 Rh (wt %) (PtRh5)", RHO, 0, -1, 293, platinumGoldRhodium(0, 5), 0.01},
    {16233, "Pt - 7 Rh (wt %) (PtRh7)", RHO, 0, -1, 293, platinumGoldRhodium(0, 7), 0.01},
    {3378, "Pt - 10 Rh (wt %) (PtRh10)", RHO, 0, -1, 293, 20.0, 0.01},
    {3378, "Pt - 10 Rh (wt %) (PtRh10)", RES, 0, -1, 293, 19e-8, 0.03},
    {3378, "Pt - 10 Rh (wt %) (PtRh10)", RES, 0, -1, 1273, 48e-8, 0.08},
    {3378, "Pt - 10 Rh (wt %) (PtRh10)", CTE, 0, -1, 293, 8.8e-6, 0.05},
    {3378, "Pt - 10 Rh (wt %) (PtRh10)", E, 0, -1, 293, 200, 0.1},
    {16341, "Pt - 5 Rh (wt %) (PtRh5)", CP, 0, -1, 293, 0.95 * 0.0317 + 0.05 * 0.058, 0.03},
    {3382, "Pt - 20 Rh (wt %) (PtRh20)", RHO, 0, -1, 293, platinumGoldRhodium(0, 20), 0.01},
    {9359, "Pt - 40 Rh (wt %)", RHO, 0, -1, 293, platinumGoldRhodium(0, 40), 0.01},
    {9344, "Pt - 12 Rh (wt %)", CTE, 0, -1, 293, 8.8e-6, 0.05},
    {16306, "Pt - 13 Rh (wt %)", EPS, 0, 0, 1000, 0.10, 0.2},
};

}  // namespace

TEST(PreciousMetalAlloysP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// The supplied stress-rupture curves fall with the time and stay positive;
// resistivity, expansion, conductivity and specific heat rise with
// temperature, densities, moduli and strengths fall.
TEST(PreciousMetalAlloysP15_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES, RHO, CTE, MTE, K, CP, DIF, E, G, B, NU, UTS, YS, EPS});
  for (int p : {RES, DLL, CTE, MTE, K, CP, NU, EPS}) alloys().expectTrend(p, +1, 1e-3, 2000);
  for (int p : {RHO, E, G, B, UTS, YS}) alloys().expectTrend(p, -1, 1e-3, 2000);
  alloys().expectYieldBelowTensile();
  alloys().forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                                });
}
