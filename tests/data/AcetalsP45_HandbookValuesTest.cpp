// The UV-stabilised Hostaform grade of zDefineAcetalsP45 against
// well-established handbook values of POM copolymer: room temperature and
// 80 C, every curve the data sheet's own and of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP42_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c13031Grades;

// POM copolymer (plastics handbooks): 1.41 g/cm3, a tensile modulus of 2.8
// to 3.1 GPa and a flexural one of 2.6 to 2.9, a yield stress of about
// 65 MPa at 23 C, 38 at 80 C and 90 at -40 C, 1.1e-4 1/K; the grade keeps
// its data sheet's 0.9e-4 1/K in every direction.
const Case CASES[] = {
    {13515, "Hostaform C 13031 XF", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13515, "Hostaform C 13031 XF", E, 0, -1, 293.15, 2.9, 0.06},
    {13515, "Hostaform C 13031 XF", FM, 0, -1, 293.15, 2.8, 0.06},
    {13515, "Hostaform C 13031 XF", YS, 0, 0, 296.15, 65, 0.1},
    {13515, "Hostaform C 13031 XF", YS, 0, 0, 353.15, 38, 0.15},
    {13515, "Hostaform C 13031 XF", YS, 0, 0, 233.15, 90, 0.1},
    {13515, "Hostaform C 13031 XF", CTE, 0, 0, 300, 1.1e-4, 0.1, Q},
};

}  // namespace

TEST(AcetalsP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, c13031Grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP45_HandbookValues, TheDataSheetsOwnValuesStayRecorded) { c13031Grades().expectSourcesOwnOf(CASES); }

// Every curve of the class is quoted from the data sheet: none supplied.
TEST(AcetalsP45_HandbookValues, EveryCurveIsTheDataSheetsOwn) { EXPECT_EQ(0, AcetalsTest::suppliedCurvesOf(45)); }

// The class's curves: the density, yield strength, creep moduli and creep
// strengths fall staying positive, dL/L, the elongation at yield, the
// isochronous stresses and the stress-strain curves (from zero) rise: 1
// density, 3 dL/L, 1 yield strength, 6 creep-modulus, 10 creep-strength,
// 1 elongation, 14 isochronous and 7 stress-strain curves.
TEST(AcetalsP45_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 1 + 6 + 10 + 1 + 14 + 7, AcetalsTest::expectClassCurveTrends(45, AcetalsTest::c13031Trends(true)));
}
