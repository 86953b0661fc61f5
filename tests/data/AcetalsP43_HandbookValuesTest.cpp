// The UV-stabilised Hostaform grade of zDefineAcetalsP43 against
// well-established handbook values of POM copolymer: room temperature, 80 C
// and the melt, every curve the data sheet's own and of the class sampled
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP42_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c13031Grades;

constexpr int AV = P::APPARENT_VISCOSITY;

// UV-stabilised POM copolymer of melt index about 13 (plastics
// handbooks): 1.41 g/cm3, a tensile modulus of 2.8 to 3.1 GPa, a yield
// stress of about 65 MPa at 23 C and 40 at 80 C, 1.1e-4 1/K, a
// permittivity of 3.7 to 3.9 at 1 MHz, about 220 Pa s at 200 C and
// 1,000 1/s, a tensile creep modulus at 23 C under 10 MPa of some 1.4 GPa
// after 1,000 h.
const Case CASES[] = {
    {13513, "Hostaform C 13031 LS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13513, "Hostaform C 13031 LS", E, 0, -1, 293.15, 2.9, 0.06},
    {13513, "Hostaform C 13031 LS", YS, 0, 0, 296.15, 65, 0.1},
    {13513, "Hostaform C 13031 LS", YS, 0, 0, 353.15, 40, 0.15},
    {13513, "Hostaform C 13031 LS", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13513, "Hostaform C 13031 LS", DK, 0, 0, 1e6, 3.8, 0.06},
    {13513, "Hostaform C 13031 LS", AV, 1, 1, 1000, 220, 0.2},
    {13513, "Hostaform C 13031 LS", CM, 0, 1, 1000, 1.4, 0.15},
};

}  // namespace

TEST(AcetalsP43_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, c13031Grades().expectAgreeingUnsourced(CASES));
}

// Every curve of the class is quoted from the data sheet: none supplied.
TEST(AcetalsP43_HandbookValues, EveryCurveIsTheDataSheetsOwn) { EXPECT_EQ(0, AcetalsTest::suppliedCurvesOf(43)); }

// The class's curves: the density, yield strength, creep moduli, creep
// strengths and melt viscosities fall staying positive, dL/L, the
// elongation at yield, the isochronous stresses and the stress-strain
// curves (from zero) and the dissipation factor rise: 1 density, 1 dL/L, 1
// yield strength, 6 creep-modulus, 6 creep-strength, 3 viscosity, 1
// elongation, 5 isochronous, 1 dissipation and 8 stress-strain curves.
TEST(AcetalsP43_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 6 + 6 + 3 + 1 + 5 + 1 + 8,
            AcetalsTest::expectClassCurveTrends(43, AcetalsTest::c13031Trends(true)));
}
