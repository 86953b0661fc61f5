// The palladium-copper alloys of 25 to 99.5 wt % copper against
// well-established values: densities by the specific volumes of
// palladium (12.02 g/cm3) and copper (8.96); Matthiessen's rule on
// copper's resistivity (1.68 uohm-cm at 293 K, 6.04 at 900 K) for the
// copper-rich alloys; copper's 3.98 W/cm-K at room temperature for the
// most dilute; the ordered 40 % alloy far below the disordered one's
// resistivity only in its ordered state.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(12, 18);
  return f;
}

double palladiumCopper(double copper) { return mixtureDensity({{12.02, 100 - copper}, {8.96, copper}}); }

const Case CASES[] = {
    {15216, "Pd - 80 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(80), 0.015},
    {15219, "Pd - 95 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(95), 0.01},
    {15361, "Pd - 99.5 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(99.5), 0.01},
    {15208, "Pd - 40 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(40), 0.02},
    {15361, "Pd - 99.5 Cu (wt %)", RES, 0, -1, 293, 0.28e-8 + 1.68e-8, 0.03},
    {15361, "Pd - 99.5 Cu (wt %)", RES, 0, -1, 900, 0.28e-8 + 6.04e-8, 0.03},
    {15218, "Pd - 90 Cu (wt %)", RES, 0, -1, 293, 5.32e-8 + 1.68e-8, 0.03},
    {15218, "Pd - 90 Cu (wt %)", RES, 0, -1, 900, 5.32e-8 + 6.04e-8, 0.03},
    {15361, "Pd - 99.5 Cu (wt %)", K, 0, 0, 300, 3.6, 0.08},
    {15219, "Pd - 95 Cu (wt %)", K, 0, 0, 300, 2.443e-8 * 300 / (4.4e-8) / 100 + 0.02, 0.05},
};

}  // namespace

TEST(PreciousMetalAlloysP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Resistivities rise with temperature, and so do the thermal
// conductivities up to 95 % copper; the most dilute alloys' fall from
// a peak near 100 K or above, as copper's does from its own; nothing goes below zero.
TEST(PreciousMetalAlloysP12_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES, K});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
  const std::vector<long> rising = {15202, 15203, 15207, 15208, 15209, 15210, 15211, 15212,
                                    15213, 15214, 15215, 15216, 15217, 15218, 15219};
  alloys().expectTrend(K, +1, 1e-3, 2000, {}, rising);
}
