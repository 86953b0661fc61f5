// The Iupital grades of zDefineAcetalsP67 against well-established
// handbook values of unfilled and carbon fiber filled POM copolymer: room
// temperature and the top of the expansion range, and every curve of the
// class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 to 3.1 GPa, yield 62
// to 70 MPa, flexural modulus 2.6 to 2.9 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 3.9 at 1 MHz, volume resistivity about 1e12 ohm-m.
const Case CASES[] = {
    {12054, "Iupital A10-03", E, 0, -1, 293.15, 2.9, 0.05},
    {12054, "Iupital A10-03", YS, 0, -1, 293.15, 65, 0.06},
    {12054, "Iupital A10-03", RHO, 0, -1, 293.15, 1.41, 0.005},
    {12054, "Iupital A10-03", RHO, 0, -1, 363, 1.377, 0.01},
    {12054, "Iupital A10-03", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {12055, "Iupital A25-03", E, 0, -1, 293.15, 2.9, 0.06},
    {12055, "Iupital A25-03", DK, 0, 0, 1e6, 3.8, 0.05},
    {12055, "Iupital A25-03", RES, 0, -1, 293.15, 1e12, 0.01},
    {12061, "Iupital ET-25", RHO, 0, -1, 293.15, 1.41, 0.02},
};

}  // namespace

TEST(AcetalsP67_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 5 densities and 15 dL/L.
TEST(AcetalsP67_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15, AcetalsTest::expectClassCurveTrends(67, {{RHO, true, true}, {DLL, false, false}}));
}
