// The liquid crystal polymer classes from zDefineLCPsP00 on against
// well-established handbook values of the para-aramid fibres and the glass
// fibre filled Vectra grades: room temperature and elevated temperatures,
// the sources' own deviations, every curve sampled for its trend, every
// curve's segments meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;
using HandbookCheck::Source;

const HandbookCheck::Family& grades() { return LCPsTest::handbookFamily(); }

constexpr int CM = P::CREEP_MODULUS_PLASTICS, V = P::VISCOSITY;

// Para-aramid yarns (makers' tables and fibre handbooks): 1.44 g/cm3;
// Kevlar 29 of 70.5 GPa, 2920 MPa and 3.6 % at break; Kevlar 49 of about
// 124 GPa and 3600 MPa, 2.4 % at break, Poisson's ratio 0.36, an axial
// expansion coefficient of about -4.9e-6 1/K and about 78 % of its strength
// left at 200 C in air; thermal conductivity 0.04 W/m-K and specific heat
// 1.42 J/g-K at 25 C, 2.01 at 100 C and 2.515 at 180 C.  Vectra A115 and
// A130 (liquid crystal polyester with 15 and 30 % glass fibre): 1.50 and
// 1.61 g/cm3, tensile moduli 12 and 15 GPa, strengths about 200 MPa,
// flexural moduli 12.6 and 15.4 GPa, A130's elongation at break about 2.1 %
// and its melt about 1.6 J/g-K near 300 C.
const Case CASES[] = {
    {18863, "Kevlar 29", RHO, 0, 0, 293, 1.44, 0.01},
    {18863, "Kevlar 29", E, 0, -1, 293, 70.5, 0.05},
    {18863, "Kevlar 29", UTS, 0, 0, 293, 2920, 0.05},
    {18863, "Kevlar 29", EL, 0, 0, 293, 3.6, 0.1},
    {18863, "Kevlar 29", K, 0, 0, 293, 0.0004, 0.1},
    {18863, "Kevlar 29", CP, 0, 0, 298, 1.42 / 4.184, 0.03},
    {18863, "Kevlar 29", CP, 0, 0, 373, 2.01 / 4.184, 0.03},
    {18863, "Kevlar 29", CP, 0, 0, 453, 2.515 / 4.184, 0.03},
    {1803, "Kevlar 49", RHO, 0, -1, 293, 1.44, 0.01},
    {1803, "Kevlar 49", NU, 0, -1, 293, 0.36, 0.1},
    {1803, "Kevlar 49", EL, 0, -1, 293, 2.4, 0.1},
    {1803, "Kevlar 49", E, 0, 1, 293, 124, 0.1},
    {1803, "Kevlar 49", UTS, 0, 1, 293, 3600, 0.05},
    {1803, "Kevlar 49", UTS, 0, 1, 473, 0.78 * 3600, 0.1},
    {1803, "Kevlar 49", CTE, 0, -1, 293, -4.9e-6, 0.2},
    {12914, "Vectra A115", RHO, 0, -1, 293, 1.50, 0.01},
    {12914, "Vectra A115", E, 0, -1, 293, 12, 0.1},
    {12914, "Vectra A115", UTS, 0, 0, 293, 200, 0.08},
    {12914, "Vectra A115", FM, 0, -1, 293, 12.6, 0.1},
    {12912, "Vectra A130", RHO, 0, -1, 293, 1.61, 0.01},
    {12912, "Vectra A130", E, 0, -1, 293, 15, 0.1},
    {12912, "Vectra A130", UTS, 0, -1, 293, 200, 0.08},
    {12912, "Vectra A130", FM, 0, -1, 293, 15.4, 0.1},
    {12912, "Vectra A130", EL, 0, 0, 296, 2.1, 0.1},
    {12912, "Vectra A130", CP, 1, -1, 573, 1.6 / 4.184, 0.1},
    // The design guide's specific heat of the solid A130, 1.31 J/g-K at
    // 23 C, lies above the 1.0 J/g-K of glass filled liquid crystal
    // polyesters: the source's own, quoted.
    {12912, "Vectra A130", CP, 0, -1, 296, 1.0 / 4.184, 0.1, Q},
};

}  // namespace

TEST(LCPsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, grades().expectAgreeingUnsourced(CASES));
}

TEST(LCPsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(LCPsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, SS, CM, V, CP, K, DK, DF, SN});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the permittivity with
// frequency, the creep modulus with time, the fatigue stress with cycles
// and the melt viscosity with temperature, staying positive; dL/L,
// conductivity and specific heat rise with temperature, the tensile stress
// with strain.  The exempted curves run the other way in their sources:
// Kevlar 49's fibre shortens as it warms, so its dL/L falls and its density
// rises; A130's melt specific heat falls slightly from 558 to 603 K, and
// its gold plated permittivity rises by 0.2 % from 100 MHz to 1 GHz; A430's
// conductivity passes its peak at 448 K and falls 0.1 % to 573 K; the
// unfilled A950 shrinks along the flow as it warms; the permittivity of
// E115i rises by 0.4 % about 10 MHz and that of E130i from 100 Hz to 1 kHz;
// the permittivity of E471i passes its least near 20 MHz and rises by 10 %
// to 10 GHz; E540i's conductivity passes its least at 406 K, 4 % below
// its value at 293 K; MT1300, unfilled, shrinks along the flow; Zenite
// 5115L's permittivity rises from 1 to 10 kHz and from 1 MHz to 1 GHz.
// 32 curves of Kevlar 29 and 49 and Vectra A115 and A130, 29 of A230 to
// A515, 30 of A530 to A725, 29 of A950, B230 and C130, 28 of E115i to
// E130i, 26 of E135i to E463i, 29 of E471i to E531i, 22 of E540i to E845i
// LDS, 25 of FIT30 to MT1300, 24 of MT1305 to MT1335, 26 of MT1345 to
// MT4350, 28 of S135 to S475, 23 of S540 to Zenite 251 and 38 of Zenite
// 5115L to 5145L WT010.
TEST(LCPsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {1803, DLL, 0, -1}, {1803, RHO, 0, -1}, {12912, CP, 1, -1}, {12912, DK, 1, 0},
      {12916, K, 0, -1},  {12922, DLL, 0, 0}, {12925, DK, 0, 0},  {12927, DK, 0, 0},
      {12932, DK, 0, 0},  {12936, K, 0, -1},  {13070, DLL, 0, 0}, {13178, DK, 0, 0}};
  const int curves = 32 + 29 + 30 + 29 + 28 + 26 + 29 + 22 + 25 + 24 + 26 + 28 + 23 + 38;
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(grades(),
                                                         {{RHO, true, true},
                                                          {E, true, true},
                                                          {UTS, true, true},
                                                          {DK, true, true},
                                                          {CM, true, true},
                                                          {SN, true, true},
                                                          {V, true, true},
                                                          {K, false, true},
                                                          {CP, false, true},
                                                          {DLL, false, false},
                                                          {SS, false, false}},
                                                         exempted));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(LCPsP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
