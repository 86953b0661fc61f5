// The silicon nitrides and oxynitride against well-established handbook
// values at room temperature and above, the sources' own deviations kept as
// such, and the curves the class supplies sampled for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace NitridesBeryllidesTest::Shorthand;

const std::vector<Case> CASES = {
    // Alpha Si3N4: mean expansion 3.3e-6 /K to 1273 K, E about 310 GPa for
    // dense hot-pressed material, 0.2 to 0.3 W/cm-K for a sintered body,
    // emissivity near 0.85 at 800 K.
    {1976, "CC(Si3N4)CC (alpha)", MTE, 0, 0, 1273, 3.3e-6, 0.15},
    {1976, "CC(Si3N4)CC (alpha)", E, 0, -1, 293, 310, 0.03},
    {1976, "CC(Si3N4)CC (alpha)", NU, 0, -1, 293, 0.27, 0.08},
    {1976, "CC(Si3N4)CC (alpha)", K, 0, -1, 293, 0.25, 0.2},
    {1976, "CC(Si3N4)CC (alpha)", EMIS, 0, -1, 800, 0.85, 0.05},
    // Beta Si3N4 3.2 g/cm3 (3.29 with the additives), 100 J/mol-K at 298 K,
    // E 310 GPa, K about 230 GPa and the same mean expansion to 1273 K.
    {1977, "CC(Si3N4)CC (beta)", RHO, 0, -1, 293, 3.2, 0.035},
    {1977, "CC(Si3N4)CC (beta)", CPM, 0, -1, 298, 95.0 / 4.184, 0.05},
    {1977, "CC(Si3N4)CC (beta)", E, 0, -1, 293, 310, 0.03},
    {1977, "CC(Si3N4)CC (beta)", B, 0, -1, 293, 230, 0.05},
    {1977, "CC(Si3N4)CC (beta)", MTE, 0, 0, 1273, 3.3e-6, 0.15},
    // Spinel Si3N4 3.93 g/cm3; Si2ON2 about 72 J/mol-K at 298 K (half Si3N4
    // and half SiO2).
    {1978, "CC(Si3N4)CC (cubic)", RHO, 0, -1, 293, 3.93, 0.01},
    {1979, "CC(Si2ON2)CC", CPM, 0, -1, 298, 72.0 / 4.184, 0.06},
};

}  // namespace

TEST(NitridesBeryllidesP03_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(3, CASES);
}

// Conductivities, diffusivities, specific heats, densities, moduli and
// strengths stay positive; specific heats rise and densities and moduli fall
// on heating.
TEST(NitridesBeryllidesP03_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  NitridesBeryllidesTest::expectSuppliedCurvesKeepSignAndTrend(3, {CPM, CP, K, DIF, RHO, E, G, B, NU, UTS, EMIS}, 4000,
                                                               {E, UTS});
}
