// The Hostaform grades of zDefineAcetalsP51 against well-established
// handbook values of POM copolymer: room temperature and 80 C, and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa, yield
// 60 to 66 MPa and about 35 to 40 MPa at 80 C, elongation at yield 8 to
// 10 %, 100 to 120e-6 1/K.  Low-gloss impact-modified and lubricated
// grades softer and lighter: about 2 to 2.4 GPa, 41 to 46 MPa, 1.33 to
// 1.39 g/cm3, 130e-6 1/K.
const Case CASES[] = {
    {13536, "Hostaform LM90", E, 0, -1, 293.15, 2.8, 0.05},
    {13536, "Hostaform LM90", YS, 0, 0, 293.15, 64, 0.05},
    {13536, "Hostaform LM90", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13536, "Hostaform LM90", MTE, 0, 2, 310, 1.1e-4, 0.1},
    {13537, "Hostaform LM140LGZ", RHO, 0, -1, 293.15, 1.34, 0.02},
    {13537, "Hostaform LM140LGZ", MTE, 0, 0, 300, 1.3e-4, 0.1},
    {13538, "Hostaform LM270Z XAP 2", YS, 0, 0, 293.15, 63, 0.05},
    {13539, "Hostaform LU-02 XAP", YS, 0, 0, 296.15, 60, 0.08},
    {13539, "Hostaform LU-02 XAP", YS, 0, 0, 353.15, 38, 0.15},
    {13539, "Hostaform LU-02 XAP", RHO, 0, -1, 293.15, 1.39, 0.02},
    {13540, "Hostaform LW15EWX", E, 0, -1, 293.15, 2.7, 0.05},
    {13541, "Hostaform LW90BSX", YS, 0, 0, 296.15, 46, 0.1},
    {13541, "Hostaform LW90BSX", YS, 0, 0, 353.15, 30, 0.2},
    {13542, "Hostaform LW90EWX", YS, 0, 0, 293.15, 62, 0.05},
};

}  // namespace

TEST(AcetalsP51_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 3 densities, 9 dL/L and 2
// yield strengths (the stress-strain curves yield; the class test checks
// them).
TEST(AcetalsP51_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 2,
            AcetalsTest::expectClassCurveTrends(51, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
