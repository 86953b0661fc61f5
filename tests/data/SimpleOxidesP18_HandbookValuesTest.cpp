// Terbium sesquioxide to titanium monoxide (zDefineSimpleOxidesP18) against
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

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(18, 10); }

// Heat capacities at 298 K (cal/mol-K): Tb2O3 27.7, TeO2 15.2, ThO2 14.77,
// TiO 9.56; ThO2 18.7 at 1000 K.  Densities at room temperature: Tb2O3 7.91,
// TeO2 6.02, ThO2 10.0, TiO 4.95 g/cm3.  Dense thoria: k 0.14 W/cm-K at room
// temperature, 0.035 at 1273 K; E about 245 GPa, Poisson's ratio 0.26.
const Case CASES[] = {
    {2720, "CC(Tb2O3)CC", HC, 0, -1, 298, 27.7, 0.03},
    {2721, "CC(TeO2)CC", HC, 0, -1, 298, 15.2, 0.03},
    {2722, "CC(ThO2)CC", HC, 0, -1, 298, 14.77, 0.02},
    {2722, "CC(ThO2)CC", HC, 0, -1, 1000, 18.7, 0.03},
    {10951, "TiO", HC, 0, -1, 298, 9.56, 0.03},
    {2720, "CC(Tb2O3)CC", RHO, 0, -1, 293, 7.91, 0.01},
    {2721, "CC(TeO2)CC", RHO, 0, -1, 293, 6.02, 0.01},
    {2722, "CC(ThO2)CC", RHO, 0, -1, 293, 10.0, 0.01},
    {10951, "TiO", RHO, 0, -1, 293, 4.95, 0.01},
    {2722, "CC(ThO2)CC", K, 0, -1, 300, 0.14, 0.1},
    {2722, "CC(ThO2)CC", K, 0, -1, 1273, 0.035, 0.15},
    {2722, "CC(ThO2)CC", E, 0, -1, 293, 245, 0.05},
    {2722, "CC(ThO2)CC", NU, 0, -1, 293, 0.26, 0.1},
};

}  // namespace

TEST(SimpleOxidesP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP18_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, HC, E, G, NU, B, DefinePropNames::VISCOSITY, DefinePropNames::SURFACE_TENSION});
}

// Heat capacities rise (titanium monoxide's up to its change at 1190 K);
// densities, moduli, conductivity, diffusivity and the melt's viscosity and
// surface tension fall as the oxides warm.
TEST(SimpleOxidesP18_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().forEachSuppliedCurve({HC, RHO, E, G, K, DIF, DefinePropNames::VISCOSITY, DefinePropNames::SURFACE_TENSION},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  if (p == HC) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.002, m.getUniqueID() == 10951 ? 1189 : NAN, true);
                                  else HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.002, NAN, true);
                                });
}
