// The Hostaform grades of zDefineAcetalsP65 against well-established
// handbook values of unfilled and 10 to 15 % glass-fiber reinforced POM
// copolymer: room temperature, 80 and 90 C and creep, and every curve of
// the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.40 to 1.41 g/cm3, 2.6 to 2.8 GPa,
// yield 60 to 64 MPa and about 35 MPa at 80 C, 110 to 120e-6 1/K.  With
// 10 to 15 % short glass fibers: 1.46 to 1.50 g/cm3, 4.5 to 6 GPa, tensile
// strength 100 to 115 MPa, about 0.6 of it at 90 C, breaking at 3 to 5 %,
// 40 to 70e-6 1/K along the flow; creep modulus at 90 C and 15 MPa about
// 2.5 GPa after 1 h and 2 GPa after 100 h.
const Case CASES[] = {
    {13606, "Hostaform UV270Z XAP 2", E, 0, -1, 293.15, 2.7, 0.05},
    {13606, "Hostaform UV270Z XAP 2", YS, 0, 0, 296.15, 62, 0.05},
    {13606, "Hostaform UV270Z XAP 2", YS, 0, 0, 353.15, 35, 0.06},
    {13606, "Hostaform UV270Z XAP 2", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13608, "Hostaform XGC10 XAP", E, 0, -1, 293.15, 4.8, 0.08},
    {13608, "Hostaform XGC10 XAP", UTS, 0, 0, 296.15, 100, 0.08},
    {13608, "Hostaform XGC10 XAP", UTS, 0, 0, 363.15, 62, 0.1},
    {13608, "Hostaform XGC10 XAP", RHO, 0, -1, 293.15, 1.48, 0.01},
    {13608, "Hostaform XGC10 XAP", CTE, 0, 0, 300, 6e-5, 0.15},
    {13608, "Hostaform XGC10 XAP", CM, 0, 0, 1, 2.5, 0.08},
    {13608, "Hostaform XGC10 XAP", CM, 0, 0, 100, 2.0, 0.1},
    {13607, "Hostaform XGC10 EF XAP 2", RHO, 0, -1, 293.15, 1.48, 0.01},
    {13607, "Hostaform XGC10 EF XAP 2", UTS, 0, 0, 296.15, 110, 0.1},
    {13609, "Hostaform XGC15-LW01 XAP", E, 0, -1, 293.15, 5.4, 0.1},
    {13609, "Hostaform XGC15-LW01 XAP", UTS, 0, 0, 296.15, 110, 0.08},
    {13609, "Hostaform XGC15-LW01 XAP", RHO, 0, -1, 293.15, 1.48, 0.02},
};

}  // namespace

TEST(AcetalsP65_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP65_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformFamily().expectNonNegative({SS, EL, UTS, CM, IC, CS});
}

// The class's curves: the densities, yield and tensile strengths, creep
// moduli and creep strengths fall staying positive and dL/L rises with
// temperature: 3 densities, 9 dL/L, 1 yield strength, 3 tensile
// strengths, 3 creep moduli and 3 creep strengths.
TEST(AcetalsP65_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 1 + 3 + 3 + 3, AcetalsTest::expectClassCurveTrends(65, {{RHO, true, true},
                                                                            {DLL, false, false},
                                                                            {YS, true, true},
                                                                            {UTS, true, true},
                                                                            {CM, true, true},
                                                                            {CS, true, true}}));
}
