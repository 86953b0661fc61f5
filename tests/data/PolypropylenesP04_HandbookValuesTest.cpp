// The Celstran PP-GF40, PP-GF50 and PP-GF60 grades of
// zDefinePolypropylenesP04 to P06, the Litepol, Omnipro and Polifor grades
// of P07 and the Polifor and PPcompound grades of P08 to P14 against well-established handbook values of filled and
// unfilled polypropylene: room temperature and 80 C (-40 C where given), the supplied curves sampled for sign
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP04_Support.h"

namespace {

using namespace pp04::Handbook;

// PP with 40 % long glass fibre (plastics handbooks and the makers'
// tables): 1.21 to 1.23 g/cm3, tensile modulus about 9 GPa, tensile
// strength about 120 MPa at 23 C and 65 MPa at 80 C, elongation about 2 %,
// flexural modulus about 8.5 GPa at 23 C and 6.5 GPa at 80 C, flexural
// strength about 190 MPa; expansion about 2e-5 1/K along the flow and 9e-5
// across it.  The impact-modified 0501 is the softest, its flexural
// modulus at 80 C (5.0 GPa) the sheet's own, 20 % below the others'.
const Case CASES[] = {
    {13420, "Celstran PP-GF40-0414 P7/P10", RHO, 0, -1, 293, 1.22, 0.02},
    {13420, "Celstran PP-GF40-0414 P7/P10", E, 0, -1, 293.15, 9.0, 0.08},
    {13420, "Celstran PP-GF40-0414 P7/P10", UTS, 0, 0, 296.15, 120, 0.1},
    {13420, "Celstran PP-GF40-0414 P7/P10", UTS, 0, 0, 353.15, 65, 0.15},
    {13420, "Celstran PP-GF40-0414 P7/P10", MTE, 0, 0, 300, 2.0e-5, 0.25},
    {13420, "Celstran PP-GF40-0414 P7/P10", MTE, 0, 1, 300, 9.0e-5, 0.15},
    {13420, "Celstran PP-GF40-0414 P7/P10", RHO, 0, -1, 353, 1.20, 0.02},
    {13421, "Celstran PP-GF40-0414 P10/10", FM, 0, -1, 296.15, 8.5, 0.1},
    {13421, "Celstran PP-GF40-0414 P10/10", FM, 0, -1, 353.15, 6.5, 0.1},
    {13421, "Celstran PP-GF40-0414 P10/10", EL, 0, 0, 293.15, 2.0, 0.2},
    {13423, "Celstran PP-GF40-0453 XVA Black", RHO, 0, -1, 293.15, 1.22, 0.02},
    {13423, "Celstran PP-GF40-0453 XVA Black", FS, 0, -1, 293.15, 190, 0.1},
    {13424, "Celstran PP-GF40-0455 P10 Titan Black", UTS, 0, 0, 353.15, 65, 0.15},
    {13424, "Celstran PP-GF40-0455 P10 Titan Black", SS, 0, 0, 0.0196, 115, 0.1},
    {13425, "Celstran PP-GF40-0455 P10/10", SS, 0, 1, 0.0248, 65, 0.15},
    {13393, "Celstran PP-GF40-04CN15", FS, 0, -1, 296.15, 190, 0.1},
};

// PP with 50 % long glass fibre: about 1.33 g/cm3, tensile modulus about
// 11.5 GPa, tensile strength about 145 MPa at 23 C, 80 MPa at 80 C and
// about 230 MPa at -40 C, elongation under 2 %, flexural modulus about
// 12 GPa and flexural strength about 230 MPa; expansion about 1.6e-5 1/K
// along the flow and 7.5e-5 across it.
const Case GF50[] = {
    {13428, "Celstran PP-GF50-02 Natural", RHO, 0, -1, 293.15, 1.33, 0.02},
    {13428, "Celstran PP-GF50-02 Natural", E, 0, -1, 293.15, 11.5, 0.08},
    {13428, "Celstran PP-GF50-02 Natural", UTS, 0, 0, 293.15, 145, 0.1},
    {13428, "Celstran PP-GF50-02 Natural", FM, 0, -1, 293.15, 12.0, 0.08},
    {13430, "Celstran PP-GF50-0403 P10/10", UTS, 0, 0, 353.15, 80, 0.12},
    {13430, "Celstran PP-GF50-0403 P10/10", FS, 0, -1, 296.15, 230, 0.1},
    {13430, "Celstran PP-GF50-0403 P10/10", MTE, 0, 0, 300, 1.6e-5, 0.25},
    {13430, "Celstran PP-GF50-0403 P10/10", MTE, 0, 1, 300, 7.5e-5, 0.15},
    {13430, "Celstran PP-GF50-0403 P10/10", RHO, 0, -1, 353, 1.32, 0.02},
    {13432, "Celstran PP-GF50-0453 P10/10", UTS, 0, 0, 233.15, 230, 0.1},
    {13432, "Celstran PP-GF50-0453 P10/10", EL, 0, 0, 296.15, 1.9, 0.15},
    {13433, "Celstran PP-GF50-0455 P10/10", SS, 0, 0, 0.018, 140, 0.12},
};

// PP with 60 % long glass fibre: about 1.43 g/cm3, tensile modulus about
// 14.5 GPa, tensile strength about 150 MPa, elongation about 1.5 %,
// flexural modulus about 15 GPa (11 at 80 C) and flexural strength about
// 250 MPa; expansion about 1.2e-5 1/K along the flow.
const Case GF60[] = {
    {13434, "Celstran PP-GF60-02 AD3002 Black", RHO, 0, -1, 293.15, 1.43, 0.02},
    {13434, "Celstran PP-GF60-02 AD3002 Black", E, 0, -1, 293.15, 14.5, 0.08},
    {13434, "Celstran PP-GF60-02 AD3002 Black", UTS, 0, 0, 293.15, 150, 0.1},
    {13435, "Celstran PP-GF60-02 AD3019", FM, 0, -1, 296.15, 15.5, 0.1},
    {13435, "Celstran PP-GF60-02 AD3019", FM, 0, -1, 353.15, 11, 0.1},
    {13436, "Celstran PP-GF60-0403 P10/10", MTE, 0, 0, 300, 1.2e-5, 0.25},
    {13436, "Celstran PP-GF60-0403 P10/10", RHO, 0, -1, 353, 1.415, 0.02},
    {13437, "Celstran PP-GF60-0453 HF Black", FS, 0, -1, 296.15, 250, 0.1},
    {13438, "Celstran PP-GF60-0453 P10/10", EL, 0, 0, 293.15, 1.5, 0.15},
    {13438, "Celstran PP-GF60-0453 P10/10", SS, 0, 0, 0.0138, 145, 0.1},
};

// P07: glass-fibre PP at 20 % about 1.04 g/cm3, 4.5 to 5.5 GPa and 60 to
// 75 MPa; at 30 % about 1.13 g/cm3, 5.5 to 6.5 GPa and 60 to 90 MPa; PP
// with hollow glass bubbles about 0.8 to 0.9 g/cm3; flame-retarded
// unfilled PP about 1.05 to 1.1 g/cm3, flexural modulus about 2 GPa and
// yield strength about 22 MPa at 23 C; unfilled PP expands about 1.5e-4
// 1/K, so the Litepol's 1.04e-4 across the flow is the sheet's own.
const Case P07[] = {
    {13093, "Litepol L15 GFHB/1020 Nero", RHO, 0, -1, 293, 0.85, 0.05},
    {13094, "Omnipro CCP GRC20", RHO, 0, -1, 293.15, 1.04, 0.02},
    {13094, "Omnipro CCP GRC20", E, 0, -1, 293.15, 5.0, 0.1},
    {13094, "Omnipro CCP GRC20", UTS, 0, 0, 293.15, 65, 0.12},
    {13097, "Polifor 6000/V0-AF-EP", RHO, 0, -1, 293.15, 1.07, 0.03},
    {13097, "Polifor 6000/V0-AF-EP", FM, 0, -1, 293.15, 2.0, 0.15},
    {13097, "Polifor 6000/V0-AF-EP", YS, 0, 0, 296.15, 22, 0.1},
    {13098, "Polifor CL15 GF/30 H3 X3", RHO, 0, -1, 293, 1.13, 0.02},
    {13098, "Polifor CL15 GF/30 H3 X3", E, 0, -1, 293.15, 6.0, 0.1},
    {13098, "Polifor CL15 GF/30 H3 X3", MTE, 0, 0, 300, 2.5e-5, 0.25},
};

// P08: PP with 40 % mineral (talc) about 1.24 g/cm3, 2.5 to 3.5 GPa,
// yield about 25 MPa, expanding about 8e-5 1/K; 30 % glass-fibre PP about
// 1.12 g/cm3, 6 to 7 GPa, 80 to 90 MPa at 23 C and about 40 MPa at 85 C;
// short-glass PP at 15 to 20 % about 1.0 g/cm3.  The HAPSOFT grades'
// 2.4 to 2.6 GPa and 35 to 40 MPa are below the 3.5 to 4.5 GPa and 55 to
// 70 MPa of coupled short-glass PP at that loading: the sheet's own.
const Case P08[] = {
    {13099, "Polifor E11 TR/40", RHO, 0, -1, 293, 1.24, 0.02},
    {13099, "Polifor E11 TR/40", E, 0, -1, 293.15, 3.0, 0.15},
    {13099, "Polifor E11 TR/40", YS, 0, 0, 293.15, 25, 0.1},
    {13099, "Polifor E11 TR/40", MTE, 0, 2, 300, 8e-5, 0.25},
    {13100, "Polifor L3 GF/30 H3 X2", RHO, 0, -1, 293.15, 1.12, 0.02},
    {13100, "Polifor L3 GF/30 H3 X2", YS, 0, 0, 296.15, 80, 0.1},
    {13100, "Polifor L3 GF/30 H3 X2", YS, 0, 0, 358.15, 40, 0.12},
    {13101, "Polifor L6 GF/30", E, 0, -1, 293.15, 6.5, 0.1},
    {13101, "Polifor L6 GF/30", UTS, 0, 0, 293.15, 85, 0.1},
    {13102, "Polifor L15 GF/30 H3 X3", SS, 0, 2, 0.03, 75, 0.1},
    {12476, "PPcompound S3615", RHO, 0, -1, 293, 0.99, 0.03},
    {12477, "PPcompound S3620", RHO, 0, -1, 293, 1.04, 0.03},
};

// P09: PP with 20 % talc about 1.04 to 1.05 g/cm3 and 2.5 to 3.2 GPa,
// 30 % about 1.14 g/cm3 and 3.2 to 4 GPa, 40 % about 1.25 g/cm3 and 4 to
// 5 GPa; yield strength 30 to 36 MPa; expansion about 6e-5 to 8e-5 1/K.
// The 15T1020's ISO elongation of 50 % against 25.6 % to ASTM is the
// sheet's own.
const Case P09[] = {
    {12478, "PPcompound S3625", RHO, 0, -1, 293, 1.07, 0.03},
    {12479, "PPcompound 15T1020", RHO, 0, -1, 293, 1.04, 0.02},
    {12479, "PPcompound 15T1020", E, 1, 0, 293.15, 3.0, 0.1},
    {12480, "PPcompound 15T1030", RHO, 0, -1, 293, 1.14, 0.02},
    {12480, "PPcompound 15T1030", MTE, 0, -1, 300, 7e-5, 0.15},
    {12481, "PPcompound 15T1040", RHO, 0, -1, 293, 1.25, 0.02},
    {12481, "PPcompound 15T1040", E, 1, 0, 293.15, 5.0, 0.15},
    {12485, "PPcompound 19T1020", YS, 1, 0, 293.15, 35, 0.1},
    {12483, "PPcompound 19T1030", E, 0, -1, 293.15, 3.8, 0.1},
    {12483, "PPcompound 19T1030", RHO, 0, -1, 353, 1.135, 0.02},
};

// P10: talc-filled PP as above; mineral-filled PP at 10 to 20 % about
// 1.0 g/cm3 and 1.3 to 2 GPa, elastomer-modified grades softer and far
// more ductile.  The 33MBTU's 4.0e-5 1/K is low for 30 % talc (about
// 6e-5): the sheet's own.
const Case P10[] = {
    {12484, "PPcompound 19T1040", RHO, 0, -1, 293, 1.25, 0.02},
    {12484, "PPcompound 19T1040", FM, 0, -1, 293.15, 3.8, 0.15},
    {12486, "PPcompound 33MBTU", RHO, 0, -1, 293, 1.14, 0.02},
    {12487, "PPcompound 37T1020", RHO, 0, -1, 293, 1.05, 0.02},
    {12487, "PPcompound 37T1020", E, 1, 0, 293.15, 2.8, 0.12},
    {12489, "PPcompound 37T1030", MTE, 0, -1, 300, 7.5e-5, 0.15},
    {12491, "PPcompound 108CS15", RHO, 0, -1, 293, 1.0, 0.03},
    {12493, "PPcompound 108CSF10", E, 0, -1, 293.15, 1.3, 0.15},
    {12493, "PPcompound 108CSF10", RHO, 0, -1, 353, 0.945, 0.03},
};

// P11: lightly filled and elastomer-modified PP about 0.9 to 1.0 g/cm3,
// 1 to 1.5 GPa; unfilled PP about 0.905 g/cm3, 1.3 to 1.6 GPa, expanding
// about 1.3e-4 1/K; 30 % mineral about 1.13 g/cm3 and 3 GPa.
const Case P11[] = {
    {12494, "PPcompound 1030D", RHO, 0, -1, 293, 1.13, 0.02},
    {12494, "PPcompound 1030D", E, 0, -1, 293.15, 3.0, 0.15},
    {12495, "PPcompound 1650U", RHO, 0, -1, 293, 0.91, 0.02},
    {12495, "PPcompound 1650U", MTE, 0, -1, 300, 1.3e-4, 0.1},
    {12495, "PPcompound 1650U", RHO, 0, -1, 353, 0.895, 0.02},
    {12497, "PPcompound 1920", RHO, 0, -1, 293, 1.05, 0.02},
    {12499, "PPcompound 2550/4", RHO, 0, -1, 293, 0.97, 0.03},
    {12500, "PPcompound 2606", E, 0, -1, 293.15, 1.3, 0.15},
};

// P12: 20 % talc PP about 1.04 g/cm3, 2.2 to 2.8 GPa, yield 28 to 36 MPa,
// expanding about 7e-5 1/K; unfilled impact-modified PP about 0.905
// g/cm3, 1 to 1.5 GPa, expanding 1.2e-4 to 1.5e-4 1/K.
const Case P12[] = {
    {12504, "PPcompound 3020B", RHO, 0, -1, 293, 1.04, 0.02},
    {12504, "PPcompound 3020B", E, 0, -1, 293.15, 2.5, 0.12},
    {12506, "PPcompound 3220H", YS, 0, -1, 293.15, 33, 0.12},
    {12509, "PPcompound 3710E", YS, 0, -1, 293.15, 30, 0.15},
    {12509, "PPcompound 3710E", RHO, 0, -1, 293, 0.97, 0.03},
    {12511, "PPcompound 5020", RHO, 0, -1, 293, 0.905, 0.01},
    {12512, "PPcompound 5040", MTE, 0, -1, 300, 1.35e-4, 0.15},
    {12512, "PPcompound 5040", RHO, 0, -1, 353, 0.884, 0.02},
};

// P13: impact-modified PP about 0.9 to 0.96 g/cm3, 0.8 to 1.4 GPa,
// expanding 1.2e-4 to 1.5e-4 1/K; PP with 30 % talc is stiffer (about 3
// GPa) than the 5450's 1.05 GPa, which is the sheet's own.
const Case P13[] = {
    {12513, "PPcompound 5310", RHO, 0, -1, 293, 0.96, 0.03},  {12513, "PPcompound 5310", E, 0, 0, 293.15, 1.3, 0.15},
    {12515, "PPcompound 5405", RHO, 0, -1, 293, 0.905, 0.01}, {12515, "PPcompound 5405", MTE, 0, -1, 300, 1.3e-4, 0.1},
    {12516, "PPcompound 5521", RHO, 0, -1, 293, 0.90, 0.02},  {12516, "PPcompound 5521", MTE, 0, 2, 300, 1.4e-4, 0.15},
    {12520, "PPcompound 7500", RHO, 0, -1, 353, 0.945, 0.03},
};

// P14: modified PP with 10 to 20 % mineral about 0.96 to 1.05 g/cm3,
// 1.2 to 1.8 GPa, yield 18 to 24 MPa, expanding 6e-5 to 9e-5 1/K.
const Case P14[] = {
    {12521, "PPcompound 7510", RHO, 0, -1, 293, 0.96, 0.03},  {12521, "PPcompound 7510", E, 0, -1, 293.15, 1.3, 0.15},
    {12523, "PPcompound 7536", RHO, 0, -1, 293, 1.04, 0.03},  {12526, "PPcompound 7605", YS, 0, -1, 293.15, 21, 0.15},
    {12529, "PPcompound 7705", FM, 0, -1, 293.15, 1.9, 0.15}, {12530, "PPcompound 7706", MTE, 0, -1, 300, 8e-5, 0.15},
    {12530, "PPcompound 7706", RHO, 0, -1, 353, 0.986, 0.02},
};

}  // namespace

TEST(PolypropylenesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, pp04::classFamily(4).expectAgreeingUnsourced(CASES));
  EXPECT_EQ(12, pp04::classFamily(5).expectAgreeingUnsourced(GF50));
  EXPECT_EQ(10, pp04::classFamily(6).expectAgreeingUnsourced(GF60));
  EXPECT_EQ(10, pp04::classFamily(7).expectAgreeingUnsourced(P07));
  EXPECT_EQ(12, pp04::classFamily(8).expectAgreeingUnsourced(P08));
  EXPECT_EQ(10, pp04::classFamily(9).expectAgreeingUnsourced(P09));
  EXPECT_EQ(9, pp04::classFamily(10).expectAgreeingUnsourced(P10));
  EXPECT_EQ(8, pp04::classFamily(11).expectAgreeingUnsourced(P11));
  EXPECT_EQ(8, pp04::classFamily(12).expectAgreeingUnsourced(P12));
  EXPECT_EQ(7, pp04::classFamily(13).expectAgreeingUnsourced(P13));
  EXPECT_EQ(7, pp04::classFamily(14).expectAgreeingUnsourced(P14));
}

TEST(PolypropylenesP04_HandbookValues, SuppliedCurvesArePositive) {
  for (int part = 4; part <= 14; ++part)
    pp04::classFamily(part).expectNonNegative({RHO, MTE, CTE, UTS, YS, EL, FM, FS, SS, CM, IC, CS});
}

// The density, strengths and flexural moduli fall with temperature
// staying positive, dL/L and the elongation rise with it and the stress
// with strain: 1 density, 3 dL/L, 4 strengths, 4 elongations, 7 flexural
// moduli, 7 flexural strengths and 16 stress-strain curves.  The 0414
// P10/10's 100 C curve is the sheet's own: it peaks at 67 MPa near 2.5 %
// strain and ends at 64 MPa at 2.81 %, so it is left out.
TEST(PolypropylenesP04_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 4 + 4 + 7 + 7 + 16, PolymerGradesTest::expectCurveTrends(pp04::classFamily(4),
                                                                             {{RHO, true, true},
                                                                              {DLL, false, false},
                                                                              {UTS, true, true},
                                                                              {EL, false, true},
                                                                              {FM, true, true},
                                                                              {FS, true, true},
                                                                              {SS, false, false}},
                                                                             {{13421, SS, 0, 4}}));
}

// The PP-GF50 grades the same way: 3 densities, 9 dL/L, 4 strengths, 3
// elongations, 5 flexural moduli, 5 flexural strengths and 11 stress-strain
// curves.  The 0453's elongation through its values at -40, 23 and 80 C
// (2.10, 1.85 and 2.39 %) is least near 9 C, as the sheet gives it.
TEST(PolypropylenesP04_HandbookValues, GF50CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 4 + 3 + 5 + 5 + 11, PolymerGradesTest::expectCurveTrends(pp04::classFamily(5),
                                                                             {{RHO, true, true},
                                                                              {DLL, false, false},
                                                                              {UTS, true, true},
                                                                              {EL, false, true},
                                                                              {FM, true, true},
                                                                              {FS, true, true},
                                                                              {SS, false, false}},
                                                                             {{13432, EL, 0, 0}}));
  EXPECT_LT(pp04::classRun(5, 7).value(13432, EL, 0, 0, 282), pp04::classRun(5, 7).value(13432, EL, 0, 0, 233));
}

// The PP-GF60 grades: 1 density, 3 dL/L, 4 flexural moduli, 4 flexural
// strengths and 5 stress-strain curves.
TEST(PolypropylenesP04_HandbookValues, GF60CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 4 + 4 + 5,
            PolymerGradesTest::expectCurveTrends(
                pp04::classFamily(6),
                {{RHO, true, true}, {DLL, false, false}, {FM, true, true}, {FS, true, true}, {SS, false, false}}));
}

// P07: 2 densities, 6 dL/L, 2 lines of the Polifor 6000 (its yield
// strength falling, its elongation at yield rising) and 2 stress-strain
// curves; the 6000's curves at 23 and 85 C pass a highest stress and end
// lower at yield, as the sheet draws them, and are left out.
TEST(PolypropylenesP04_HandbookValues, P07CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 2 + 2,
            PolymerGradesTest::expectCurveTrends(
                pp04::classFamily(7),
                {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {EL, false, true}, {SS, false, false}},
                {{13097, SS, 0, 1}, {13097, SS, 0, 2}}));
}

// P08: 3 densities, 5 dL/L, 2 yield strengths, 4 elongations, 12
// stress-strain curves, 2 creep moduli and 4 creep strengths falling with
// time and 7 isochronous curves rising with strain.
TEST(PolypropylenesP04_HandbookValues, P08CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 5 + 2 + 4 + 12 + 2 + 4 + 7,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(8), {{RHO, true, true},
                                                                        {DLL, false, false},
                                                                        {YS, true, true},
                                                                        {EL, false, true},
                                                                        {SS, false, false},
                                                                        {CM, true, true},
                                                                        {CS, true, true},
                                                                        {IC, false, false}}));
}

// P09: 7 densities falling and 13 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P09CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 13,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(9), {{RHO, true, true}, {DLL, false, false}}));
}

// P10: 9 densities falling and 11 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P10CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 11,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(10), {{RHO, true, true}, {DLL, false, false}}));
}

// P11: 9 densities falling and 11 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P11CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 11,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(11), {{RHO, true, true}, {DLL, false, false}}));
}

// P12: 10 densities falling and 10 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P12CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(12), {{RHO, true, true}, {DLL, false, false}}));
}

// P13: 8 densities falling and 12 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P13CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 12,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(13), {{RHO, true, true}, {DLL, false, false}}));
}

// P14: 10 densities falling and 10 dL/L rising with temperature.
TEST(PolypropylenesP04_HandbookValues, P14CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(14), {{RHO, true, true}, {DLL, false, false}}));
}
