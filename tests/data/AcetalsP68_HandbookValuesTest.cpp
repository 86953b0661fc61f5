// The Iupital grades of zDefineAcetalsP68 against well-established
// handbook values of unfilled POM copolymer: room temperature and 80 to
// 100 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa, yield
// 60 to 65 MPa falling to about 35 MPa at 80 C and 27 MPa at 100 C,
// flexural modulus 2.5 to 2.7 GPa, flexural strength 85 to 95 MPa,
// permittivity 3.7 to 3.9, fatigue strength at 1e7 cycles about 25 MPa.
const Case CASES[] = {
    {3331, "Iupital F10-01", E, 0, -1, 293.15, 2.8, 0.05},
    {3331, "Iupital F10-01", YS, 0, -1, 296, 62, 0.08},
    {3331, "Iupital F10-01", YS, 0, -1, 353, 35, 0.15},
    {3331, "Iupital F10-01", FM, 0, -1, 296, 2.6, 0.1},
    {3331, "Iupital F10-01", FS, 0, -1, 296, 90, 0.12},
    {3331, "Iupital F10-01", P::FATIGUE_S_N_CURVE, 0, 0, 1e7, 25, 0.25},
    {3331, "Iupital F10-01", RHO, 0, -1, 293.15, 1.41, 0.005},
    {12047, "Iupital F10-02", DK, 0, 0, 1e6, 3.8, 0.05},
    {3324, "Iupital F20-03", E, 0, -1, 293.15, 2.8, 0.06},
    {3324, "Iupital F20-03", UTS, 0, -1, 296.15, 62, 0.05},
    {3324, "Iupital F20-03", UTS, 0, -1, 353.15, 36, 0.12},
};

}  // namespace

TEST(AcetalsP68_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities, yield strengths, flexural moduli and
// strengths fall staying positive and dL/L rises with temperature: 4
// densities, 12 dL/L, 4 yield strengths, 4 flexural moduli and 4 flexural
// strengths.
TEST(AcetalsP68_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 4 + 4 + 4,
            AcetalsTest::expectClassCurveTrends(
                68, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {FM, true, true}, {FS, true, true}}));
}
