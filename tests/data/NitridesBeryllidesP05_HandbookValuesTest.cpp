// The SiAlON ceramics against well-established handbook values at room
// temperature and above, and the curves the class supplies sampled for
// sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace NitridesBeryllidesTest::Shorthand;

const std::vector<Case> CASES = {
    // Dense alpha SiAlONs 3.3 g/cm3, about 0.69 J/g-K and 0.08 W/cm-K at
    // room temperature; beta SiAlON 3.1 to 3.2 g/cm3 and about 290 GPa.
    {1986, "Alpha SiAlON (Y & Dy doped)", RHO, 0, -1, 293, 3.3, 0.04},
    {1987, "Alpha SiAlON (Y & Sm doped)", CP, 0, -1, 293, 0.69 / 4.184, 0.08},
    {1987, "Alpha SiAlON (Y & Sm doped)", K, 0, -1, 293, 0.08, 0.25},
    {1988, "Beta SiAlON", RHO, 0, -1, 293, 3.15, 0.03},
    {1988, "Beta SiAlON", E, 0, -1, 293, 290, 0.05},
    {1988, "Beta SiAlON", NU, 0, -1, 293, 0.27, 0.05},
};

}  // namespace

TEST(NitridesBeryllidesP05_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(5, CASES);
}

// Heat capacities, conductivities, diffusivities and moduli stay positive;
// specific heats rise on heating.
TEST(NitridesBeryllidesP05_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  NitridesBeryllidesTest::expectSuppliedCurvesKeepSignAndTrend(5, {CPM, CP, K, DIF, NU, B}, 2000);
}
