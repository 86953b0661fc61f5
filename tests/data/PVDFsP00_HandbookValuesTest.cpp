// The PVF/PVDF/PVC classes from zDefinePVDFsP00 on against well-established
// handbook values of polyvinylidene fluoride: room temperature and elevated
// temperatures, every curve sampled for its trend, every curve's segments
// meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <vector>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

const HandbookCheck::Family& grades() { return PVDFsTest::handbookFamily(); }

// PVDF homopolymer (plastics handbooks): 1.75-1.79 g/cm3, a thermal
// conductivity of 0.0017-0.0019 W/cm-K and a specific heat about 0.29
// cal/g-K at room temperature, a linear expansion of 100-140e-6 1/K, a
// tensile modulus about 1.5-2.5 GPa (the softer Kynar 400 HDC M800 about
// 1), a yield strength near 50 MPa, a dielectric constant 7-10 at low
// frequency falling to about 6-7 at 1 MHz; at 100 C the yield strength
// about 30 MPa, the density along the expansion about 1.74.
const Case CASES[] = {
    {1805, "PVF (Polyvinylidene fluoride)", K, 0, 0, 293, 0.0018, 0.05},
    {1805, "PVF (Polyvinylidene fluoride)", CP, 0, 0, 293, 0.29, 0.1},
    {1805, "PVF (Polyvinylidene fluoride)", RHO, 0, -1, 293, 1.77, 0.02},
    {11735, "Kynar 400 HDC M800", YS, 0, -1, 293, 50, 0.1},
    {11735, "Kynar 400 HDC M800", YS, 0, -1, 353, 33, 0.1},
    {2285, "Kynar 460", RHO, 0, -1, 293, 1.77, 0.02},
    {2285, "Kynar 460", RHO, 0, -1, 373, 1.74, 0.02},
    {2285, "Kynar 460", CTE, 0, -1, 293, 120e-6, 0.15},
    {2285, "Kynar 460", UTS, 0, -1, 296, 48, 0.1},
    {2285, "Kynar 460", K, 0, -1, 293, 0.0018, 0.05},
    {2285, "Kynar 460", DK, 0, 0, 1000, 8.5, 0.1},
    {2286, "Kynar 710", RHO, 0, -1, 293, 1.78, 0.01},
    {2286, "Kynar 710", CTE, 0, -1, 293, 130e-6, 0.1},
    {2286, "Kynar 710", E, 0, -1, 296, 2.1, 0.1},
    {2286, "Kynar 710", YS, 0, -1, 296, 53, 0.1},
    {2286, "Kynar 710", YS, 0, -1, 373, 30, 0.1},
    {2286, "Kynar 710", DK, 0, 0, 1e6, 7, 0.1},
    {2286, "Kynar 710", SV, 0, -1, 313, 1 / 1.77, 0.01},
};

}  // namespace

TEST(PVDFsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

TEST(PVDFsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, YS, SS, CM, AV, SV, CP, K, DIF, DK, DF});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the permittivity with
// frequency, the creep modulus with time and the melt viscosity with shear
// rate, staying positive; dL/L, the coefficients of expansion, conductivity,
// specific heat and specific volume rise with temperature, the tensile
// stress with strain.  The dissipation factors run their own courses (Kynar
// 460's falls with frequency in the database) and are left out.  Sampled
// (dissipation factors, diffusivities and mean coefficients aside): 38
// curves of the flash study's polymer and Kynar 400 HDC M800 to 710, 40 of
// Kynar 720 to 720 red, 46 of Kynar 740 to 760, 33 of Kynar 1000 HD to Flex
// 2500-20, 41 of Kynar Flex 2750-01 to 2800-20, 6 of Kynar Flex 2801-00, 27 of Kynar Flex 2850-00 to
// Solef 460S/461S, 3 of Solef 1006, 12 of Solef 1008 (its six specific volumes
// among them), 35 of Solef 1010 (its 21 permittivity isotherms among them),
// 18 of Solef 1012 to 8808/0902, 32 of Solef 11008 and 11010 and 25 of
// Solef 31508 to PVC (MW = 2000).  Left out, their sources giving them a
// course of their own: Solef 11008's and 31508's melt specific heats,
// falling off the tail of the heating scan's melting peak (11008's from
// 0.69 to 0.34 cal/g-K by 449 K); Solef 11008's permittivity at -50 C,
// rising by 0.8 % from 60 Hz to its maximum near 97 Hz before it falls; the
// six stress-strain curves of the report's rigid PVC, falling past their
// yield point as its curve in air does (43 MPa near 0.1 strain, drawing at
// about 35); and the plasticized PVC's conductivities past their maxima
// (falls of 0.1 % near 280 K and 360 K).
TEST(PVDFsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {3186, CP, 1, -1}, {3186, DK, 0, 0}, {3187, CP, 1, -1}, {9802, SS, 0, 0}, {9802, SS, 0, 1},
      {9802, SS, 0, 2},  {9802, SS, 0, 3}, {9802, SS, 0, 4},  {9802, SS, 0, 5}, {1810, K, 0, -1},
      {1811, K, 0, -1}};
  const int curves = 38 + 40 + 46 + 33 + 41 + 6 + 27 + 3 + 12 + 35 + 18 + 32 + 25;
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(grades(),
                                                         {{RHO, true, true},
                                                          {E, true, true},
                                                          {UTS, true, true},
                                                          {YS, true, true},
                                                          {DK, true, true},
                                                          {CM, true, true},
                                                          {AV, true, true},
                                                          {K, false, true},
                                                          {CP, false, true},
                                                          {SV, false, true},
                                                          {CTE, false, true},
                                                          {DLL, false, false},
                                                          {SS, false, false}},
                                                         exempted));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %,
// but Kynar 720's expansion coefficient: the slope of the brochure's two
// pieces of dL/L, 6.94e-5 and 6.98e-5 1/K at 333 K.
TEST(PVDFsP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) {
    const Material& m = grades().materials()[(FXint)i];
    CastIronsTest::expectSegmentsMeet(m, 1e-3,
                                      m.getUniqueID() == 2287 ? std::vector<CastIronsTest::SetSlot>{{CTE, 0, -1}}
                                                              : std::vector<CastIronsTest::SetSlot>{});
  }
}
