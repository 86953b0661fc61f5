// The gold alloys against well-established values: densities by the
// elements' specific volumes (gold 19.32, copper 8.96 g/cm3); copper's
// 1.68 and gold's 2.2 uohm-cm with the residual resistivity of the
// solute and the Wiedemann-Franz law for the conductivity (copper 3.98
// W/cm-K at 300 K); manganese in gold about 2.4 uohm-cm per at %.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(6, 6, 25);
  return f;
}

const Case CASES[] = {
    {15324, "Au - 60 Cu (wt %)", RES, 0, -1, 293, 9.4e-8, 0.06},
    {15324, "Au - 60 Cu (wt %)", K, 0, 0, 300, 0.8, 0.1},
    {15328, "Au - 80 Cu (wt %)", RHO, 0, -1, 293, 10.05, 0.01},
    {15328, "Au - 80 Cu (wt %)", RES, 0, -1, 293, 5.3e-8, 0.06},
    {15330, "Au - 90 Cu (wt %)", RES, 0, -1, 293, 3.5e-8, 0.06},
    {15330, "Au - 90 Cu (wt %)", K, 0, 0, 300, 1.95, 0.1},
    {15334, "Au - 99.5 Cu (wt %)", RHO, 0, -1, 293, 8.98, 0.01},
    {15334, "Au - 99.5 Cu (wt %)", RES, 0, -1, 293, 1.78e-8, 0.04},
    {15334, "Au - 99.5 Cu (wt %)", RES, 0, -1, 1000, 7.0e-8, 0.05},
    {15334, "Au - 99.5 Cu (wt %)", K, 0, 0, 300, 3.75, 0.06},
    {9067, "Au - 2 Mn (wt %)", RES, 0, -1, 293, 17.5e-8, 0.1},
    {9061, "Au - 0.44 Pd (wt %)", RHO, 0, -1, 293, 19.25, 0.01},
    {9062, "Au - 1 Pd (wt %)", RES, 0, -1, 293, 2.6e-8, 0.06},
    {15221, "Au - 3 Pd (wt %)", RES, 0, -1, 293, 4.2e-8, 0.06},
    {15221, "Au - 3 Pd (wt %)", K, 0, -1, 300, 1.75, 0.1},
};

}  // namespace

TEST(PreciousMetalAlloysP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// The supplied resistivities rise, nothing goes below zero.
TEST(PreciousMetalAlloysP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({K, RES});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
}
