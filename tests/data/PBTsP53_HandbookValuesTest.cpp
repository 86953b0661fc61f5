// The grades of zDefinePBTsP53 against well-established handbook values of
// unfilled and of 10 % glass-reinforced PBT at room temperature and, along
// the curves, at 100 C, and every curve of the class sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.31 g/cm3, modulus about 2.5 GPa, yield strength about
// 55 MPa at about 3.7 % strain, flexural modulus about 2.4 GPa and strength
// about 85 MPa, conductivity about 0.0027 W/cm-K, specific heat about
// 1.3-1.5 J/g-K, permittivity about 3.2 and dissipation factor about 0.02
// at 1 MHz, volume resistivity about 1e14 ohm-m; at 100 C the stress at
// 3 % strain some 9 MPa.
const Case CASES[] = {
    {9794, "Ultradur B 4520", RHO, 0, -1, 293.15, 1.31, 0.02},
    {9794, "Ultradur B 4520", E, 0, -1, 293.15, 2.5, 0.15},
    {9794, "Ultradur B 4520", YS, 0, 0, 293.15, 55, 0.15},
    {9794, "Ultradur B 4520", EL, 0, 1, 293.15, 3.7, 0.2},
    {9794, "Ultradur B 4520", FM, 0, -1, 293.15, 2.4, 0.15},
    {9794, "Ultradur B 4520", FS, 0, -1, 293.15, 85, 0.1},
    {9794, "Ultradur B 4520", K, 0, -1, 293.15, 0.0027, 0.15},
    {9794, "Ultradur B 4520", CP, 0, -1, 293.15, 0.335, 0.15},
    {9794, "Ultradur B 4520", DK, 0, 0, 1e6, 3.2, 0.1},
    {9794, "Ultradur B 4520", DF, 0, 0, 1e6, 0.02, 0.3},
    {9794, "Ultradur B 4520", RES, 0, -1, 293.15, 1e14, 0.5},
    {9794, "Ultradur B 4520", SS, 0, 3, 0.031, 55, 0.15},
    {9794, "Ultradur B 4520", SS, 0, 9, 0.03, 9, 0.3},
    {11800, "Ultradur B 4560", RHO, 0, -1, 293.15, 1.31, 0.02},
    {11800, "Ultradur B 4560", E, 0, -1, 293.15, 2.5, 0.15},
    {11800, "Ultradur B 4560", YS, 0, 0, 293.15, 55, 0.15},
    {11800, "Ultradur B 4560", FS, 0, -1, 293.15, 85, 0.1},
    {11800, "Ultradur B 4560", CP, 0, -1, 293.15, 0.335, 0.15},
    {11800, "Ultradur B 4560", DF, 0, 0, 1e6, 0.02, 0.3},
    {9832, "Ultradur B 6550", E, 0, -1, 293.15, 2.5, 0.15},
    {9832, "Ultradur B 6550", YS, 0, 0, 293.15, 55, 0.15},
    {9832, "Ultradur B 6550", FM, 0, -1, 293.15, 2.4, 0.15},
    {9832, "Ultradur B 6550", K, 0, -1, 293.15, 0.0027, 0.15},
    {9832, "Ultradur B 6550", DK, 0, 0, 1e6, 3.2, 0.1},
    {9833, "Ultradur B 6550L", E, 0, -1, 293.15, 2.5, 0.15},
    {9833, "Ultradur B 6550L", YS, 0, 0, 293.15, 55, 0.15},
    {9833, "Ultradur B 6550L", FM, 0, -1, 293.15, 2.4, 0.2},
    {9833, "Ultradur B 6550L", FS, 0, -1, 293.15, 85, 0.15},
    {9834, "Ultradur B 6550LN", E, 0, -1, 293.15, 2.5, 0.15},
    {9834, "Ultradur B 6550LN", YS, 0, 0, 293.15, 55, 0.15},
    {9834, "Ultradur B 6550LN", FM, 0, -1, 293.15, 2.4, 0.15},
    {9834, "Ultradur B 6550LN", FS, 0, -1, 293.15, 85, 0.1},
    // With 10 % glass: about 1.37 g/cm3, modulus about 4.5 GPa, strength
    // about 85 MPa at room temperature and some 35 MPa at 100 C, flexural
    // modulus about 4 GPa and strength about 135 MPa, conductivity about
    // 0.0025 W/cm-K.
    {3194, "Ultradur B 4300 G2", RHO, 0, -1, 293.15, 1.37, 0.02},
    {3194, "Ultradur B 4300 G2", E, 0, -1, 293.15, 4.5, 0.15},
    {3194, "Ultradur B 4300 G2", UTS, 0, 0, 297, 85, 0.15},
    {3194, "Ultradur B 4300 G2", UTS, 0, 0, 373.15, 35, 0.25},
    {3194, "Ultradur B 4300 G2", FM, 0, -1, 293.15, 4, 0.15},
    {3194, "Ultradur B 4300 G2", FS, 0, -1, 293.15, 135, 0.1},
    {3194, "Ultradur B 4300 G2", K, 0, -1, 293.15, 0.0025, 0.15},
    {3194, "Ultradur B 4300 G2", DK, 0, 0, 1e6, 3.6, 0.1},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(53); }

}  // namespace

TEST(PBTsP53_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(40, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way but B
// 4520's stress-strain curves from -40 to 30 C, which fall again past their
// yield (the class's test checks them): 8 stress-strain curves, 1 strength
// curve, 6 permittivity and 6 dissipation lines.
TEST(PBTsP53_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 1 + 6 + 6,
            PBTsTest::P48Line::expectLineTrends(
                53, {{9794, SS, 0, 0}, {9794, SS, 0, 1}, {9794, SS, 0, 2}, {9794, SS, 0, 3}, {9794, SS, 0, 4}}));
}
