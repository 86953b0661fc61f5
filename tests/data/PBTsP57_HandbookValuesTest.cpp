// The grades of zDefinePBTsP57 against well-established handbook values of
// glass-bead, mineral and glass-fibre filled PBT and of flame-retardant PBT
// at room temperature, the sources' own deviations, and every curve of the
// class sampled for its sign and trend.  The class gives single values at
// room temperature and lines in frequency at 23 C only: it has no set to
// read at an elevated temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Filled PBT by the rule of mixtures on unfilled PBT (1.31 g/cm3, 2.5 GPa,
// 1.25 J/(g K), 0.21-0.29 W/(m K)) and glass (2.5-2.55 g/cm3, 0.84
// J/(g K)) or mineral (2.7 g/cm3): 20 % glass beads 1.45 g/cm3, about 3.8
// GPa and 50 MPa; 30 % 1.53 g/cm3 and 4.3 GPa; 25 % mineral 1.50 g/cm3
// and 4.5 GPa; 20 % glass fibre with 10 % mineral 1.54 g/cm3, 8 GPa and
// 110 MPa.  Brominated flame-retardant PBT: 1.45 g/cm3 unfilled, 2.8 GPa,
// yield strength 60 MPa, 1.2 J/(g K); with 10, 20 and 30 % glass fibre
// 1.52, 1.60 and 1.67 g/cm3, 5, 7.8 and 10.5 GPa, 95, 120 and 135 MPa.
// The permittivity at 1 MHz 3.2-3.4 unfilled, 3.7-4.0 filled, the
// dissipation factor there 0.015-0.02; the volume resistivity 1e13-1e14
// ohm-m.
const Case CASES[] = {
    {9847, "Ultradur B 4300 K4", RHO, 0, -1, 293.15, 1.45, 0.02},
    {9847, "Ultradur B 4300 K4", E, 0, -1, 293.15, 3.8, 0.15},
    {9847, "Ultradur B 4300 K4", UTS, 0, 0, 293.15, 50, 0.15},
    {9847, "Ultradur B 4300 K4", K, 0, -1, 293.15, 0.0027, 0.2},
    {9847, "Ultradur B 4300 K4", DF, 0, 0, 1e6, 0.018, 0.3},
    {9847, "Ultradur B 4300 K4", RES, 0, -1, 293.15, 1e14, 0.5},
    {9848, "Ultradur B 4300 K6", RHO, 0, -1, 293.15, 1.53, 0.02},
    {9848, "Ultradur B 4300 K6", E, 0, -1, 293.15, 4.3, 0.15},
    {9848, "Ultradur B 4300 K6", DK, 0, 0, 1e6, 3.8, 0.1},
    {9849, "Ultradur B 4300 M2", E, 0, -1, 293.15, 2.7, 0.15},
    {9849, "Ultradur B 4300 M2", K, 0, -1, 293.15, 0.0027, 0.2},
    {9850, "Ultradur B 4300 M5", RHO, 0, -1, 293.15, 1.50, 0.02},
    {9850, "Ultradur B 4300 M5", E, 0, -1, 293.15, 4.5, 0.15},
    {9851, "Ultradur B 4300 GM42", RHO, 0, -1, 293.15, 1.54, 0.02},
    {9851, "Ultradur B 4300 GM42", E, 0, -1, 293.15, 8, 0.1},
    {9851, "Ultradur B 4300 GM42", UTS, 0, 0, 293.15, 110, 0.1},
    {9852, "Ultradur B 4406", RHO, 0, -1, 293.15, 1.45, 0.03},
    {9852, "Ultradur B 4406", E, 0, -1, 293.15, 2.8, 0.15},
    {9852, "Ultradur B 4406", YS, 0, 0, 293.15, 60, 0.15},
    {9852, "Ultradur B 4406", CP, 0, -1, 293.15, 1.2 / 4.184, 0.15},
    {9852, "Ultradur B 4406", DK, 0, 0, 1e6, 3.3, 0.1},
    {9852, "Ultradur B 4406", RES, 0, -1, 293.15, 1e14, 0.5},
    {9853, "Ultradur B 4406 G2", RHO, 0, -1, 293.15, 1.52, 0.03},
    {9853, "Ultradur B 4406 G2", E, 0, -1, 293.15, 5, 0.15},
    {9853, "Ultradur B 4406 G2", UTS, 0, 0, 293.15, 95, 0.1},
    {9854, "Ultradur B 4406 G4", RHO, 0, -1, 293.15, 1.60, 0.03},
    {9854, "Ultradur B 4406 G4", E, 0, -1, 293.15, 7.8, 0.1},
    {9854, "Ultradur B 4406 G4", UTS, 0, 0, 293.15, 120, 0.1},
    {9855, "Ultradur B 4406 G6", RHO, 0, -1, 293.15, 1.67, 0.03},
    {9855, "Ultradur B 4406 G6", E, 0, -1, 293.15, 10.5, 0.1},
    {9855, "Ultradur B 4406 G6", UTS, 0, 0, 293.15, 135, 0.1},
    {9855, "Ultradur B 4406 G6", K, 0, -1, 293.15, 0.0030, 0.15},
    {9855, "Ultradur B 4406 G6", DF, 0, 0, 1e6, 0.017, 0.3},
    // The product range's specific heats of the filled grades, 1.4 to 1.6
    // J/(g K), lie above unfilled PBT's 1.25 where the filler should bring
    // them down to 1.1-1.2: stated single values.
    {9847, "Ultradur B 4300 K4", CP, 0, -1, 293.15, 1.17 / 4.184, 0.15, S},
    {9848, "Ultradur B 4300 K6", CP, 0, -1, 293.15, 1.13 / 4.184, 0.15, S},
    {9854, "Ultradur B 4406 G4", CP, 0, -1, 293.15, 1.17 / 4.184, 0.15, S},
    {9855, "Ultradur B 4406 G6", CP, 0, -1, 293.15, 1.13 / 4.184, 0.15, S},
};

}  // namespace

TEST(PBTsP57_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(33, PBTsTest::P57Line::lineFamily().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP57_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::P57Line::lineFamily().expectSourcesOwnOf(CASES); }

// Every curve of the class over its frequency range runs the line's way:
// nine permittivity and nine dissipation-factor lines.
TEST(PBTsP57_HandbookValues, CurvesRunTheRightWay) { EXPECT_EQ(9 + 9, PBTsTest::P57Line::expectLineTrends(57)); }
