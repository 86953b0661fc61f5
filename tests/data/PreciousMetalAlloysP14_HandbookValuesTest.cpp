// The platinum-copper alloys of 24 to 49 wt % copper against
// well-established values: densities by the specific volumes of platinum
// (21.45 g/cm3) and copper (8.96); the disordered alloys' resistivity by
// Nordheim's rule, far above the ordered PtCu and Cu3Pt (about 10 to 20
// uohm-cm).
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(14, 6);
  return f;
}

double platinumCopper(double copper) { return mixtureDensity({{21.45, 100 - copper}, {8.96, copper}}); }

const Case CASES[] = {
    {9210, "Pt - 24 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(24), 0.03},
    {9213, "Pt - 35 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(34.73), 0.03},
    {9215, "Pt - 49 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(49.14), 0.03},
    {9212, "Pt - 30 Cu (wt %)", RES, 0, 1, 293, 9.6e-8 + 258e-8 * 0.570 * 0.430, 0.05},
    {9215, "Pt - 49 Cu (wt %)", RES, 0, 1, 293, 9.6e-8 + 258e-8 * 0.748 * 0.252, 0.05},
    {9215, "Pt - 49 Cu (wt %)", RES, 0, 0, 293, 9e-8, 0.15},
};

}  // namespace

TEST(PreciousMetalAlloysP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Resistivities rise with temperature; nothing goes below zero.
TEST(PreciousMetalAlloysP14_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
}
