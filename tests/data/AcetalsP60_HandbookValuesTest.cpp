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
// 1.26 to 1.34 g/cm3, yield 33 to 55 MPa, 110 to 130e-6 1/K, volume
// resistivity about 1e11 ohm-m, permittivity 3.5 to 4.
const Case CASES[] = {
    {13583, "Hostaform S 9244 XAP 2 LS", E, 0, -1, 293.15, 1.5, 0.08},
    {13583, "Hostaform S 9244 XAP 2 LS", YS, 0, 0, 293.15, 35, 0.1},
    {13583, "Hostaform S 9244 XAP 2 LS", RHO, 0, -1, 293.15, 1.27, 0.02},
    {13583, "Hostaform S 9244 XAP 2 LS", RHO, 0, -1, 328, 1.245, 0.02},
    {13583, "Hostaform S 9244 XAP 2 LS", RES, 0, 0, 293.15, 1e11, 0.01},
    {13583, "Hostaform S 9244 XAP 2 LS", DK, 0, 0, 1e6, 3.7, 0.05},
};

}  // namespace

TEST(AcetalsP60_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 1 density and 1 dL/L so far.
TEST(AcetalsP60_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1, AcetalsTest::expectClassCurveTrends(60, {{RHO, true, true}, {DLL, false, false}}));
}
