// Keatite to tantalum pentoxide (zDefineSimpleOxidesP17) against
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

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(17, 12); }

// Heat capacities at 298 K (cal/mol-K): cubic Sm2O3 27.4, SnO 11.4, SnO2
// 12.6, SrO 10.7, Ta2O5 32.3; at 1000 K SnO2 17.7 and Ta2O5 43.5.  Densities
// at room temperature: keatite 2.50, SnO 6.45, SnO2 6.95, SrO 4.70, Ta2O5
// 8.2 g/cm3.  SrO conducts about 0.10 W/cm-K at room temperature; monoclinic
// Sm2O3 E about 180 GPa.  SnO2's quoted conductivity of the porous lot:
// 0.32 W/cm-K at 293 K against about 0.40 for dense tin dioxide (its porosity).
const Case CASES[] = {
    {2715, "CC(Sm2O3)CC", HC, 0, -1, 298, 27.4, 0.03},
    {2716, "SnO", HC, 0, -1, 298, 11.4, 0.03},
    {2717, "CC(SnO2)CC", HC, 0, -1, 298, 12.6, 0.03},
    {2717, "CC(SnO2)CC", HC, 0, -1, 1000, 17.7, 0.03},
    {2718, "SrO", HC, 0, -1, 298, 10.7, 0.03},
    {2719, "CC(Ta2O5)CC", HC, 0, 0, 298, 32.3, 0.03},
    {2719, "CC(Ta2O5)CC", HC, 0, 0, 1000, 43.5, 0.05},
    {2714, "CC(SiO2)CC (keatite)", RHO, 0, -1, 293, 2.50, 0.01},
    {2716, "SnO", RHO, 0, -1, 293, 6.45, 0.02},
    {2717, "CC(SnO2)CC", RHO, 0, -1, 293, 6.95, 0.02},
    {2718, "SrO", RHO, 0, -1, 293, 4.70, 0.02},
    {2719, "CC(Ta2O5)CC", RHO, 0, 0, 293, 8.2, 0.03},
    {2718, "SrO", K, 0, 0, 300, 0.10, 0.1},
    {2715, "CC(Sm2O3)CC", E, 0, -1, 293, 180, 0.05},
    {2717, "CC(SnO2)CC", K, 0, 0, 293, 0.40, 0.25},
};

}  // namespace

TEST(SimpleOxidesP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP17_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, HC, E, G, NU, B, DefinePropNames::VISCOSITY});
}

// Heat capacities rise, densities, moduli, conductivity and diffusivity fall
// as the oxides warm (keatite's density rises a little near room
// temperature, where it contracts: left out).
TEST(SimpleOxidesP17_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().forEachSuppliedCurve({HC, RHO, E, G, K, DIF}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (p == HC && q != 2) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.002, NAN, true);
    if (p == RHO && m.getUniqueID() != 2714) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.002, NAN, true);
    if (p == E || p == G || p == K || p == DIF) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.002, NAN, true);
  });
}
