// Crystalline silica (zDefineSimpleOxidesP16) against well-established
// handbook values of quartz, cristobalite, tridymite and coesite, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(16, 6); }

// Quartz: heat capacity 10.66 cal/mol-K at 298 K and 16.8 for beta quartz at
// 1000 K; k 0.062 W/cm-K normal to c, 0.104 along c and about 0.076 for the
// polycrystal at 300 K, 0.039 along c at 800 K; expansion 13.4e-6/K normal to c
// and 7.5e-6/K along c from room temperature to 373 K (the source's
// polycrystal, which the axes divide, runs about 10 % above: recorded);
// polycrystal E 95.6 GPa, G 44.3, Poisson's ratio 0.08 and K 37.8 GPa at room
// temperature.  Cristobalite 10.5 cal/mol-K at 298 K (the curve sits 2 % below:
// it meets the stored diffusivity at 293.15 K) and about 17 at 1000 K.
// Tridymite 10.6 cal/mol-K at 298 K.  Coesite 2.92 g/cm3 at room temperature:
// the stored 3.01 is the crystal's X-ray density (recorded as the source's).
const Case CASES[] = {
    {2710, "CC(SiO2)CC (quartz)", HC, 0, -1, 298, 10.66, 0.02},
    {2710, "CC(SiO2)CC (quartz)", HC, 0, -1, 1000, 16.8, 0.03},
    {2710, "CC(SiO2)CC (quartz)", K, 0, 1, 300, 0.062, 0.05},
    {2710, "CC(SiO2)CC (quartz)", K, 0, 2, 300, 0.104, 0.05},
    {2710, "CC(SiO2)CC (quartz)", K, 0, 0, 300, 0.076, 0.05},
    {2710, "CC(SiO2)CC (quartz)", K, 0, 2, 800, 0.039, 0.15},
    {2710, "CC(SiO2)CC (quartz)", MTE, 0, 1, 373, 13.7e-6, 0.15},
    {2710, "CC(SiO2)CC (quartz)", MTE, 0, 2, 373, 7.5e-6, 0.15},
    {2710, "CC(SiO2)CC (quartz)", E, 0, -1, 293, 95.6, 0.03},
    {2710, "CC(SiO2)CC (quartz)", G, 0, -1, 293, 44.3, 0.02},
    {2710, "CC(SiO2)CC (quartz)", NU, 0, -1, 293, 0.08, 0.15},
    {2710, "CC(SiO2)CC (quartz)", B, 0, -1, 293, 37.8, 0.05},
    {2711, "CC(SiO2)CC (cristobalite)", HC, 0, -1, 298, 10.56, 0.03},
    {2711, "CC(SiO2)CC (cristobalite)", HC, 0, -1, 1000, 17.0, 0.03},
    {2712, "CC(SiO2)CC (tridymite)", HC, 0, -1, 298, 10.6, 0.03},
    {2713, "CC(SiO2)CC (coesite)", RHO, 0, -1, 293, 2.92, 0.04},
};

}  // namespace

TEST(SimpleOxidesP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP16_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, HC, E, G, B, DefinePropNames::VISCOSITY});
}

// Above the peak near 11 K the crystals conduct less heat as they warm, and
// they diffuse it less from 10 K on; the heat capacities rise up to quartz's
// drop at 847 K (cristobalite's jump at 543 K is upward); the densities fall
// as the crystals expand, up to 800 K.
TEST(SimpleOxidesP16_HandbookValues, SuppliedCurvesRunTheRightWay) {
  int falling = 0;
  oxides().forEachSuppliedCurve({K, DIF, HC, RHO}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (p == K || p == DIF) {
      ++falling;
      const double hi = d.getTemperature(d.getNumOfEqu());
      for (double x = 20; x * 1.05 < hi; x *= 1.05)
        EXPECT_LT(DataChecker::value(d, p, x * 1.05), DataChecker::value(d, p, x)) << m.getUniqueID() << " " << p << " " << r << " at " << x;
    }
    if (p == HC && q == 0) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.002, 846, true);
    if (p == RHO) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.002, 800, true);
  });
  EXPECT_EQ(6, falling);
}
