// Hostaform C 9021 G, GV1/10 and GV1/20 of zDefineAcetalsP29 against
// well-established handbook values of POM copolymer and of its glass
// fibre reinforced grades: room temperature and 80 C, the supplied curves
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;

// POM copolymer (plastics handbooks): 100 to 120e-6 1/K, permittivity 3.7
// to 4.0 at 1 MHz, lubricated grades a little softer (2.3 to 2.6 GPa); its
// medium-flow melt a few hundred Pa s at 1,000 1/s at 180 to 200 C.  With
// 10 % glass fibre: 1.48 g/cm3, 4.5 to 5 GPa, 85 to 95 MPa, about 55 MPa
// at 80 C; with 20 %: 1.55 g/cm3, 6.5 to 7.5 GPa, 110 to 125 MPa, about
// 80 MPa at 80 C; the expansion along the flow well below the unfilled
// resin's.
const Case CASES[] = {
    {13479, "Hostaform C 9021 G", E, 0, -1, 293.15, 2.45, 0.08},
    {13479, "Hostaform C 9021 G", MTE, 0, 0, 300, 1.15e-4, 0.1},
    {13479, "Hostaform C 9021 G", DK, 0, 0, 1e6, 3.8, 0.05},
    {13479, "Hostaform C 9021 G", V, 1, 0, 1000, 300, 0.35},
    {13480, "Hostaform C 9021 GV1/10", RHO, 0, -1, 293.15, 1.48, 0.02},
    {13480, "Hostaform C 9021 GV1/10", E, 0, -1, 293.15, 4.8, 0.08},
    {13480, "Hostaform C 9021 GV1/10", UTS, 0, 0, 293.15, 90, 0.08},
    {13480, "Hostaform C 9021 GV1/10", SS, 0, 6, 0.0406, 55, 0.1},
    {13480, "Hostaform C 9021 GV1/10", MTE, 0, 0, 300, 8e-5, 0.15},
    {13481, "Hostaform C 9021 GV1/20", RHO, 0, -1, 293.15, 1.55, 0.02},
    {13481, "Hostaform C 9021 GV1/20", E, 0, -1, 293.15, 7.0, 0.08},
    {13481, "Hostaform C 9021 GV1/20", UTS, 0, 0, 293.15, 118, 0.08},
    {13481, "Hostaform C 9021 GV1/20", SS, 0, 6, 0.0435, 80, 0.1},
    {13481, "Hostaform C 9021 GV1/20", DK, 0, 0, 1e6, 4.2, 0.05},
};

}  // namespace

TEST(AcetalsP29_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: G's viscosities at 200 and 220 C and stress-strain
// curves, the glass grades' stress-strain curves but GV1/10's at 80 C.
TEST(AcetalsP29_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({V, SS});
}

// The class's curves: the densities, G's yield strength and viscosities
// fall staying positive, dL/L rises with temperature: 3 densities, 7 dL/L
// (one of G's, three of each glass grade), 1 yield strength and 3
// viscosities.
TEST(AcetalsP29_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 7 + 1 + 3, AcetalsTest::expectClassCurveTrends(29, AcetalsTest::hostaformTrends()));
}
