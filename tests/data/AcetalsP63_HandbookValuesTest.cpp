// The Hostaform SlideX grades of zDefineAcetalsP63 against well-established
// handbook values of lubricated POM copolymer: room temperature, 90 C and
// long-term creep, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Lubricated POM copolymer (plastics handbooks): about 1.40 g/cm3, 2.5 to
// 2.8 GPa, yield about 55 to 60 MPa falling to about half of it at 90 C,
// 120 to 140e-6 1/K; creep modulus at 23 C and 10 MPa about 2.2 GPa
// after 1 h and 1.2 to 1.3 GPa after 1,000 h.
const Case CASES[] = {
    {13598, "Hostaform SlideX C0304 XAP 2", E, 0, -1, 293.15, 2.6, 0.08},
    {13598, "Hostaform SlideX C0304 XAP 2", YS, 0, 0, 293.15, 57, 0.05},
    {13598, "Hostaform SlideX C0304 XAP 2", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13598, "Hostaform SlideX C0304 XAP 2", CTE, 0, 2, 300, 1.3e-4, 0.1},
    {13598, "Hostaform SlideX C0304 XAP 2", CM, 0, 0, 1, 2.2, 0.08},
    {13598, "Hostaform SlideX C0304 XAP 2", CM, 0, 0, 1000, 1.25, 0.08},
    {13599, "Hostaform SlideX C0313 XAP 2", YS, 0, 0, 296.15, 58, 0.05},
    {13599, "Hostaform SlideX C0313 XAP 2", YS, 0, 0, 363.15, 30, 0.1},
    {13599, "Hostaform SlideX C0313 XAP 2", RHO, 0, -1, 328, 1.385, 0.01},
    {13599, "Hostaform SlideX C0313 XAP 2", CM, 0, 0, 1, 2.2, 0.08},
    {13599, "Hostaform SlideX C0313 XAP 2", CM, 0, 0, 1000, 1.25, 0.08},
    {13599, "Hostaform SlideX C0313 XAP 2", SS, 0, 1, 0.01, 25, 0.1},
};

}  // namespace

TEST(AcetalsP63_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP63_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformFamily().expectNonNegative({SS, CM, IC, CS});
}

// The class's curves: the densities, yield strength, creep moduli and
// creep strengths fall staying positive and dL/L rises with temperature:
// 2 densities, 6 dL/L, 1 yield strength, 6 creep moduli and 8 creep
// strengths.
TEST(AcetalsP63_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 1 + 6 + 8,
            AcetalsTest::expectClassCurveTrends(
                63, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {CM, true, true}, {CS, true, true}}));
}
