// The polyarylamide classes from zDefinePolyarylamidesP00 on against
// well-established handbook values of glass-fibre polyarylamide: room
// temperature and one elevated temperature above the glass transition, the
// sources' own deviations, every curve sampled for its trend, every curve's
// segments meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <cmath>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyarylamidesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

const HandbookCheck::Family& grades() { return PolyarylamidesTest::handbookFamily(); }

constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, SV = P::SPECIFIC_VOLUME, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR;

// Polyarylamide (MXD6) with 30 % glass fibre, at 23 C (resin makers' tables
// and plastics handbooks): 1.43-1.45 g/cm3, E and flexural modulus 11-12
// GPa, tensile strength 185-200 MPa, elongation at break about 2 %,
// flexural strength 270-290 MPa, mean expansion 1.6-2e-5 1/K along the flow.
// With 50 % glass fibre: 1.63-1.66 g/cm3 (0.60-0.61 cm3/g), E 19-21 GPa and
// flexural modulus 17-20, tensile strength 260-280 MPa, elongation at break
// 1.8-2 %, flexural strength 370-400 MPa, mean expansion 1.4-1.6e-5 1/K
// along the flow and about 4e-5 across it.  The glass transition lies near
// 85 C; at 100 C the 50 % grades keep about two thirds of their modulus
// (13 GPa) and strength (175 MPa).
const Case CASES[] = {
    {12802, "Ixef 1002", RHO, 0, -1, 293, 1.44, 0.03},
    {12802, "Ixef 1002", E, 0, -1, 293, 11.5, 0.1},
    {12802, "Ixef 1002", UTS, 0, -1, 293, 192, 0.08},
    {12802, "Ixef 1002", EL, 0, 0, 293, 2.0, 0.15},
    {12802, "Ixef 1002", FM, 0, -1, 293, 11.5, 0.1},
    {12802, "Ixef 1002", FS, 0, -1, 293, 280, 0.08},
    {12802, "Ixef 1002", MTE, 0, 0, 296, 1.8e-5, 0.15},
    {12802, "Ixef 1002", SS, 0, 0, 0.0168, 192, 0.08},
    {3115, "Ixef 1022", RHO, 0, -1, 293, 1.645, 0.03},
    {3115, "Ixef 1022", SV, 0, -1, 300, 0.607, 0.02},
    {3115, "Ixef 1022", E, 0, -1, 296, 20, 0.08},
    {3115, "Ixef 1022", E, 0, -1, 373, 13, 0.15},
    {3115, "Ixef 1022", UTS, 0, -1, 296, 275, 0.08},
    {3115, "Ixef 1022", UTS, 0, -1, 373, 175, 0.15},
    {3115, "Ixef 1022", FM, 0, -1, 296, 18.5, 0.1},
    {3115, "Ixef 1022", FS, 0, -1, 296, 390, 0.08},
    {3115, "Ixef 1022", EL, 0, 0, 293, 1.9, 0.15},
    {3115, "Ixef 1022", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {3115, "Ixef 1022", MTE, 0, 1, 296, 4e-5, 0.2},
    {3115, "Ixef 1022", SS, 0, 0, 0.0187, 275, 0.08},
    {3115, "Ixef 1022", SS, 0, 2, 0.0339, 175, 0.15},
    {12803, "Ixef 1025", RHO, 0, -1, 293, 1.645, 0.03},
    {12803, "Ixef 1025", E, 0, -1, 293, 19.5, 0.15},
    {12803, "Ixef 1025", FM, 0, -1, 293, 18.5, 0.1},
    {12803, "Ixef 1025", EL, 0, 0, 293, 1.9, 0.15},
    {12803, "Ixef 1025", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {12804, "Ixef 1027", RHO, 0, -1, 293, 1.645, 0.03},
    {12804, "Ixef 1027", E, 0, -1, 293, 20, 0.08},
    {12804, "Ixef 1027", FM, 0, -1, 293, 18.5, 0.1},
    {12804, "Ixef 1027", FS, 0, -1, 293, 385, 0.08},
    {12804, "Ixef 1027", EL, 0, 0, 293, 1.9, 0.15},
    {12804, "Ixef 1027", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {12804, "Ixef 1027", SS, 0, 2, 0.035, 150, 0.15},
    // Polyarylamide with 60 % glass fibre, dry at 23 C (resin makers' tables
    // and plastics handbooks): 1.76-1.78 g/cm3, E 23-24.5 GPa and flexural
    // modulus 22-24, tensile strength 270-285 MPa, elongation at break about
    // 1.8 %, flexural strength 390-410 MPa, mean expansion 1.3-1.5e-5 1/K along
    // the flow; at 100 C, above the glass transition near 85 C, about two
    // thirds of its strength (185 MPa), at 130 C about half (145 MPa).
    // Flame-retardant grades with 50 % glass fibre: 1.68-1.76 g/cm3, E and
    // flexural modulus 18.5-20 GPa, tensile strength 220-240 MPa, elongation
    // about 1.9 %, flexural strength 320-350 MPa, 1.5-1.8e-5 1/K along the flow;
    // about 125 MPa at 100 C.  Impact-modified grades with 50 % glass fibre:
    // 1.59-1.61 g/cm3, E and flexural modulus 16-18 GPa, tensile strength
    // 225-240 MPa, elongation 2.5-2.8 %, flexural strength 350-370 MPa,
    // 1.5e-5 1/K along the flow and about 4e-5 across it, about 145 MPa at
    // 100 C; at 1 GHz a relative permittivity of 4.2-4.4 and a dissipation
    // factor near 0.01.
    {9422, "Ixef 1032", RHO, 0, -1, 293, 1.77, 0.02},
    {9422, "Ixef 1032", E, 0, 0, 293, 23.5, 0.06},
    {9422, "Ixef 1032", UTS, 0, 0, 293, 278, 0.05},
    {9422, "Ixef 1032", EL, 0, 0, 293, 1.8, 0.1},
    {9422, "Ixef 1032", FM, 0, 0, 293, 23, 0.06},
    {9422, "Ixef 1032", FS, 0, 0, 293, 400, 0.05},
    {9422, "Ixef 1032", MTE, 0, 0, 296, 1.4e-5, 0.15},
    {9422, "Ixef 1032", SS, 0, 0, 0.0189, 278, 0.05},
    {9422, "Ixef 1032", SS, 0, 2, 0.0269, 185, 0.15},
    {9422, "Ixef 1032", SS, 0, 3, 0.0319, 145, 0.15},
    // Flame retardant, 50 % glass fibre.
    {3116, "Ixef 1521", RHO, 0, -1, 293, 1.72, 0.03},
    {3116, "Ixef 1521", E, 0, -1, 293, 19.5, 0.06},
    {3116, "Ixef 1521", UTS, 0, -1, 293, 230, 0.06},
    {3116, "Ixef 1521", EL, 0, 0, 293, 1.9, 0.1},
    {3116, "Ixef 1521", FM, 0, -1, 293, 19.5, 0.06},
    {3116, "Ixef 1521", FS, 0, -1, 293, 335, 0.06},
    {3116, "Ixef 1521", MTE, 0, 0, 296, 1.65e-5, 0.12},
    {3116, "Ixef 1521", SS, 0, 0, 0.0172, 230, 0.06},
    {3116, "Ixef 1521", SS, 0, 2, 0.0251, 125, 0.15},
    {12805, "Ixef 1524", RHO, 0, -1, 293, 1.72, 0.03},
    {12805, "Ixef 1524", E, 0, 0, 293, 19.5, 0.06},
    {12805, "Ixef 1524", UTS, 0, 0, 293, 230, 0.06},
    {12805, "Ixef 1524", EL, 0, 0, 293, 1.9, 0.1},
    {12805, "Ixef 1524", FM, 0, 0, 293, 19.5, 0.06},
    {12805, "Ixef 1524", FS, 0, 0, 293, 335, 0.06},
    {12805, "Ixef 1524", SS, 0, 0, 0.02, 230, 0.06},
    // Impact modified, 50 % glass fibre.
    {3117, "Ixef 1622", RHO, 0, -1, 293, 1.60, 0.02},
    {3117, "Ixef 1622", E, 0, 0, 293, 17, 0.08},
    {3117, "Ixef 1622", UTS, 0, 0, 293, 232, 0.05},
    {3117, "Ixef 1622", EL, 0, 0, 293, 2.65, 0.08},
    {3117, "Ixef 1622", FM, 0, 0, 293, 17, 0.08},
    {3117, "Ixef 1622", FS, 0, 0, 293, 360, 0.05},
    {3117, "Ixef 1622", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {3117, "Ixef 1622", MTE, 0, 1, 250, 4e-5, 0.2},
    {3117, "Ixef 1622", SS, 0, 0, 0.0254, 232, 0.05},
    {3117, "Ixef 1622", SS, 0, 2, 0.0533, 145, 0.15},
    {3117, "Ixef 1622", DK, 0, 0, 1e9, 4.3, 0.05},
    {3117, "Ixef 1622", DF, 0, 0, 1e9, 0.01, 0.2},
    // Polyarylamide with 50 % mineral filler: 1.58-1.62 g/cm3, E 17-19 GPa
    // and flexural modulus 16-18, tensile strength 130-150 MPa, elongation
    // about 1.3 %, flexural strength 230-250 MPa, mean expansion about
    // 1.9e-5 1/K along the flow.  With 55 % glass fibre and mineral: 1.72-1.76
    // g/cm3, E 21-22 GPa, flexural modulus 18.5-20, tensile strength 135-150
    // MPa, elongation about 1.2 %, flexural strength 210-230 MPa, 1.8e-5 1/K;
    // at 100 C about two thirds of its strength (95 MPa).  With 55 % glass
    // and carbon fibre: about 1.57 g/cm3, E 36-40 GPa, flexural modulus 35-37,
    // tensile strength 280-300 MPa, elongation about 1.1 %, flexural strength
    // 430-450 MPa, 3-6e-6 1/K along the flow and about 4.3e-5 across it.  With
    // 20 % glass fibre and PTFE: 1.49-1.52 g/cm3, E about 10 GPa, flexural
    // modulus 8, tensile strength 130-140 MPa, elongation about 2.2 %,
    // flexural strength 210-220 MPa, about 2.9e-5 1/K along the flow.
    {3118, "Ixef 2011", RHO, 0, -1, 293, 1.60, 0.02},
    {3118, "Ixef 2011", E, 0, 0, 293, 18, 0.06},
    {3118, "Ixef 2011", UTS, 0, 0, 293, 140, 0.06},
    {3118, "Ixef 2011", EL, 0, 0, 293, 1.3, 0.1},
    {3118, "Ixef 2011", FM, 0, 0, 293, 17, 0.06},
    {3118, "Ixef 2011", FS, 0, 0, 293, 240, 0.05},
    {3118, "Ixef 2011", MTE, 0, 0, 296, 1.9e-5, 0.1},
    {12806, "Ixef 2030", RHO, 0, -1, 293, 1.74, 0.02},
    {12806, "Ixef 2030", E, 0, -1, 293, 21.5, 0.05},
    {12806, "Ixef 2030", UTS, 0, -1, 293, 142, 0.06},
    {12806, "Ixef 2030", EL, 0, 0, 293, 1.2, 0.1},
    {12806, "Ixef 2030", FM, 0, -1, 293, 19, 0.06},
    {12806, "Ixef 2030", FS, 0, -1, 293, 220, 0.06},
    {12806, "Ixef 2030", MTE, 0, 0, 296, 1.8e-5, 0.1},
    {12806, "Ixef 2030", SS, 0, 0, 0.0118, 142, 0.06},
    {12806, "Ixef 2030", SS, 0, 2, 0.0175, 95, 0.15},
    {12807, "Ixef 3012", RHO, 0, -1, 293, 1.57, 0.02},
    {12807, "Ixef 3012", E, 0, 0, 293, 38, 0.06},
    {12807, "Ixef 3012", UTS, 0, 0, 293, 290, 0.05},
    {12807, "Ixef 3012", EL, 0, 0, 293, 1.1, 0.1},
    {12807, "Ixef 3012", FM, 0, 0, 293, 36, 0.06},
    {12807, "Ixef 3012", FS, 0, 0, 293, 440, 0.05},
    {12807, "Ixef 3012", MTE, 0, 0, 296, 4.5e-6, 0.35},
    {12807, "Ixef 3012", MTE, 0, 1, 296, 4.3e-5, 0.1},
    {15065, "Ixef 5002", RHO, 0, -1, 293, 1.51, 0.02},
    {15065, "Ixef 5002", E, 0, -1, 293, 10, 0.08},
    {15065, "Ixef 5002", UTS, 0, -1, 293, 135, 0.06},
    {15065, "Ixef 5002", EL, 0, 0, 293, 2.2, 0.1},
    {15065, "Ixef 5002", FM, 0, -1, 293, 8, 0.1},
    {15065, "Ixef 5002", FS, 0, -1, 293, 215, 0.06},
    {15065, "Ixef 5002", MTE, 0, 0, 296, 2.9e-5, 0.1},
    // Glass fibre, 50 and 60 %, as above.
    {12808, "Ixef DW-1022", RHO, 0, -1, 293, 1.645, 0.02},
    {12808, "Ixef DW-1022", E, 0, 0, 293, 20, 0.06},
    {12808, "Ixef DW-1022", UTS, 0, 0, 293, 275, 0.05},
    {12808, "Ixef DW-1022", FS, 0, 0, 293, 385, 0.05},
    {12808, "Ixef DW-1022", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {12809, "Ixef DW-1032", RHO, 0, -1, 293, 1.77, 0.02},
    {12809, "Ixef DW-1032", E, 0, 0, 293, 23.5, 0.06},
    {12809, "Ixef DW-1032", FS, 0, 0, 293, 400, 0.05},
    {12810, "Ixef FC-1022", RHO, 0, -1, 293, 1.645, 0.02},
    {12810, "Ixef FC-1022", FM, 0, 0, 293, 18.5, 0.06},
    // Glass fibre, 50 and 60 %, as above.
    {12811, "Ixef FC-1032", RHO, 0, -1, 293, 1.77, 0.02},
    {12811, "Ixef FC-1032", E, 0, 0, 293, 23.5, 0.06},
    {12811, "Ixef FC-1032", UTS, 0, 0, 293, 278, 0.05},
    {12811, "Ixef FC-1032", FS, 0, 0, 293, 400, 0.05},
    {12811, "Ixef FC-1032", MTE, 0, 0, 296, 1.4e-5, 0.15},
    {12812, "Ixef GS-1022", E, 0, -1, 293, 21, 0.08},
    {12812, "Ixef GS-1022", UTS, 0, -1, 293, 270, 0.05},
    {12812, "Ixef GS-1022", EL, 0, 0, 293, 1.85, 0.1},
    {12812, "Ixef GS-1022", FM, 0, -1, 293, 21, 0.08},
    {12812, "Ixef GS-1022", FS, 0, -1, 293, 385, 0.05},
    {12812, "Ixef GS-1022", MTE, 0, 0, 296, 1.5e-5, 0.15},
    {12813, "Ixef HC-1022", RHO, 0, -1, 293, 1.645, 0.02},
    {12813, "Ixef HC-1022", E, 0, 0, 293, 20, 0.06},
    {12813, "Ixef HC-1022", UTS, 0, 0, 293, 275, 0.05},
    {12813, "Ixef HC-1022", FM, 0, 0, 293, 18.5, 0.06},
    // Long glass fibre, 50 %: 1.63-1.65 g/cm3, E about 22 GPa and flexural
    // modulus 20-22, tensile strength 255-275 MPa, elongation about 1.6 %,
    // flexural strength 390-410 MPa; at 70 C about 20 GPa and 205 MPa.
    {12906, "Xencor PARA LGF-1050", RHO, 0, -1, 293, 1.64, 0.02},
    {12906, "Xencor PARA LGF-1050", E, 0, -1, 296.15, 22, 0.06},
    {12906, "Xencor PARA LGF-1050", E, 0, -1, 343.15, 20, 0.08},
    {12906, "Xencor PARA LGF-1050", UTS, 0, -1, 296.15, 265, 0.05},
    {12906, "Xencor PARA LGF-1050", UTS, 0, -1, 343.15, 205, 0.08},
    {12906, "Xencor PARA LGF-1050", EL, 0, 0, 293, 1.6, 0.1},
    {12906, "Xencor PARA LGF-1050", FM, 0, -1, 293, 21, 0.06},
    {12906, "Xencor PARA LGF-1050", FS, 0, -1, 293, 400, 0.05},
    // Ixef 1025 and 1027, grades of lower strength, break at 230 and 235 MPa,
    // and Ixef 1025 bends at 310 MPa, below 50 % glass-fibre polyarylamide's
    // 260-280 and 370-400 MPa: their data sheets' stated values.
    {12803, "Ixef 1025", UTS, 0, -1, 293, 270, 0.08, S},
    {12804, "Ixef 1027", UTS, 0, -1, 293, 270, 0.08, S},
    {12803, "Ixef 1025", FS, 0, -1, 293, 385, 0.08, S},
    // The unfilled resin Ixef BXT 2000-0203 is given 1.12 g/cm3, well below
    // the 1.21-1.22 of polyarylamide resin (MXD6): its data sheet's stated
    // value.
    {9421, "Ixef BXT 2000-0203", RHO, 0, -1, 293, 1.215, 0.03, S},
    // Ixef GS-1022, with 50 % glass fibre, is given 1.78 g/cm3 where 50 %
    // glass-fibre polyarylamide weighs 1.63-1.66: its data sheet's value.
    {12812, "Ixef GS-1022", RHO, 0, -1, 293, 1.645, 0.03, S},
    // Ixef 1002's tensile curve at 100 C ends at 105 MPa, about half its
    // room-temperature strength: the data sheet's curve, quoted.
    {12802, "Ixef 1002", SS, 0, 2, 0.0386, 130, 0.15, Q},
};

}  // namespace

TEST(PolyarylamidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(135, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyarylamidesP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PolyarylamidesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative(
      {RHO, E, UTS, FM, FS, SS, SV, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH, P::APPARENT_VISCOSITY});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the fatigue strength with
// cycles, the creep strength with time and the melt viscosity with shear
// rate, staying positive; dL/L and the specific volume rise with
// temperature, the tensile and isochronous stress with strain.
TEST(PolyarylamidesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(98, PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true},
                                                                {E, true, true},
                                                                {UTS, true, true},
                                                                {FM, true, true},
                                                                {FS, true, true},
                                                                {P::CREEP_STRENGTH, true, true},
                                                                {P::FATIGUE_S_N_CURVE, true, true},
                                                                {P::APPARENT_VISCOSITY, true, true},
                                                                {DLL, false, false},
                                                                {SV, false, true},
                                                                {SS, false, false},
                                                                {P::ISOCHRONOUS_CREEP, false, false}}));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PolyarylamidesP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
