// The UV-stabilised Hostaform grade of zDefineAcetalsP44 against
// well-established handbook values of POM copolymer: room temperature,
// 80 C and the melt, every curve the data sheet's own and of the class
// sampled for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP42_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c13031Grades;

// POM copolymer of melt index about 13 (plastics handbooks): 1.41 g/cm3
// and 1.39 at 55 C, a yield stress of about 65 MPa at 23 C and 40 at
// 80 C, 0.16 W/(m K) in the melt, a creep modulus at 23 C under 20 MPa of
// some 1.3 GPa after 1,000 h.
const Case CASES[] = {
    {13514, "Hostaform C 13031 XAP", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13514, "Hostaform C 13031 XAP", RHO, 0, -1, 328, 1.394, 0.01},
    {13514, "Hostaform C 13031 XAP", YS, 0, 0, 296.15, 65, 0.1},
    {13514, "Hostaform C 13031 XAP", YS, 0, 0, 353.15, 40, 0.15},
    {13514, "Hostaform C 13031 XAP", K, 1, -1, 448, 1.6e-3, 0.1},
    {13514, "Hostaform C 13031 XAP", CM, 0, 3, 1000, 1.3, 0.15},
};

}  // namespace

TEST(AcetalsP44_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, c13031Grades().expectAgreeingUnsourced(CASES));
}

// Every curve of the class is quoted from the data sheet: none supplied.
TEST(AcetalsP44_HandbookValues, EveryCurveIsTheDataSheetsOwn) { EXPECT_EQ(0, AcetalsTest::suppliedCurvesOf(44)); }

// The class's curves as its twin's run, the melt conductivity constant
// and positive besides: 1 density, 1 dL/L, 1 yield strength, 6
// creep-modulus, 6 creep-strength, 3 viscosity, 1 elongation, 5
// isochronous, 1 dissipation, 1 conductivity and 8 stress-strain curves.
TEST(AcetalsP44_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 6 + 6 + 3 + 1 + 5 + 1 + 1 + 8,
            AcetalsTest::expectClassCurveTrends(44, AcetalsTest::c13031Trends(true)));
}
