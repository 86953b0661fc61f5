// The unfilled Iupital grades of zDefineAcetalsP70 against well-established
// handbook values of POM copolymer: room temperature and 80 C, and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.8 to
// 3.0 GPa, yield 60 to 66 MPa and about 35 to 40 MPa at 80 C, flexural
// modulus 2.5 to 2.7 GPa and about 1.3 GPa at 80 C, 100 to 120e-6 1/K,
// dielectric constant 3.7 to 3.9 at 1 MHz, fatigue strength at 1e7 cycles
// about 25 to 30 MPa.
const Case CASES[] = {
    {12052, "Iupital F20-EW", E, 0, -1, 293.15, 2.9, 0.05},
    {12052, "Iupital F20-EW", YS, 0, -1, 293.15, 63, 0.05},
    {12052, "Iupital F20-EW", RHO, 0, -1, 293.15, 1.41, 0.01},
    {12052, "Iupital F20-EW", MTE, 0, 2, 330, 1.1e-4, 0.1},
    {10067, "Iupital F25-03", FM, 0, -1, 293.15, 2.6, 0.05},
    {10067, "Iupital F25-03", DK, 0, 0, 1e6, 3.8, 0.05},
    {3330, "Iupital F30-03", YS, 0, -1, 296.15, 62, 0.05},
    {3330, "Iupital F30-03", YS, 0, -1, 353.15, 38, 0.1},
    {3330, "Iupital F30-03", FM, 0, -1, 353.15, 1.3, 0.15},
    {3330, "Iupital F30-03", P::FATIGUE_S_N_CURVE, 0, 0, 1e7, 27, 0.15},
    {12666, "Iupital F30-05", RHO, 0, -1, 353.15, 1.385, 0.01},
    {18829, "Iupital F30-73R1", E, 0, -1, 293.15, 2.9, 0.05},
};

}  // namespace

TEST(AcetalsP70_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, yield and flexural values and fatigue
// stresses fall staying positive, dL/L rises: 4 densities, 12 dL/L, 2
// yield strengths, 2 flexural moduli, 2 flexural strengths and 1 fatigue
// curve.
TEST(AcetalsP70_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 2 + 2 + 2 + 1, AcetalsTest::expectClassCurveTrends(70, {{RHO, true, true},
                                                                             {DLL, false, false},
                                                                             {YS, true, true},
                                                                             {FM, true, true},
                                                                             {FS, true, true},
                                                                             {P::FATIGUE_S_N_CURVE, true, true}}));
}
