// The unfilled Hostaform grades of zDefineAcetalsP42 against
// well-established handbook values of POM copolymer: room temperature, 55
// and 80 C and the melt, every curve the data sheet's own and of the
// class sampled for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP42_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c13031Grades;

constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer of melt index about 13 (plastics handbooks): 1.41 g/cm3,
// a tensile modulus of 2.8 to 3.1 GPa, a yield stress of about 65 MPa at
// 23 C and 40 at 80 C, 1.1e-4 1/K, a permittivity of 3.7 to 3.9 at 1 MHz,
// 0.16 W/(m K) in the melt, about 220 Pa s at 200 C and 1,000 1/s, a
// tensile creep modulus under 10 MPa at 80 C of some 1.2 GPa after 1 h.
// C 13031 K, denser and of a higher permittivity, keeps its data sheet's
// 1.44 g/cm3 and 4.2.
const Case CASES[] = {
    {13511, "Hostaform C 13031", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13511, "Hostaform C 13031", RHO, 0, -1, 328, 1.394, 0.01},
    {13511, "Hostaform C 13031", E, 0, -1, 293.15, 2.9, 0.06},
    {13511, "Hostaform C 13031", YS, 0, 0, 296.15, 65, 0.1},
    {13511, "Hostaform C 13031", YS, 0, 0, 353.15, 40, 0.15},
    {13511, "Hostaform C 13031", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13511, "Hostaform C 13031", DK, 0, 0, 1e6, 3.8, 0.06},
    {13511, "Hostaform C 13031", K, 1, -1, 448, 1.6e-3, 0.1},
    {13511, "Hostaform C 13031", AV, 1, 1, 1000, 220, 0.2},
    {13511, "Hostaform C 13031", CM, 0, 1, 1, 1.2, 0.15},
    {13512, "Hostaform C 13031 K", E, 0, -1, 293.15, 2.9, 0.08},
    {13512, "Hostaform C 13031 K", YS, 0, 0, 293.15, 65, 0.05},
    {13512, "Hostaform C 13031 K", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13512, "Hostaform C 13031 K", RHO, 0, -1, 293.15, 1.41, 0.01, Q},
    {13512, "Hostaform C 13031 K", DK, 0, 0, 1e6, 3.8, 0.06, Q},
};

}  // namespace

TEST(AcetalsP42_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, c13031Grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP42_HandbookValues, TheDataSheetsOwnValuesStayRecorded) { c13031Grades().expectSourcesOwnOf(CASES); }

// Every curve of the class is quoted from the data sheet: none supplied.
TEST(AcetalsP42_HandbookValues, EveryCurveIsTheDataSheetsOwn) { EXPECT_EQ(0, AcetalsTest::suppliedCurvesOf(42)); }

// The class's curves: the densities, yield strength, creep moduli, creep
// strengths and melt viscosities fall staying positive, dL/L, the
// elongations, the isochronous stresses (from zero) and the dissipation
// factors rise, the melt conductivity constant: 2 densities, 2 dL/L, 1
// yield strength, 3 creep-modulus, 4 creep-strength, 3 viscosity, 2
// elongation, 9 isochronous, 2 dissipation and 1 conductivity curve (the
// stress-strain curves to fracture fall after their yield; their test
// checks them).
TEST(AcetalsP42_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 2 + 1 + 3 + 4 + 3 + 2 + 9 + 2 + 1,
            AcetalsTest::expectClassCurveTrends(42, AcetalsTest::c13031Trends(false)));
}
