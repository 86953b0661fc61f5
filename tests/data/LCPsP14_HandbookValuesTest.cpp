// The Zenite classes from zDefineLCPsP14 on against well-established
// handbook values, and every Zenite curve sampled for its trend, its sign
// and the joins of its segments; Zenite 5145L R1, 5244L, 5333 and 6130
// BK010 at room temperature and at 100 C.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

const HandbookCheck::Family& grades() { return LCPsTest::zeniteFamily(); }

// Glass and mineral filled liquid crystal polyesters at 23 C (makers'
// tables and plastics handbooks): 45 % glass about 1.74 g/cm3 with a
// tensile modulus of 16-17 GPa and a flexural strength near 210 MPa; 40 %
// glass and mineral about 1.70 g/cm3 and 13-14 GPa; the softer 40 %
// mineral grade about 1.62 g/cm3 and 9-10 GPa; 30 % glass about 1.62
// g/cm3, a tensile modulus of 15-16 GPa and a strength near 150 MPa.  At
// 100 C the density follows the mean expansion, 1 - 3 alpha (T - 293 K).
const Case CASES[] = {
    {13179, "Zenite 5145L R1", RHO, 0, -1, 293, 1.74, 0.01},
    {13179, "Zenite 5145L R1", E, 0, -1, 293, 16.5, 0.1},
    {13179, "Zenite 5145L R1", P::FLEXURAL_STRENGTH, 0, -1, 293, 210, 0.08},
    {13181, "Zenite 5244L", RHO, 0, -1, 293, 1.70, 0.01},
    {13181, "Zenite 5244L", FM, 0, -1, 293, 13.5, 0.1},
    {13182, "Zenite 5333", RHO, 0, -1, 293, 1.62, 0.01},
    {13182, "Zenite 5333", E, 0, -1, 293, 9.5, 0.1},
    {2246, "Zenite 6130 BK010", RHO, 0, -1, 293, 1.62, 0.01},
    {2246, "Zenite 6130 BK010", E, 1, -1, 296, 15.5, 0.1},
    {2246, "Zenite 6130 BK010", UTS, 0, 1, 296, 150, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {13179, "Zenite 5145L R1", 0, -1, 353, 1.74, 0.01},
    {13181, "Zenite 5244L", 0, -1, 373, 1.70, 0.01},
    {2246, "Zenite 6130 BK010", 0, -1, 373, 1.62, 0.01},
};

}  // namespace

TEST(LCPsP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, LCPsTest::expectHandbookValues(14, CASES, ELEVATED));
}

TEST(LCPsP14_HandbookValues, CurvesArePositive) { grades().expectNonNegative({RHO, E, FM, UTS, SS, DK, DF, SN}); }

// Every Zenite curve over its x axis: density, moduli and strengths (in
// tension and flexure) fall
// with temperature, the fatigue stress with cycles, staying positive; dL/L
// rises with temperature and the tensile stress with strain.  The
// permittivity and dissipation factor run either way with frequency in the
// sources and are checked through their values by the classes' tests.  The
// exempted curves run the other way in their sources: the 2 mm modulus of
// 6130 BK010 rises by 0.2 % above 500 K, the 2 mm dL/L of 6330 NC010 & BK010
// parallel to the flow falls above 433 K, and the dL/L parallel to the flow
// of 7130 (both colours, 2 and 4 mm) and of 7145L (both colours, 2 mm) falls
// near the top of its range, its coefficient turning negative as a liquid
// crystal polymer's along the flow does.  Curves of 5145L R1 to 6130 BK010,
// of 6130 WT010, of 6130L, of 6130LX to 6140L BK010 & WT010, of 6244L and
// 6330, of 6330 NC010 & BK010 and 7130, of 7130 BK010, of 7130 WT010 and
// 7145L, of 7145L BK010 to 7244, of 7755 to 17311 EFT, of 55201 to SEA 20N
// and of SEA 30B and SEA 30N R1, in that order.
TEST(LCPsP14_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {2246, E, 1, -1},  {2250, DLL, 0, 0}, {2251, DLL, 0, 0}, {2251, DLL, 1, 0},
      {9824, DLL, 0, 0}, {9824, DLL, 1, 0}, {2252, DLL, 0, 0}, {9800, DLL, 0, 0}};
  const std::vector<PolymerGradesTest::Trend> trends = {{RHO, true, true}, {E, true, true},     {UTS, true, true},
                                                        {SN, true, true},  {DLL, false, false}, {SS, false, false}};
  EXPECT_EQ(23 + 8 + 15 + 28 + 17 + 21 + 9 + 14 + 24 + 22 + 20 + 15,
            PolymerGradesTest::expectCurveTrends(grades(), trends, exempted));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(LCPsP14_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
