// The Iupital F20 grades of zDefineAcetalsP69 against well-established
// handbook values of unfilled POM copolymer: room temperature and 80 to
// 90 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3 (about 1.38 at 90 C),
// 2.6 to 3.0 GPa, yield 60 to 70 MPa falling to about 35 MPa at 80 C,
// flexural modulus 2.5 to 2.7 GPa (about 1.3 GPa at 80 C), flexural
// strength 85 to 95 MPa, 100 to 120e-6 1/K, permittivity 3.7 to 3.9 at
// 1 MHz, volume resistivity about 1e12 ohm-m.
const Case CASES[] = {
    {12665, "Iupital F20-05", E, 0, -1, 293.15, 2.8, 0.06},
    {12665, "Iupital F20-05", YS, 0, -1, 296, 64, 0.08},
    {12665, "Iupital F20-05", YS, 0, -1, 353, 35, 0.15},
    {12665, "Iupital F20-05", FM, 0, -1, 296, 2.6, 0.1},
    {12665, "Iupital F20-05", FM, 0, -1, 353, 1.3, 0.25},
    {12665, "Iupital F20-05", FS, 0, -1, 296, 90, 0.12},
    {12665, "Iupital F20-05", RHO, 0, -1, 293.15, 1.41, 0.005},
    {12665, "Iupital F20-05", RHO, 0, -1, 363, 1.378, 0.01},
    {12665, "Iupital F20-05", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {12665, "Iupital F20-05", DK, 0, 0, 1e6, 3.8, 0.05},
    {12048, "Iupital F20-54", YS, 0, -1, 296, 62, 0.08},
    {12048, "Iupital F20-54", FS, 0, -1, 296, 88, 0.12},
    {12049, "Iupital F20-61", RES, 0, -1, 293.15, 1e11, 0.01},
    {18830, "Iupital F20-55R2", YS, 0, -1, 293.15, 62, 0.08},
    {18830, "Iupital F20-55R2", FM, 0, -1, 293.15, 2.6, 0.1},
    {12053, "Iupital F20-73R1", FS, 0, -1, 293.15, 90, 0.05},
    {12053, "Iupital F20-73R1", RES, 0, -1, 293.15, 1e12, 0.01},
    {12063, "Iupital F20-73R2", YS, 0, -1, 293.15, 63, 0.08},
    {12063, "Iupital F20-73R2", RHO, 0, -1, 363, 1.378, 0.01},
    {12063, "Iupital F20-73R2", DK, 0, 0, 1e6, 3.8, 0.05},
};

}  // namespace

TEST(AcetalsP69_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities, yield strengths, flexural moduli and
// strengths fall staying positive and dL/L rises with temperature: 5
// densities, 15 dL/L, 3 yield strengths, 3 flexural moduli and 3 flexural
// strengths.
TEST(AcetalsP69_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15 + 3 + 3 + 3,
            AcetalsTest::expectClassCurveTrends(
                69, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {FM, true, true}, {FS, true, true}}));
}
