// The Delrin grades 500T to 570 of zDefineAcetalsP19 against well-established
// handbook values of toughened and lubricated POM homopolymer: room temperature and the melt, the
// supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Toughened POM homopolymer (plastics handbooks): about 1.39 g/cm3,
// tensile modulus about 2.3 GPa, expansion about 120e-6 1/K; its melt
// about 1.14 g/cm3 and 0.0014 W/(cm K); permittivity 3.7 to 3.9 at 1 MHz.
const Case CASES[] = {
    {11, "Delrin 500T", RHO, 0, -1, 293.15, 1.39, 0.01},
    {11, "Delrin 500T", E, 0, -1, 293.15, 2.3, 0.05},
    {11, "Delrin 500T", CTE, 0, -1, 300, 1.2e-4, 0.05},
    {11, "Delrin 500T", RHO, 1, -1, 455, 1.14, 0.03},
    {11, "Delrin 500T", K, 1, -1, 455, 0.0014, 0.08},
    {11, "Delrin 500T", DK, 0, 0, 1e6, 3.8, 0.05},
    // Lubricated homopolymer: 1.42 g/cm3, tensile modulus about 3.1 GPa,
    // conductivity 0.0030 to 0.0036 W/(cm K).
    {12, "Delrin 500TL", RHO, 0, -1, 293.15, 1.42, 0.01},
    {12, "Delrin 500TL", E, 0, -1, 296.15, 3.1, 0.05},
    {12, "Delrin 500TL", K, 0, -1, 293.15, 0.0033, 0.1},
    {12, "Delrin 500TL", FM, 0, 0, 296.15, 3.0, 0.05},
    {13, "Delrin 507", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13, "Delrin 507", UTS, 0, 0, 296.15, 69, 0.05},
    {13, "Delrin 507", FM, 0, 0, 296.15, 3.0, 0.05},
    // Glass-filled homopolymer: tensile modulus 6 to 10 GPa, 1.55 to 1.6
    // g/cm3 (less for 10 % glass).
    {18753, "Delrin 510GR", E, 0, -1, 296.15, 6.0, 0.05},
    {18753, "Delrin 510GR", RHO, 0, -1, 293.15, 1.5, 0.02},
    {18754, "Delrin 511P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {18754, "Delrin 511P", E, 0, -1, 296.15, 3.1, 0.06},
    // PTFE-filled homopolymer: slightly denser, about 1.54 g/cm3, and
    // softer, tensile modulus about 2.6 GPa at 23 C and 1.2 GPa at 80 C;
    // flexural modulus about 2.9 GPa.
    {18757, "Delrin 520MP", RHO, 0, -1, 293.15, 1.54, 0.01},
    {18757, "Delrin 520MP", E, 0, -1, 296.15, 2.6, 0.06},
    {18757, "Delrin 520MP", E, 0, -1, 353.15, 1.2, 0.1},
    {18757, "Delrin 520MP", FM, 2, -1, 293.15, 2.9, 0.05},
    // 25 % glass-filled homopolymer: about 1.59 g/cm3, permittivity about
    // 3.8 at 1 MHz (its tensile modulus, about 9 GPa at 23 C and 6 GPa at
    // 100 C, ten times the data sheet's that 525GR keeps, in its class
    // test).
    {18758, "Delrin 525GR", RHO, 0, -1, 293.15, 1.59, 0.01},
    {18758, "Delrin 525GR", DK, 0, 0, 1e6, 3.8, 0.05},
    // Unfilled homopolymer sheet: tensile modulus about 2.9 GPa at 20 C and
    // 1.3 GPa at 100 C; the fast-cycling grade as Delrin 500.
    {2724, "Delrin 550", E, 0, -1, 293.15, 2.9, 0.05},
    {2724, "Delrin 550", E, 0, -1, 373.15, 1.3, 0.1},
    {14, "Delrin 550SA", RHO, 0, -1, 293.15, 1.42, 0.01},
    {14, "Delrin 550SA", UTS, 0, 0, 296.15, 69, 0.05},
    {14, "Delrin 550SA", K, 0, -1, 293.15, 0.0036, 0.12},
    // 20 % glass-filled lubricated homopolymer: about 1.56 g/cm3, flexural
    // modulus about 6 GPa, tensile strength about 59 MPa at 23 C and
    // 30 MPa at 100 C; its melt about 1.3 g/cm3.
    {15, "Delrin 570", RHO, 0, -1, 293.15, 1.56, 0.01},
    {15, "Delrin 570", FM, 0, 0, 296.15, 6.0, 0.05},
    {15, "Delrin 570", UTS, 0, 0, 296.15, 59, 0.05},
    {15, "Delrin 570", UTS, 0, 0, 373.15, 30, 0.15},
    {15, "Delrin 570", RHO, 1, -1, 450, 1.3, 0.03},
};

}  // namespace

TEST(AcetalsP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(33, grades().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the moduli and the stress-strain curves.
TEST(AcetalsP19_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({E, FM, SS}); }

// The class's curves: 11 densities, 17 dL/L, 7 tensile and 5 flexural
// moduli, 2 yield and 5 tensile strengths, 4 elongations, 3 melt
// viscosities, 4 specific volumes, 1 S-N curve and 3 permittivities (the
// stress-strain curves yield; the class test checks them).
TEST(AcetalsP19_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(11 + 17 + 7 + 5 + 2 + 5 + 4 + 3 + 4 + 1 + 3,
            AcetalsTest::expectClassCurveTrends(19, AcetalsTest::Delrin::gradeTrends()));
}
