// The grades of zDefinePBTsP55 against well-established handbook values of
// glass-reinforced PBT, PBT + PET and PBT-ASA at room temperature and, along
// the curves, at 100 C, and every curve of the class sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// PBT with 50 % glass: about 1.73 g/cm3, modulus about 16 GPa, strength
// about 160 MPa, elongation at break about 1.8 %, flexural modulus about 15
// GPa, conductivity about 0.0035 W/cm-K.  PBT + PET with 20, 30 and 50 %
// glass: about 1.47, 1.55 and 1.73 g/cm3, modulus about 7.5, 10.5 and 17
// GPa, strength about 120, 145 and 170 MPa; flame-retardant with 25 %:
// about 1.55 g/cm3, modulus about 9.5 GPa, strength about 110 MPa.  PBT-ASA
// with 10 and 20 % glass: about 1.31 and 1.39 g/cm3, modulus about 4.5 and
// 7 GPa, strength about 80 and 110 MPa at room temperature and some 35 and
// 55 MPa at 100 C.  Permittivity about 3.5-4.5 at 1 MHz.
const Case CASES[] = {
    {9835, "Ultradur B 4300 G10", RHO, 0, -1, 293.15, 1.73, 0.02},
    {9835, "Ultradur B 4300 G10", E, 0, -1, 293.15, 16, 0.15},
    {9835, "Ultradur B 4300 G10", UTS, 0, 0, 293.15, 160, 0.15},
    {9835, "Ultradur B 4300 G10", EL, 0, 0, 293.15, 1.8, 0.3},
    {9835, "Ultradur B 4300 G10", FM, 0, -1, 293.15, 15, 0.15},
    {9835, "Ultradur B 4300 G10", K, 0, -1, 293.15, 0.0035, 0.15},
    {9835, "Ultradur B 4300 G10", DK, 0, 0, 1e6, 4.0, 0.15},
    {9836, "Ultradur B 4040 G4", RHO, 0, -1, 293.15, 1.47, 0.02},
    {9836, "Ultradur B 4040 G4", E, 0, -1, 293.15, 7.5, 0.15},
    {9836, "Ultradur B 4040 G4", UTS, 0, 0, 293.15, 120, 0.15},
    {9837, "Ultradur B 4040 G6", RHO, 0, -1, 293.15, 1.55, 0.02},
    {9837, "Ultradur B 4040 G6", E, 0, -1, 293.15, 10.5, 0.15},
    {9837, "Ultradur B 4040 G6", UTS, 0, 0, 293.15, 145, 0.15},
    {9838, "Ultradur B 4040 G10", RHO, 0, -1, 293.15, 1.73, 0.02},
    {9838, "Ultradur B 4040 G10", E, 0, -1, 293.15, 17, 0.15},
    {9838, "Ultradur B 4040 G10", UTS, 0, 0, 293.15, 170, 0.15},
    {11802, "Ultradur B 4441 G5", RHO, 0, -1, 293.15, 1.55, 0.04},
    {11802, "Ultradur B 4441 G5", E, 0, -1, 293.15, 9.5, 0.15},
    {11802, "Ultradur B 4441 G5", UTS, 0, 0, 293.15, 110, 0.15},
    {11803, "Ultradur B 4450 G5", RHO, 0, -1, 293.15, 1.55, 0.04},
    {11803, "Ultradur B 4450 G5", E, 0, -1, 293.15, 9.5, 0.15},
    {11804, "Ultradur B 4450 G5 HR", RHO, 0, -1, 293.15, 1.55, 0.04},
    {11804, "Ultradur B 4450 G5 HR", UTS, 0, 0, 293.15, 110, 0.15},
    {3197, "Ultradur S 4090 G2", RHO, 0, -1, 293.15, 1.31, 0.02},
    {3197, "Ultradur S 4090 G2", E, 0, -1, 293.15, 4.5, 0.15},
    {3197, "Ultradur S 4090 G2", UTS, 0, 0, 296.15, 80, 0.15},
    {3197, "Ultradur S 4090 G2", UTS, 0, 0, 373.15, 35, 0.25},
    {3198, "Ultradur S 4090 G4", RHO, 0, -1, 293.15, 1.39, 0.02},
    {3198, "Ultradur S 4090 G4", E, 0, -1, 293.15, 7, 0.15},
    {3198, "Ultradur S 4090 G4", UTS, 0, 0, 296.15, 110, 0.15},
    {3198, "Ultradur S 4090 G4", UTS, 0, 0, 373.15, 55, 0.25},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(55); }

}  // namespace

TEST(PBTsP55_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(31, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 2 strength
// curves, 9 permittivity and 9 dissipation lines.
TEST(PBTsP55_HandbookValues, CurvesRunTheRightWay) { EXPECT_EQ(2 + 9 + 9, PBTsTest::P48Line::expectLineTrends(55)); }
