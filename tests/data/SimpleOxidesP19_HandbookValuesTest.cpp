// The titanium, thulium and vanadium oxides (zDefineSimpleOxidesP19) against
// well-established handbook values, and the supplied curves sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr long TIO2 = 2725, TI2O3 = 2726, TM2O3 = 2727, VO = 2728, V2O3 = 2730;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(19, 12); }

// Handbook values, each row's in its comment.
const Case CASES[] = {
    {TIO2, "CC(TiO2)CC", HC, 0, -1, 298, 13.17, 0.03},    // rutile, 55.1 J/mol-K
    {TIO2, "CC(TiO2)CC", HC, 0, -1, 1000, 17.6, 0.03},    // rutile, 73.6 J/mol-K
    {TIO2, "CC(TiO2)CC", HC, 1, -1, 298, 13.27, 0.03},    // anatase, 55.5 J/mol-K
    {TIO2, "CC(TiO2)CC", HC, 3, -1, 298, 10.5, 0.03},     // TiO2 gas, 44 J/mol-K
    {TIO2, "CC(TiO2)CC", CP, 0, -1, 298, 0.1647, 0.03},   // rutile, 0.689 J/g-K
    {TI2O3, "CC(Ti2O3)CC", HC, 0, -1, 298, 23.3, 0.03},   // 97.4 J/mol-K
    {TM2O3, "CC(Tm2O3)CC", HC, 0, -1, 298, 27.9, 0.03},   // 116.7 J/mol-K
    {VO, "VO", HC, 0, -1, 298, 10.86, 0.03},              // 45.4 J/mol-K
    {V2O3, "CC(V2O3)CC", HC, 0, -1, 298, 24.67, 0.03},    // 103.2 J/mol-K
    {TIO2, "CC(TiO2)CC", RHO, 0, -1, 293, 4.25, 0.01},    // rutile
    {TIO2, "CC(TiO2)CC", RHO, 1, -1, 293, 3.89, 0.02},    // anatase
    {TIO2, "CC(TiO2)CC", RHO, 2, -1, 293, 4.13, 0.02},    // brookite
    {TI2O3, "CC(Ti2O3)CC", RHO, 0, -1, 293, 4.49, 0.01},  // corundum-type
    {TM2O3, "CC(Tm2O3)CC", RHO, 0, -1, 293, 8.60, 0.01},  // cubic C-type
    {VO, "VO", RHO, 0, -1, 293, 5.76, 0.01},              // rock salt
    {V2O3, "CC(V2O3)CC", RHO, 0, -1, 293, 4.87, 0.01},    // karelianite
    {TIO2, "CC(TiO2)CC", K, 0, 1, 300, 0.089, 0.1},       // rutile crystal normal to c, W/cm-K
    {TIO2, "CC(TiO2)CC", K, 0, 2, 300, 0.129, 0.1},       // rutile crystal along c
    {TIO2, "CC(TiO2)CC", CTE, 0, 1, 300, 7.1e-6, 0.1},    // rutile normal to c, 1/K
    {TIO2, "CC(TiO2)CC", CTE, 0, 2, 300, 9.2e-6, 0.1},    // rutile along c
};

}  // namespace

TEST(SimpleOxidesP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP19_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, HC, NU, B});
}

// Heat capacities and the films' conductivities rise, densities and the
// rutile diffusivity fall.  Ti2O3 is left out of the density: it follows
// the source's expansion, which shrinks on warming below room temperature;
// its specific heat and thulia's follow quoted heat capacities with a step.
TEST(SimpleOxidesP19_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9, {TI2O3});
  oxides().expectTrend(DIF, -1, 0.002, 1e9);
  oxides().expectTrend(HC, 1, 0.002, 1e9);
  oxides().expectTrend(CP, 1, 0.002, 1e9, {TI2O3, TM2O3});
  oxides().forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (q == 1) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, true);
  });
}
