// The polyamide-imide classes from zDefinePolyamideImideP00 on against
// well-established handbook values of unfilled polyamide-imide: room
// temperature and one elevated temperature below the glass transition, the
// sources' own deviations, every curve sampled for its trend, every curve's
// segments meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <cmath>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyamideImideTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace PolyamideImideTest::Shorthand;
using P = DefinePropNames;

using PolyamideImideTest::handbookGrades;

// Unfilled polyamide-imide (plastics handbooks and the makers' tables), at
// 23 C: 1.40-1.42 g/cm3; E 4.5-4.9 GPa, tensile strength 150-190 MPa,
// elongation at break 7-15 %, flexural modulus about 5 GPa and strength
// 210-245 MPa, compressive strength 220 MPa and modulus 4 GPa; Poisson's
// ratio 0.40-0.45; mean expansion 3.0-3.1e-5 1/K; thermal conductivity
// 0.24-0.26 W/m-K, specific heat about 1.0 J/g-K (0.24 cal/g-K), so a
// diffusivity of about 1.8e-3 cm2/s; permittivity 3.9-4.2 and dissipation
// factor about 0.03 at 1 MHz.  At 135 C (408 K) about 117 MPa in tension,
// 174 MPa and 3.9 GPa in flexure, and a modulus in compression of about
// 3.6 GPa at 100 C.
const Case CASES[] = {
    {12868, "Torlon 4200", RHO, 0, -1, 293, 1.41, 0.02},
    {12868, "Torlon 4200", E, 0, -1, 293, 4.6, 0.06},
    {12868, "Torlon 4200", E, 2, -1, 293, 4.7, 0.06},
    {12868, "Torlon 4200", NU, 0, -1, 293, 0.43, 0.06},
    {12868, "Torlon 4200", UTS, 0, -1, 293, 165, 0.12},
    {12868, "Torlon 4200", EL, 0, 0, 293, 10, 0.3},
    {12868, "Torlon 4200", FM, 0, -1, 293, 5.0, 0.05},
    {12868, "Torlon 4200", FS, 0, -1, 293, 230, 0.08},
    {12868, "Torlon 4200", K, 0, 0, 293, 0.0025, 0.08},
    {12868, "Torlon 4200", MTE, 0, 0, 350, 3.05e-5, 0.05},
    {12868, "Torlon 4200", DK, 0, 0, 1e6, 4.0, 0.05},
    {12868, "Torlon 4200", DF, 0, 0, 1e6, 0.03, 0.1},
    {1997, "Torlon 4203", RHO, 0, -1, 293, 1.42, 0.02},
    {1997, "Torlon 4203", CS, 0, -1, 293, 220, 0.05},
    {1997, "Torlon 4203", CP, 0, -1, 296, 0.24, 0.08},
    {1997, "Torlon 4203", E, 0, -1, 293, 4.7, 0.06},
    {1997, "Torlon 4203", E, 1, -1, 296, 4.0, 0.05},
    {1997, "Torlon 4203", E, 1, -1, 373, 3.6, 0.08},
    {1997, "Torlon 4203", UTS, 0, -1, 296, 180, 0.1},
    {1997, "Torlon 4203", UTS, 0, -1, 408, 117, 0.1},
    {1997, "Torlon 4203", EL, 0, 0, 296, 12, 0.3},
    {1997, "Torlon 4203", FS, 0, -1, 296, 235, 0.08},
    {1997, "Torlon 4203", FS, 0, -1, 408, 174, 0.1},
    {1997, "Torlon 4203", FM, 0, -1, 296, 5.0, 0.05},
    {1997, "Torlon 4203", FM, 0, -1, 408, 3.9, 0.05},
    {1997, "Torlon 4203", MTE, 0, -1, 250, 2.9e-5, 0.15},
    {3093, "Torlon 4203L", K, 0, -1, 296, 0.0025, 0.08},
    {3093, "Torlon 4203L", DIF, 0, -1, 296, 1.8e-3, 0.1},
    {3093, "Torlon 4203L", DK, 0, 0, 1e6, 4.0, 0.05},
    {3093, "Torlon 4203L", DF, 0, 0, 1e6, 0.03, 0.1},
    {3314, "Torlon 4203LF", RHO, 0, -1, 293, 1.42, 0.02},
    // The two studies' conductivity of 4203 gives 0.212 W/m-K at 293 K,
    // below polyamide-imide's 0.24-0.26 and the guide's 0.26 (4203L): the
    // sources' fit, quoted; the diffusivity derived from it follows.
    {1997, "Torlon 4203", K, 0, -1, 293, 0.0025, 0.08, Source::QUOTED},
    {1997, "Torlon 4203", DIF, 0, -1, 293, 1.8e-3, 0.1, Source::FROM_QUOTED, K},
    // The guides give v = 0.45, at the top of polyamide-imide's 0.40-0.45.
    {1997, "Torlon 4203", NU, 0, -1, 293, 0.42, 0.05, Source::STATED},
};

}  // namespace

TEST(PolyamideImideP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(31, handbookGrades().expectAgreeingUnsourced(CASES));
}

TEST(PolyamideImideP00_HandbookValues, DeviationsAreTheSourcesOwn) { handbookGrades().expectSourcesOwnOf(CASES); }

TEST(PolyamideImideP00_HandbookValues, SuppliedCurvesArePositive) {
  handbookGrades().expectNonNegative({RHO, K, DIF, CP, E, UTS, FM, FS, EL, P::ENG_STRESS_ENG_STRAIN,
                                      P::ISOCHRONOUS_CREEP, P::FATIGUE_S_N_CURVE, P::CREEP_STRENGTH,
                                      P::APPARENT_VISCOSITY, DK, DF});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the fatigue strength with
// cycles, the creep strength with time and the melt viscosity with shear
// rate, staying positive; dL/L, the specific heat and elongation rise with
// temperature, the stress with strain.
TEST(PolyamideImideP00_HandbookValues, CurvesRunTheRightWay) {
  const PolyamideImideTest::Trend trends[] = {{RHO, true, true},
                                              {E, true, true},
                                              {UTS, true, true},
                                              {FS, true, true},
                                              {FM, true, true},
                                              {P::CREEP_STRENGTH, true, true},
                                              {P::FATIGUE_S_N_CURVE, true, true},
                                              {P::APPARENT_VISCOSITY, true, true},
                                              {DLL, false, false},
                                              {CP, false, true},
                                              {EL, false, true},
                                              {P::ENG_STRESS_ENG_STRAIN, false, false},
                                              {P::ISOCHRONOUS_CREEP, false, false}};
  EXPECT_GE(PolyamideImideTest::expectTrends(trends), 45);
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PolyamideImideP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < handbookGrades().size(); ++i)
    CastIronsTest::expectSegmentsMeet(handbookGrades().materials()[(FXint)i], 1e-3);
}
