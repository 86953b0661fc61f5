// The nitrides of samarium to zirconium against well-established handbook
// values at room temperature and above, and the curves the class supplies
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace NitridesBeryllidesTest::Shorthand;

const std::vector<Case> CASES = {
    // Rock-salt nitrides: SmN 8.48, YN 5.60, YbN 11.38 g/cm3 from their cells.
    {16040, "SmN", RHO, 0, -1, 293, 8.48, 0.01},
    {16078, "YN", RHO, 0, -1, 293, 5.60, 0.01},
    {16083, "YbN", RHO, 0, -1, 293, 11.38, 0.01},
    // TaN 14.3 g/cm3; TiN 5.39 g/cm3, 37.1 J/mol-K at 298 K and about 25
    // micro-ohm-cm; VN 38.0 J/mol-K.
    {9267, "TaN", RHO, 0, -1, 293, 14.3, 0.01},
    {1981, "TiN", RHO, 0, -1, 293, 5.39, 0.01},
    {1981, "TiN", CPM, 0, -1, 298, 37.1 / 4.184, 0.03},
    {1981, "TiN", RES, 0, -1, 293, 25e-8, 0.25},
    {15764, "VN", CPM, 0, -1, 298, 38.0 / 4.184, 0.03},
    // Ti4AlN3 4.76 g/cm3 with a mean expansion of 9.7e-6 /K.
    {1982, "CC(Ti4AlN3)CC", RHO, 0, -1, 293, 4.76, 0.01},
    {1982, "CC(Ti4AlN3)CC", MTE, 0, 0, 1000, 9.7e-6, 0.05},
    // ZrN 7.09 g/cm3, 40.4 J/mol-K at 298 K, a mean expansion of 7.2e-6 /K
    // to 1273 K and about 0.2 W/cm-K.
    {1983, "ZrN", RHO, 0, -1, 293, 7.09, 0.01},
    {1983, "ZrN", CPM, 0, -1, 298, 40.4 / 4.184, 0.03},
    {1983, "ZrN", MTE, 0, -1, 1273, 7.2e-6, 0.10},
    {1983, "ZrN", K, 0, -1, 293, 0.2, 0.25},
};

}  // namespace

TEST(NitridesBeryllidesP04_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(4, CASES);
}

// Conductivities, diffusivities, specific heats, densities, resistivities
// and emissivities stay positive; specific heats rise and densities fall on
// heating.
TEST(NitridesBeryllidesP04_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  NitridesBeryllidesTest::expectSuppliedCurvesKeepSignAndTrend(4, {CPM, CP, K, DIF, RHO, RES, EMIS}, 6000);
}
