// The filled Iupital grades of zDefineAcetalsP72 against well-established
// handbook values of PTFE-, oil- and whisker-filled POM copolymer: room
// temperature and 90 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// PTFE-filled POM (plastics handbooks): slightly denser than the 1.41
// g/cm3 of the base resin, 1.45 to 1.54 g/cm3 at 10 to 20 %, softer (2.3
// to 2.7 GPa), yield 45 to 55 MPa, 100 to 120e-6 1/K; silicone-oil
// lubricated grades keep the base resin's 1.41 g/cm3 and 2.6 to 2.8 GPa;
// whisker-reinforced (potassium titanate) grades 1.55 to 1.6 g/cm3 and 5
// to 6 GPa.
const Case CASES[] = {
    {3325, "Iupital FL2010", RHO, 0, -1, 293.15, 1.46, 0.02}, {3325, "Iupital FL2010", RHO, 0, -1, 363.15, 1.43, 0.02},
    {3325, "Iupital FL2010", E, 0, -1, 293.15, 2.6, 0.08},    {3325, "Iupital FL2010", MTE, 0, 2, 350, 1.1e-4, 0.1},
    {3332, "Iupital FL2020", RHO, 0, -1, 293.15, 1.52, 0.03}, {3332, "Iupital FL2020", YS, 0, -1, 293.15, 46, 0.1},
    {3327, "Iupital FS2022", RHO, 0, -1, 293.15, 1.41, 0.01}, {3327, "Iupital FS2022", E, 0, -1, 293.15, 2.7, 0.05},
    {3322, "Iupital FT2010", E, 0, -1, 293.15, 5.5, 0.1},     {3322, "Iupital FT2010", RHO, 0, -1, 293.15, 1.58, 0.02},
};

}  // namespace

TEST(AcetalsP72_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities and fatigue stresses fall staying
// positive, dL/L rises: 2 densities, 6 dL/L and 1 fatigue curve (the
// stress-strain curves neck, their class test checks them).
TEST(AcetalsP72_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 1, AcetalsTest::expectClassCurveTrends(
                           72, {{RHO, true, true}, {DLL, false, false}, {P::FATIGUE_S_N_CURVE, true, true}}));
}
