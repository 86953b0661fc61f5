// The Celstran PP-GF30 grades of zDefinePolypropylenesP02 and the first
// PP-GF40 grades of P03 against well-established handbook values of
// long-glass-fibre polypropylene: room temperature and 80 C (-40 C where
// given), the supplied curves sampled for sign and every curve of the
// classes for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP02_Support.h"

namespace {

using namespace pp04::Handbook;

// PP with 30 % long glass fibre (plastics handbooks and the makers'
// tables): 1.12 g/cm3, tensile modulus about 7 GPa, tensile strength about
// 105 MPa, elongation 2 to 2.5 %, flexural modulus about 6.5 GPa at 23 C
// and 4.8 GPa at 80 C, flexural strength about 160 MPa; expansion about
// 2.5e-5 1/K along the flow and 1.3e-4 across it.  The 0455 P10/10's
// flexural modulus of 6.5 GPa at 80 C, the sheet's own, is that of a
// heat-stabilized grade: its line is flatter than the others'.
const Case GF30[] = {
    {13408, "Celstran PP-GF30-0455 P10/10", RHO, 0, -1, 293.15, 1.12, 0.02},
    {13408, "Celstran PP-GF30-0455 P10/10", E, 0, -1, 293.15, 7.0, 0.1},
    {13408, "Celstran PP-GF30-0455 P10/10", UTS, 0, 0, 293.15, 105, 0.1},
    {13408, "Celstran PP-GF30-0455 P10/10", EL, 0, 0, 293.15, 2.3, 0.15},
    {13408, "Celstran PP-GF30-0455 P10/10", FM, 0, -1, 296.15, 6.5, 0.1},
    {13409, "Celstran PP-GF30-0501 P10", FM, 0, -1, 353.15, 4.8, 0.1},
    {13411, "Celstran PP-GF30-0551 Black", FS, 0, -1, 296.15, 160, 0.1},
    {13412, "Celstran PP-GF30-0553 Black", MTE, 0, 1, 300, 1.3e-4, 0.15},
    {13412, "Celstran PP-GF30-0553 Black", RHO, 0, -1, 293, 1.12, 0.02},
    {13413, "Celstran PP-GF30-0553 XLE Black", SS, 0, 0, 0.0228, 100, 0.1},
    {13390, "Celstran PP-GF30-04CN02/10", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {13390, "Celstran PP-GF30-04CN02/10", RHO, 0, -1, 353, 1.10, 0.02},
    {13390, "Celstran PP-GF30-04CN02/10", FS, 0, -1, 296.15, 160, 0.12},
    {13391, "Celstran PP-GF30-05CN01/10", SS, 0, 0, 0.0238, 100, 0.1},
};

// PP with 40 % long glass fibre: 1.21 to 1.23 g/cm3, tensile modulus about
// 9 GPa, tensile strength about 120 MPa at 23 C, 75 MPa at 80 C and 180 MPa
// at -40 C, elongation about 2 %, flexural modulus about 8.5 GPa at 23 C
// and 6.5 GPa at 80 C, flexural strength about 190 MPa; expansion about
// 2e-5 1/K along the flow and 9e-5 across it.  The 02 AD3019's Poisson's
// ratio of 0.449, the sheet's own, is above the 0.35 to 0.40 of glass-
// filled PP, so its bulk modulus from E and v (29 GPa) is more than twice
// the handbook's; both are left as the sheet gives them.
const Case GF40[] = {
    {13414, "Celstran PP-GF40-02 AD3019 Black", RHO, 0, -1, 293.15, 1.22, 0.02},
    {13414, "Celstran PP-GF40-02 AD3019 Black", E, 0, -1, 293.15, 9.0, 0.08},
    {13414, "Celstran PP-GF40-02 AD3019 Black", SS, 0, 3, 0.0194, 120, 0.1},
    {13415, "Celstran PP-GF40-02 Black", FM, 0, -1, 296.15, 8.5, 0.1},
    {13415, "Celstran PP-GF40-02 Black", FM, 0, -1, 353.15, 6.5, 0.1},
    {13416, "Celstran PP-GF40-20 AD3004 Black", FS, 0, -1, 293.15, 190, 0.1},
    {13417, "Celstran PP-GF40-0405 P10/10", UTS, 0, 0, 296.15, 120, 0.1},
    {13417, "Celstran PP-GF40-0405 P10/10", UTS, 0, 0, 353.15, 75, 0.1},
    {13417, "Celstran PP-GF40-0405 P10/10", UTS, 0, 0, 233.15, 180, 0.12},
    {13417, "Celstran PP-GF40-0405 P10/10", EL, 0, 0, 296.15, 2.0, 0.1},
    {13418, "Celstran PP-GF40-0414 P7", UTS, 0, 0, 293.15, 120, 0.1},
    {13419, "Celstran PP-GF40-0414 P10", MTE, 0, 0, 300, 2.0e-5, 0.25},
    {13419, "Celstran PP-GF40-0414 P10", MTE, 0, 1, 300, 9.0e-5, 0.15},
    {13419, "Celstran PP-GF40-0414 P10", RHO, 0, -1, 353, 1.20, 0.02},
};

}  // namespace

TEST(PolypropylenesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, pp04::classFamily(2).expectAgreeingUnsourced(GF30));
  EXPECT_EQ(14, pp04::classFamily(3).expectAgreeingUnsourced(GF40));
}

TEST(PolypropylenesP02_HandbookValues, SuppliedCurvesArePositive) {
  for (int part : {2, 3}) pp04::classFamily(part).expectNonNegative({RHO, MTE, CTE, UTS, EL, FM, FS, SS});
}

// The densities and flexural values fall with temperature
// staying positive, dL/L rises with it and the stress with strain: 2
// densities, 6 dL/L, 8 flexural moduli, 8 flexural strengths and 7
// stress-strain curves.
TEST(PolypropylenesP02_HandbookValues, GF30CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 8 + 8 + 7,
            PolymerGradesTest::expectCurveTrends(
                pp04::classFamily(2),
                {{RHO, true, true}, {DLL, false, false}, {FM, true, true}, {FS, true, true}, {SS, false, false}}));
}

// The PP-GF40 grades the same way, with the 0405's smoothed strength
// falling and its elongation rising: 1 density, 3 dL/L, 1 strength, 1
// elongation, 4 flexural moduli, 4 flexural strengths and 23 stress-strain
// curves.
TEST(PolypropylenesP02_HandbookValues, GF40CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 1 + 1 + 4 + 4 + 23,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(3), {{RHO, true, true},
                                                                        {DLL, false, false},
                                                                        {UTS, true, true},
                                                                        {EL, false, true},
                                                                        {FM, true, true},
                                                                        {FS, true, true},
                                                                        {SS, false, false}}));
}
