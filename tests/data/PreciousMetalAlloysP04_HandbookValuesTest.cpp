// The silver-palladium alloys against well-established values: densities
// by the specific volumes of silver (10.49 g/cm3) and palladium (12.02);
// silver's 1.59 and palladium's 10.5 uohm-cm with the residual
// resistivity of the series, 42 uohm-cm at 60 % palladium with almost no
// temperature coefficient; the Wiedemann-Franz law for the conductivity,
// palladium's 0.72 W/cm-K at 300 K.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(4, 4, 28);
  return f;
}

const Case CASES[] = {
    {15260, "Ag - 0.5 Pd (wt %)", RHO, 0, -1, 293, 10.50, 0.01},
    {15260, "Ag - 0.5 Pd (wt %)", RES, 0, -1, 293, 1.8e-8, 0.05},
    {15260, "Ag - 0.5 Pd (wt %)", K, 0, -1, 300, 4.0, 0.08},
    {9094, "Ag - 10 Pd (wt %)", RHO, 0, -1, 293, 10.63, 0.01},
    {9094, "Ag - 10 Pd (wt %)", RES, 0, -1, 293, 6.2e-8, 0.08},
    {9130, "Ag - 50 Pd (wt %)", RHO, 0, -1, 293, 11.20, 0.01},
    {9130, "Ag - 50 Pd (wt %)", RES, 0, -1, 293, 30e-8, 0.08},
    {15269, "Ag - 60 Pd (wt %)", RHO, 0, -1, 293, 11.36, 0.01},
    {15269, "Ag - 60 Pd (wt %)", RES, 0, -1, 293, 42e-8, 0.03},
    {15269, "Ag - 60 Pd (wt %)", RES, 0, -1, 1000, 43e-8, 0.03},
    {15269, "Ag - 60 Pd (wt %)", K, 0, -1, 300, 0.21, 0.1},
    {15270, "Ag - 75 Pd (wt %)", RES, 0, -1, 293, 33e-8, 0.08},
    {15270, "Ag - 75 Pd (wt %)", K, 0, -1, 300, 0.25, 0.1},
    {15276, "Ag - 99.5 Pd (wt %)", RHO, 0, -1, 293, 12.01, 0.01},
    {15276, "Ag - 99.5 Pd (wt %)", RES, 0, -1, 293, 11.2e-8, 0.05},
    {15276, "Ag - 99.5 Pd (wt %)", K, 0, -1, 300, 0.70, 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// The supplied resistivities rise with temperature, nothing goes below zero.
TEST(PreciousMetalAlloysP04_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({K, RES});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
}
