// The impact modified Hostaform grades of zDefineAcetalsP60 against
// well-established handbook values of impact modified POM copolymer: room
// temperature and the top of the expansion range, and every curve of the
// class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Impact modified POM copolymer (plastics handbooks): 1.3 to 2.3 GPa,
// 1.26 to 1.39 g/cm3, yield 33 to 58 MPa, 110 to 130e-6 1/K, volume
// resistivity about 1e11 ohm-m, permittivity 3.5 to 4; at 1 % strain at
// 23 C a stress of about 22 MPa in the stiffer grades (2.2 to 2.4 GPa),
// about 20 MPa at 2 GPa; the yield falling to about 0.58 of its 23 C value
// at 80 C and rising to about 1.6 times it at -40 C.
const Case CASES[] = {
    {13583, "Hostaform S 9244 XAP 2 LS", E, 0, -1, 293.15, 1.5, 0.08},
    {13583, "Hostaform S 9244 XAP 2 LS", YS, 0, 0, 293.15, 35, 0.1},
    {13583, "Hostaform S 9244 XAP 2 LS", RHO, 0, -1, 293.15, 1.27, 0.02},
    {13583, "Hostaform S 9244 XAP 2 LS", RHO, 0, -1, 328, 1.245, 0.02},
    {13583, "Hostaform S 9244 XAP 2 LS", RES, 0, 0, 293.15, 1e11, 0.01},
    {13583, "Hostaform S 9244 XAP 2 LS", DK, 0, 0, 1e6, 3.7, 0.05},
    {13584, "Hostaform S 9362", E, 0, -1, 293.15, 2.2, 0.08},
    {13584, "Hostaform S 9362", YS, 0, 0, 296.15, 55, 0.08},
    {13584, "Hostaform S 9362", SS, 0, 1, 0.01, 22, 0.1},
    {13584, "Hostaform S 9362", RHO, 0, -1, 293.15, 1.39, 0.01},
    {13585, "Hostaform S 9362 XAP 2", YS, 0, 0, 293.15, 55, 0.05},
    {13586, "Hostaform S 9363", E, 0, -1, 293.15, 2.0, 0.08},
    {13586, "Hostaform S 9363", YS, 0, 0, 296.15, 52, 0.08},
    {13586, "Hostaform S 9363", YS, 0, 0, 353.15, 30, 0.12},
    {13586, "Hostaform S 9363", SS, 0, 2, 0.01, 20, 0.2},
    {13586, "Hostaform S 9363", RHO, 0, -1, 293.15, 1.38, 0.01},
    {13587, "Hostaform S 9363 XAP 2", YS, 0, 0, 296.15, 52, 0.08},
    {13587, "Hostaform S 9363 XAP 2", YS, 0, 0, 233.15, 82, 0.1},
    {13587, "Hostaform S 9363 XAP 2", RHO, 0, -1, 328, 1.365, 0.01},
};

}  // namespace

TEST(AcetalsP60_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 5 densities, 13 dL/L and 3
// yield strengths.
TEST(AcetalsP60_HandbookValues, SuppliedCurvesArePositive) { AcetalsTest::hostaformFamily().expectNonNegative({SS}); }

TEST(AcetalsP60_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 13 + 3,
            AcetalsTest::expectClassCurveTrends(60, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
