// The glass-fibre Tecnoprene grades of zDefinePolypropylenesP25 and P26,
// P26's Tribocomp grade and UltiMaker filament against
// well-established handbook values of glass-fibre polypropylene: room
// temperature and 80 C (-40 C where given), the curves sampled for sign
// and for their trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP25_Support.h"

namespace {

using namespace pp04::Handbook;

// Chemically coupled short-glass PP (plastics handbooks and the makers'
// tables): at 30 to 35 % about 1.12 to 1.19 g/cm3, tensile modulus 6.5 to
// 8.5 GPa, tensile strength 90 to 105 MPa at 23 C, about 55 MPa at 80 C
// and 170 MPa at -40 C, flexural modulus 6 to 8.5 GPa, expansion about
// 2.5e-5 1/K along the flow and 1.2e-4 across it; at 50 % about 1.33
// g/cm3, flexural modulus about 11 GPa and tensile strength 110 to 125 MPa;
// at 20 % about 1.04 g/cm3 (the flame-retarded V0 grades 1.16 to 1.34,
// their additives' own), 65 to 75 MPa at 23 C and about 35 MPa at 80 C.
// The HF GF/30 V0's tensile modulus of 8.7 GPa lies above the 6.5 to 7.5
// GPa of unretarded 30 % glass PP: the sheet's own, its filler stiffening.
const Case CASES[] = {
    {13077, "Tecnoprene AK7HCT", RHO, 0, -1, 293, 1.18, 0.02},
    {13077, "Tecnoprene AK7HCT", E, 0, -1, 293.15, 8.0, 0.1},
    {13077, "Tecnoprene AK7HCT", UTS, 0, 0, 296.15, 100, 0.1},
    {13077, "Tecnoprene AK7HCT", UTS, 0, 0, 353.15, 55, 0.12},
    {13077, "Tecnoprene AK7HCT", UTS, 0, 0, 233.15, 170, 0.1},
    {13077, "Tecnoprene AK7HCT", MTE, 0, 0, 300, 2.5e-5, 0.2},
    {13077, "Tecnoprene AK7HCT", MTE, 0, 1, 300, 1.2e-4, 0.15},
    {13077, "Tecnoprene AK7HCT", RHO, 0, -1, 353, 1.16, 0.02},
    {13078, "Tecnoprene FK10", RHO, 0, -1, 293.15, 1.33, 0.02},
    {13078, "Tecnoprene FK10", FM, 0, -1, 293.15, 11.0, 0.1},
    {13078, "Tecnoprene FK10", UTS, 0, 0, 296.15, 115, 0.1},
    {13079, "Tecnoprene HF GF/20 V0", UTS, 0, 0, 296.15, 70, 0.08},
    {13079, "Tecnoprene HF GF/20 V0", UTS, 0, 0, 353.15, 35, 0.1},
    {13080, "Tecnoprene HF GF/30 V0", UTS, 0, 0, 296.15, 85, 0.1},
    {13080, "Tecnoprene HF GF/30 V0", UTS, 0, 0, 353.15, 45, 0.12},
    {13081, "Tecnoprene HK6", RHO, 0, -1, 293.15, 1.13, 0.02},
    {13081, "Tecnoprene HK6", UTS, 0, 0, 293.15, 90, 0.1},
    {13081, "Tecnoprene HK6", FM, 0, -1, 293.15, 6.5, 0.1},
    {13081, "Tecnoprene HK6", EL, 0, 0, 293.15, 3.0, 0.15},
};

// P26: 10 % glass PP about 0.97 to 0.99 g/cm3, 2.5 to 3 GPa and 45 to 50
// MPa; 30 % glass PP as above, about 125 MPa at -40 C; long-glass PP at 30
// % about 1.12 g/cm3, 6.5 to 7.5 GPa and 0.3 W/(m K); unfilled PP about
// 0.46 cal/(g K), 0.2 W/(m K) and 1.5e-4 1/K.  The printed filament's
// 0.813 g/cm3 at 293 K is the study's own, its printed bars' voids below the
// 0.90 of moulded PP.
const Case P26[] = {
    {13082, "Tecnoprene QK2", RHO, 0, -1, 293.15, 0.98, 0.02},
    {13082, "Tecnoprene QK2", E, 0, -1, 293.15, 2.8, 0.12},
    {13082, "Tecnoprene QK2", UTS, 0, 0, 293.15, 47, 0.1},
    {14689, "Tecnoprene V60K6", RHO, 0, -1, 293.15, 1.13, 0.02},
    {14689, "Tecnoprene V60K6", E, 0, -1, 293.15, 6.8, 0.1},
    {13083, "Tecnoprene VK6HIT1", UTS, 0, 0, 293.15, 95, 0.1},
    {13084, "Tecnoprene VK6HIT1 X2", UTS, 0, 0, 233.15, 125, 0.1},
    {12878, "Tribocomp PP-C LGF30 TS12", RHO, 0, -1, 293.15, 1.12, 0.02},
    {12878, "Tribocomp PP-C LGF30 TS12", E, 0, -1, 293.15, 7.0, 0.1},
    {12878, "Tribocomp PP-C LGF30 TS12", K, 0, -1, 293.15, 0.003, 0.2},
    {15592, "UltiMaker PP", CP, 0, 0, 293.15, 0.46, 0.05},
    {15592, "UltiMaker PP", K, 0, 3, 293.15, 0.002, 0.1},
    {15592, "UltiMaker PP", MTE, 0, 3, 300, 1.5e-4, 0.2},
};

}  // namespace

TEST(PolypropylenesP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, pp04::classFamily(25).expectAgreeingUnsourced(CASES));
  EXPECT_EQ(13, pp04::classFamily(26).expectAgreeingUnsourced(P26));
}

TEST(PolypropylenesP25_HandbookValues, CurvesArePositive) {
  for (int part : {25, 26})
    pp04::classFamily(part).expectNonNegative({RHO, MTE, CTE, UTS, YS, EL, FM, FS, SS, CM, IC, CS});
}

// The density, strengths and creep values fall and dL/L, the elongation
// and the stresses of the stress-strain and isochronous curves rise: 1
// density, 3 dL/L, 4 tensile and 1 yield strength, 4 elongations, 12
// stress-strain curves, 3 creep moduli, 9 isochronous curves and 5 creep
// strengths.  Four stress-strain curves pass a highest stress just before
// they end and fall by 0.1 to 0.2 % to the break, as the sheets draw them:
// the HF GF/10 V0's at 23 and 85 C, the HF GF/20 V0's at 80 C and the HF
// GF/30 V0's at 80 C; they are left out.
TEST(PolypropylenesP25_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 5 + 4 + 12 + 3 + 9 + 5,
            PolymerGradesTest::expectCurveTrends(
                pp04::classFamily(25),
                {{RHO, true, true},
                 {DLL, false, false},
                 {UTS, true, true},
                 {YS, true, true},
                 {EL, false, true},
                 {SS, false, false},
                 {CM, true, true},
                 {IC, false, false},
                 {CS, true, true}},
                {{14688, SS, 0, 1}, {14688, SS, 0, 2}, {13079, SS, 0, 2}, {13080, SS, 0, 1}}));
}

// P26: 1 density and 5 dL/L, 1 tensile strength, 2 elongations and 3
// stress-strain curves.  Four stress-strain curves pass a highest stress
// just before they end and fall by 0.1 to 0.2 % to the break, as the
// sheets draw them (the QK2's at 23 and 80 C, the VK6HIT1 X2's at 85 C and
// the VK6T1's at 23 C); they are left out.
TEST(PolypropylenesP25_HandbookValues, P26CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 5 + 1 + 2 + 3,
            PolymerGradesTest::expectCurveTrends(
                pp04::classFamily(26),
                {{RHO, true, true}, {DLL, false, false}, {UTS, true, true}, {EL, false, true}, {SS, false, false}},
                {{13082, SS, 0, 0}, {13082, SS, 0, 1}, {13084, SS, 0, 2}, {14690, SS, 0, 0}}));
}
