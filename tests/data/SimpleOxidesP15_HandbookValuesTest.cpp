// Fused quartz (zDefineSimpleOxidesP15) against well-established handbook
// values of vitreous silica, and the supplied curves sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int HEMI = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(15, 5); }

// Vitreous silica: k 1.38 W/m-K at 300 K; diffusivity 0.0085 cm2/s at 300 K;
// E 72.7 GPa, G 31.2, Poisson's ratio 0.165 and bulk modulus 36.2 GPa at
// room temperature, E about 78 GPa at 1000 K; the viscosity 10^12 Pa s at
// the annealing point (1488 K for the natural type I glass); n 1.4585 at
// 587.6 nm; mean expansion about 0.57e-6/K from room temperature to 600 K.
const Case CASES[] = {
    {2709, "CC(SiO2)CC (fused quartz)", K, 0, -1, 300, 0.0138, 0.05},
    {2709, "CC(SiO2)CC (fused quartz)", DIF, 0, -1, 300, 0.0085, 0.05},
    {2709, "CC(SiO2)CC (fused quartz)", E, 0, -1, 293, 72.7, 0.02},
    {2709, "CC(SiO2)CC (fused quartz)", E, 0, -1, 1000, 78.0, 0.03},
    {2709, "CC(SiO2)CC (fused quartz)", G, 0, -1, 293, 31.2, 0.02},
    {2709, "CC(SiO2)CC (fused quartz)", NU, 0, -1, 293, 0.165, 0.05},
    {2709, "CC(SiO2)CC (fused quartz)", B, 0, -1, 293, 36.2, 0.05},
    {2709, "CC(SiO2)CC (fused quartz)", VIS, 1, 1, 1488, 1e12, 0.05},
    {2709, "CC(SiO2)CC (fused quartz)", RI, 1, 0, 587.6, 1.4585, 0.001},
    {2709, "CC(SiO2)CC (fused quartz)", MTE, 0, 1, 600, 0.57e-6, 0.1},
};

}  // namespace

TEST(SimpleOxidesP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP15_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, K, DIF, CP, E, G, NU, B, VIS, ST, EMIS, HEMI, RI});
}

// The melts' viscosities fall as they heat, the vapour's rises; the glass
// conducts more heat as it warms (radiation adds above 1000 K); the plates'
// emissivities above 460 K fall as more of the emission lies where the glass
// is transparent (the 12.7 mm plate's rises to its maximum near 300 K
// first); the melt's surface tension rises.  The density is left out: the
// glass contracts as it warms below about 200 K.
TEST(SimpleOxidesP15_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(K, 1, 0.002, 1e9);
  oxides().expectTrend(ST, 1, 0.002, 1e9);
  oxides().forEachSuppliedCurve({VIS, EMIS, HEMI}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (p == VIS) HandbookCheck::Family::expectMonotone(m, p, q, r, d, q == 1, 0.001, NAN, true);
    if (p == EMIS && r != 5) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
    if (p == HEMI) HandbookCheck::Family::expectMonotone(m, p, q, r, d, r == 1, 0.001, NAN, true);
  });
}
