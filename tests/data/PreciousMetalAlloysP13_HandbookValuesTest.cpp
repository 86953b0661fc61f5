// The palladium-nickel, palladium-ruthenium and platinum-copper alloys
// against well-established values: densities by the specific volumes of
// palladium (12.02 g/cm3), nickel (8.90), ruthenium (12.45), rhodium
// (12.41), platinum (21.45) and copper (8.96); palladium's 10.5 uohm-cm
// at room temperature for the dilute nickel alloy with its residual; the
// disordered Pt3Cu's high resistivity.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(13, 29);
  return f;
}

const Case CASES[] = {
    {9123, "Pd - 6 Ni (wt %)", RHO, 0, -1, 293, mixtureDensity({{12.02, 94.2}, {8.90, 5.8}}), 0.01},
    {9127, "Pd - 41 Ni (wt %)", RHO, 0, -1, 293, mixtureDensity({{12.02, 59.2}, {8.90, 40.8}}), 0.01},
    {9129, "Pd - 61 Ni (wt %)", RHO, 0, -1, 293, mixtureDensity({{12.02, 39}, {8.90, 61}}), 0.01},
    {17549, "Pd - 4.5 Ru (wt %)", RHO, 0, -1, 293, mixtureDensity({{12.02, 95.5}, {12.45, 4.5}}), 0.01},
    {9458, "Pd - 4 Ru - 1 Rh (wt %)", RHO, 0, -1, 293, mixtureDensity({{12.02, 95}, {12.45, 4}, {12.41, 1}}), 0.01},
    {9207, "Pt - 5 Cu (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 95.46}, {8.96, 4.54}}), 0.02},
    {9209, "Pt - 18 Cu (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 82.44}, {8.96, 17.56}}), 0.02},
    {9123, "Pd - 6 Ni (wt %)", RES, 0, -1, 293, 10.5e-8 + 32.3e-8 * 0.1 * 0.9, 0.05},
    {9208, "Pt - 10 Cu (wt %)", RES, 0, 0, 293, 0.5 * 63.77e-8, 0.05},
    {9209, "Pt - 18 Cu (wt %)", RES, 0, 1, 293, 9.6e-8 + 280e-8 * 0.4 * 0.6, 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Resistivities rise with temperature; nothing goes below zero.
TEST(PreciousMetalAlloysP13_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
}
