// The alkali azides and the nitrides of lanthanum to scandium against
// well-established handbook values at room temperature and above, and the
// curves the class supplies sampled over their whole range for sign and
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace NitridesBeryllidesTest::Shorthand;

const std::vector<Case> CASES = {
    // Potassium azide 2.04 g/cm3, about 77 J/mol-K at 298 K (between NaN3
    // and CsN3); sodium azide 1.846 g/cm3 and 76.6 J/mol-K at 298 K, about
    // 94 J/mol-K at 600 K; rubidium azide 2.79 g/cm3.
    {2162, "CC(KN3)CC", RHO, 0, -1, 293, 2.038, 0.01},
    {2162, "CC(KN3)CC", CPM, 0, -1, 298, 77.0 / 4.184, 0.05},
    {15990, "CC(NaN3)CC", RHO, 0, -1, 293, 1.846, 0.01},
    {15990, "CC(NaN3)CC", CPM, 0, -1, 298, 76.6 / 4.184, 0.03},
    {15990, "CC(NaN3)CC", CPM, 0, -1, 600, 94.0 / 4.184, 0.06},
    {17440, "CC(RbN3)CC", RHO, 0, -1, 293, 2.79, 0.02},
    // Li3N 75.5 J/mol-K at 298 K; MgSiN2 3.14 g/cm3 and, as a wurtzite-derived
    // nitride, about twice AlN's 30.1 J/mol-K at 298 K.
    {15723, "CC(Li3N)CC", CPM, 0, -1, 298, 75.5 / 4.184, 0.03},
    {1974, "CC(MgSiN2)CC", RHO, 0, -1, 293, 3.14, 0.01},
    {1974, "CC(MgSiN2)CC", CPM, 0, -1, 298, 2 * 30.1 / 4.184, 0.06},
    // ScN 4.29 g/cm3 from its 4.50 Angstrom rock-salt cell.
    {15605, "ScN", RHO, 0, -1, 293, 4.29, 0.03},
};

}  // namespace

TEST(NitridesBeryllidesP02_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(2, CASES);
}

// Heat capacities, conductivities, diffusivities, densities and
// resistivities stay positive; specific heats rise and the density falls on
// heating.
TEST(NitridesBeryllidesP02_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  NitridesBeryllidesTest::expectSuppliedCurvesKeepSignAndTrend(2, {CPM, CP, K, DIF, RHO, RES, E}, 2000);
}
