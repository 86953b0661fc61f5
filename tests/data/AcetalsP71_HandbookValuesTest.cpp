// The Iupital grades of zDefineAcetalsP71 against well-established handbook
// values of POM copolymer and its filled grades: room temperature and 80 C,
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 to 3.0 GPa, 100 to
// 120e-6 1/K, dielectric constant 3.7 to 3.9 at 1 MHz; yield about 38 MPa
// at 80 C.  Glass-fibre reinforced (25 to 30 %): 1.58 to 1.63 g/cm3,
// tensile modulus 8 to 10 GPa, strength 125 to 150 MPa, expansion along
// the flow 20 to 40e-6 1/K.  Carbon-fibre reinforced (20 %): 1.45 to 1.47
// g/cm3, 15 to 18 GPa.  Glass-bead filled: 1.58 to 1.6 g/cm3, about 4 GPa.
const Case CASES[] = {
    {10068, "Iupital F40-03", E, 0, -1, 293.15, 2.9, 0.05},
    {10068, "Iupital F40-03", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10068, "Iupital F40-03", YS, 0, -1, 353.15, 38, 0.1},
    {12050, "Iupital FV-30", MTE, 0, 2, 330, 1.1e-4, 0.1},
    {12050, "Iupital FV-30", DK, 0, 0, 1e6, 3.8, 0.05},
    {3323, "Iupital FB2025", E, 0, -1, 293.15, 4.0, 0.1},
    {3323, "Iupital FB2025", RHO, 0, -1, 293.15, 1.59, 0.02},
    {3333, "Iupital FC2020H", E, 0, -1, 293.15, 16, 0.1},
    {3333, "Iupital FC2020H", RHO, 0, -1, 293.15, 1.46, 0.02},
    {3321, "Iupital FG2025", E, 0, -1, 293.15, 9, 0.15},
    {3321, "Iupital FG2025", RHO, 0, -1, 353.15, 1.575, 0.02},
    {3321, "Iupital FG2025", MTE, 0, 0, 330, 3.0e-5, 0.3},
    {18823, "Iupital FG2025 MZ", UTS, 0, 0, 293.15, 135, 0.1},
    {18812, "Iupital FG2030", RHO, 0, -1, 293.15, 1.63, 0.02},
    {18812, "Iupital FG2030", FM, 0, -1, 293.15, 10, 0.15},
};

}  // namespace

TEST(AcetalsP71_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities, yield and flexural values and fatigue
// stresses fall staying positive, dL/L and the stress-strain curves (from
// zero) rise: 6 densities, 18 dL/L, 1 yield strength, 1 flexural
// modulus, 1 flexural strength, 2 fatigue and 2 stress-strain curves.
TEST(AcetalsP71_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 18 + 1 + 1 + 1 + 2 + 2, AcetalsTest::expectClassCurveTrends(71, {{RHO, true, true},
                                                                                 {DLL, false, false},
                                                                                 {YS, true, true},
                                                                                 {FM, true, true},
                                                                                 {FS, true, true},
                                                                                 {P::FATIGUE_S_N_CURVE, true, true},
                                                                                 {SS, false, false}}));
}
