// The grades of zDefinePBTsP56 against well-established handbook values of
// glass-reinforced PBT-ASA, PBT + PET and PBT at room temperature and, along
// the curves, at 100 C, and every curve of the class sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// PBT-ASA with 20 and 30 % glass: about 1.39 and 1.48 g/cm3, modulus about
// 7 and 9.5 GPa, strength about 110 and 135 MPa (some 75 MPa at 100 C with
// 30 %), flexural strength about 150 and 185 MPa, conductivity about 0.0028
// W/cm-K.  PBT with 10, 15, 20 and 30 % glass: about 1.37, 1.41, 1.45 and
// 1.53 g/cm3, modulus about 4.5, 5.8, 7.2 and 10 GPa, strength about 85,
// 100, 115 and 140 MPa.  PBT + PET with 30 %: about 1.56 g/cm3, modulus
// about 10.5 GPa.  Permittivity about 3.5-4.0 at 1 MHz.
const Case CASES[] = {
    {3199, "Ultradur S 4090 G6", RHO, 0, -1, 293.15, 1.48, 0.02},
    {3199, "Ultradur S 4090 G6", E, 0, -1, 293.15, 9.5, 0.15},
    {3199, "Ultradur S 4090 G6", UTS, 0, 0, 296.15, 135, 0.15},
    {3199, "Ultradur S 4090 G6", UTS, 0, 0, 373.15, 75, 0.25},
    {3199, "Ultradur S 4090 G6", FS, 0, -1, 293.15, 185, 0.1},
    {3199, "Ultradur S 4090 G6", K, 0, -1, 293.15, 0.0028, 0.15},
    {3199, "Ultradur S 4090 G6", DK, 0, 0, 1e6, 3.7, 0.1},
    {9839, "Ultradur S 4090 GX", RHO, 0, -1, 293.15, 1.36, 0.03},
    {9839, "Ultradur S 4090 GX", E, 0, -1, 293.15, 6, 0.15},
    {9839, "Ultradur S 4090 GX", UTS, 0, 0, 293.15, 100, 0.15},
    {9840, "Ultradur S 4090 G6X", RHO, 0, -1, 293.15, 1.48, 0.02},
    {9840, "Ultradur S 4090 G6X", E, 0, -1, 293.15, 9.5, 0.15},
    {9840, "Ultradur S 4090 G6X", UTS, 0, 0, 293.15, 135, 0.15},
    {9845, "Ultradur B 4040 G6 High Speed", RHO, 0, -1, 293.15, 1.56, 0.02},
    {9845, "Ultradur B 4040 G6 High Speed", E, 0, -1, 293.15, 10.5, 0.15},
    {9845, "Ultradur B 4040 G6 High Speed", UTS, 0, 0, 293.15, 145, 0.15},
    {9841, "Ultradur B 4300 G2 High Speed", RHO, 0, -1, 293.15, 1.37, 0.02},
    {9841, "Ultradur B 4300 G2 High Speed", E, 0, -1, 293.15, 4.5, 0.15},
    {9841, "Ultradur B 4300 G2 High Speed", UTS, 0, 0, 293.15, 85, 0.15},
    {9842, "Ultradur B 4300 G3 High Speed", RHO, 0, -1, 293.15, 1.41, 0.02},
    {9842, "Ultradur B 4300 G3 High Speed", E, 0, -1, 293.15, 5.8, 0.15},
    {9842, "Ultradur B 4300 G3 High Speed", UTS, 0, 0, 293.15, 100, 0.15},
    {9843, "Ultradur B 4300 G4 High Speed", RHO, 0, -1, 293.15, 1.45, 0.02},
    {9843, "Ultradur B 4300 G4 High Speed", E, 0, -1, 293.15, 7.2, 0.15},
    {9843, "Ultradur B 4300 G4 High Speed", UTS, 0, 0, 293.15, 115, 0.15},
    {9844, "Ultradur B 4300 G6 High Speed", RHO, 0, -1, 293.15, 1.53, 0.02},
    {9844, "Ultradur B 4300 G6 High Speed", E, 0, -1, 293.15, 10, 0.15},
    {9844, "Ultradur B 4300 G6 High Speed", UTS, 0, 0, 293.15, 140, 0.15},
    {9844, "Ultradur B 4300 G6 High Speed", FS, 0, -1, 293.15, 200, 0.1},
    {9846, "Ultradur S 4090 G4 High Speed", RHO, 0, -1, 293.15, 1.39, 0.02},
    {9846, "Ultradur S 4090 G4 High Speed", E, 0, -1, 293.15, 7, 0.15},
    {9846, "Ultradur S 4090 G4 High Speed", UTS, 0, 0, 293.15, 110, 0.15},
    {9846, "Ultradur S 4090 G4 High Speed", FS, 0, -1, 293.15, 150, 0.1},
    {11801, "Ultradur S 4090 G6 High Speed", RHO, 0, -1, 293.15, 1.48, 0.02},
    {11801, "Ultradur S 4090 G6 High Speed", E, 0, -1, 293.15, 9.5, 0.15},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(56); }

}  // namespace

TEST(PBTsP56_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(35, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 1 strength
// curve, 10 permittivity and 10 dissipation lines.
TEST(PBTsP56_HandbookValues, CurvesRunTheRightWay) { EXPECT_EQ(1 + 10 + 10, PBTsTest::P48Line::expectLineTrends(56)); }
