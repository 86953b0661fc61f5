// Niobium, neodymium, nickel, neptunium and phosphorus oxides
// (zDefineSimpleOxidesP12) against well-established handbook values, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(12, 20); }

// Densities: NbO 7.30 g/cm3, NbO2 5.90, Nb2O5 4.60, Nd2O3 7.24, NiO 6.67,
// NpO2 11.14.  Heat capacities (J/mol-K) from the thermochemical tables:
// NbO 41.2 at 298 K, Nb2O5 132.1 at 298 K and 167.7 at 800 K, NiO 44.3 at
// 298 K, NpO2 66.2 at 298 K; dense NiO conducts about 0.13 W/cm-K at room
// temperature and 0.045 at 1000 K.
const Case CASES[] = {
    {2694, "NbO", RHO, 0, -1, 293, 7.30, 0.01},
    {2694, "NbO", CPM, 0, -1, 298.15, 41.2 / 4.184, 0.02},
    {2695, "CC(NbO2)CC", RHO, 0, -1, 293, 5.90, 0.01},
    {2696, "CC(Nb2O5)CC", RHO, 0, -1, 293, 4.60, 0.01},
    {2696, "CC(Nb2O5)CC", CPM, 0, -1, 298.15, 132.1 / 4.184, 0.02},
    {2696, "CC(Nb2O5)CC", CPM, 0, -1, 800, 167.7 / 4.184, 0.02},
    {2697, "CC(Nd2O3)CC", RHO, 0, -1, 293, 7.24, 0.01},
    {2698, "NiO", RHO, 0, -1, 293, 6.67, 0.01},
    {2698, "NiO", K, 0, 0, 293, 0.13, 0.15},
    {2698, "NiO", K, 0, 0, 1000, 0.045, 0.15},
    {2699, "CC(NpO2)CC", RHO, 0, -1, 293, 11.14, 0.01},
    {2699, "CC(NpO2)CC", CPM, 0, -1, 298.15, 66.2 / 4.184, 0.02},
};

}  // namespace

TEST(SimpleOxidesP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP12_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, CPM});
}

// Densities, the polycrystal conductivity and the diffusivities fall as the
// oxides warm; the heat capacities rise.  NbO2's and NiO's specific heats
// follow the quoted heat capacities through their drops at the transitions,
// and NiO's polycrystal diffusivity rises with each drop.
TEST(SimpleOxidesP12_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(K, -1, 0.002, 1e9);
  oxides().expectTrend(DIF, -1, 0.002, 1e9, {2698});
  for (int p : {CP, CPM}) oxides().expectTrend(p, 1, 0.005, 1e9, {2695, 2698});
}
