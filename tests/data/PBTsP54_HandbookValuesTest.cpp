// The grades of zDefinePBTsP54 against well-established handbook values of
// 20 and 30 % glass-reinforced PBT at room temperature and at 100 C, and
// every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// PBT with 20 % glass: about 1.45 g/cm3, modulus about 7.5 GPa, strength
// about 115 MPa at room temperature and some 55 MPa at 100 C, elongation at
// break about 3 %, flexural modulus about 6.5 GPa and strength about 170
// MPa, conductivity about 0.0025 W/cm-K, permittivity about 3.7 and
// dissipation factor about 0.015 at 1 MHz.
const Case CASES[] = {
    {3195, "Ultradur B 4300 G4", RHO, 0, -1, 293.15, 1.45, 0.02},
    {3195, "Ultradur B 4300 G4", E, 0, -1, 293.15, 7.5, 0.15},
    {3195, "Ultradur B 4300 G4", UTS, 0, 0, 297, 115, 0.15},
    {3195, "Ultradur B 4300 G4", UTS, 0, 0, 373.15, 55, 0.2},
    {3195, "Ultradur B 4300 G4", EL, 0, 0, 293.15, 3, 0.3},
    {3195, "Ultradur B 4300 G4", FM, 0, -1, 293.15, 6.5, 0.15},
    {3195, "Ultradur B 4300 G4", FS, 0, -1, 293.15, 170, 0.1},
    {3195, "Ultradur B 4300 G4", K, 0, -1, 293.15, 0.0025, 0.15},
    {3195, "Ultradur B 4300 G4", DK, 0, 0, 1e6, 3.7, 0.1},
    {3195, "Ultradur B 4300 G4", DF, 0, 0, 1e6, 0.015, 0.3},
    // With 30 % glass: about 1.53 g/cm3, modulus about 10 GPa, strength
    // about 140 MPa at room temperature and some 70 MPa at 100 C, flexural
    // modulus about 9 GPa and strength about 200 MPa, conductivity about
    // 0.0027 W/cm-K; the stress-strain curve at 23 C to about 140 MPa at
    // 2.6 %, the creep modulus at 23 C some 8 GPa after 10 h.
    {3196, "Ultradur B 4300 G6", RHO, 0, -1, 293.15, 1.53, 0.02},
    {3196, "Ultradur B 4300 G6", E, 0, -1, 293.15, 10, 0.15},
    {3196, "Ultradur B 4300 G6", UTS, 0, 0, 293.15, 140, 0.15},
    {3196, "Ultradur B 4300 G6", UTS, 0, 0, 373.15, 70, 0.2},
    {3196, "Ultradur B 4300 G6", FM, 0, -1, 293.15, 9, 0.15},
    {3196, "Ultradur B 4300 G6", FS, 0, -1, 293.15, 200, 0.1},
    {3196, "Ultradur B 4300 G6", K, 0, -1, 293.15, 0.0027, 0.15},
    {3196, "Ultradur B 4300 G6", SS, 0, 2, 0.0257, 140, 0.1},
    {3196, "Ultradur B 4300 G6", P::CREEP_MODULUS_PLASTICS, 0, 0, 10, 8, 0.15},
};

const HandbookCheck::Family& line() { return PBTsTest::classFamily(54); }

}  // namespace

TEST(PBTsP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 2 strength,
// 7 stress-strain, 1 fatigue, 7 creep-strength, 20 isochronous and 10
// creep-modulus curves, 2 permittivity and 2 dissipation lines.
TEST(PBTsP54_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 7 + 1 + 7 + 20 + 10 + 2 + 2, PBTsTest::P48Line::expectLineTrends(54));
}
