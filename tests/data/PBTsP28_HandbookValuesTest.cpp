// The records of zDefinePBTsP28 against well-established handbook values of
// unfilled, 15 and 30 % glass fibre and flame-retardant PBT and of PBT/PC
// blends, and their curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 15 % glass fibre PBT: about 1.41 g/cm3, 5.75 GPa, 100 MPa, expansion in
// the flow about 38e-6 1/K; at 55 C (328 K) the density some 1 % lower.
// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa, expansion
// in the flow 20-30e-6 1/K, volume resistivity about 1e13-1e14 ohm-m.
const Case CASES[] = {
    {13040, "Celanex DEV 3209 HRHF", RHO, 0, -1, 293, 1.41, 0.03},
    {13040, "Celanex DEV 3209 HRHF", RHO, 0, -1, 328.16, 1.395, 0.03},
    {13040, "Celanex DEV 3209 HRHF", E, 0, 0, 293.15, 5.75, 0.15},
    {13040, "Celanex DEV 3209 HRHF", UTS, 0, 0, 293.15, 100, 0.2},
    {13040, "Celanex DEV 3209 HRHF", MTE, 0, 0, 300, 38e-6, 0.2},
    {13041, "Celanex DS 30 HRLM", RHO, 0, -1, 293, 1.535, 0.025},
    {13041, "Celanex DS 30 HRLM", E, 0, 0, 293.15, 10, 0.15},
    {13041, "Celanex DS 30 HRLM", UTS, 0, 0, 293.15, 130, 0.1},
    {13041, "Celanex DS 30 HRLM", MTE, 0, 0, 300, 25e-6, 0.25},
    {13041, "Celanex DS 30 HRLM", RES, 0, 0, 293.15, 3e13, 0.7},
    // Unfilled PBT: 1.30-1.31 g/cm3, 50-60 MPa, flexural modulus about
    // 2.4 GPa, volume resistivity about 1e13-1e14 ohm-m.
    {13042, "Celanex MT2008", RHO, 0, -1, 293.15, 1.305, 0.02},
    {13042, "Celanex MT2008", UTS, 0, 0, 293.15, 55, 0.15},
    {13042, "Celanex MT2008", FM, 0, -1, 293.15, 2.4, 0.15},
    {13042, "Celanex MT2008", RES, 0, 0, 293.15, 3e13, 0.7},
    // Flame-retardant PBT/PC: denser than the plain blend's 1.20-1.25
    // g/cm3, about 2.2 GPa, yield near 50 MPa, expansion some 8e-5 1/K
    // below the glass transition; at 100 C (373 K) the density some 2.5 %
    // lower.
    {13043, "Celanex PBT 357 FR", RHO, 0, -1, 293, 1.25, 0.05},
    {13043, "Celanex PBT 357 FR", RHO, 0, -1, 373, 1.22, 0.05},
    {13043, "Celanex PBT 357 FR", E, 0, 0, 293.15, 2.2, 0.15},
    {13043, "Celanex PBT 357 FR", YS, 0, 0, 293.15, 50, 0.15},
    {13043, "Celanex PBT 357 FR", MTE, 0, 2, 300, 8e-5, 0.2},
    // Flame-retardant unfilled PBT: denser than the plain polymer, stiffer
    // than its 2.3-2.8 GPa, yield near 55 MPa.
    {13044, "Celanex XFR 4840", RHO, 0, -1, 293.15, 1.42, 0.08},
    {13044, "Celanex XFR 4840", E, 0, 0, 293.15, 2.8, 0.2},
    {13044, "Celanex XFR 4840", YS, 0, 0, 293.15, 55, 0.15},
    // Flame-retardant 15 % glass PBT: about 1.45 g/cm3, 6 GPa, 90 MPa,
    // Poisson's ratio about 0.38.
    {13045, "Celanex XFR 6842 GF15", RHO, 0, -1, 293.15, 1.45, 0.05},
    {13045, "Celanex XFR 6842 GF15", E, 0, 0, 293.15, 6, 0.15},
    {13045, "Celanex XFR 6842 GF15", UTS, 0, 0, 293.15, 90, 0.15},
    {13045, "Celanex XFR 6842 GF15", NU, 0, -1, 293.15, 0.38, 0.1},
    // Flame-retardant 30 % glass PBT: 1.52-1.6 g/cm3, 9-11 GPa, 110-125
    // MPa, volume resistivity about 1e13-1e14 ohm-m.
    {13046, "Celanex XFR 6842 GF30", RHO, 0, -1, 293.15, 1.56, 0.05},
    {13046, "Celanex XFR 6842 GF30", E, 0, 0, 293.15, 10, 0.15},
    {13046, "Celanex XFR 6842 GF30", UTS, 0, 0, 293.15, 115, 0.15},
    {13047, "Celanex XFR 6842 GF30 HRHP", RHO, 0, -1, 293.15, 1.56, 0.05},
    {13047, "Celanex XFR 6842 GF30 HRHP", E, 0, 0, 293.15, 10, 0.15},
    {13047, "Celanex XFR 6842 GF30 HRHP", UTS, 0, 0, 293.15, 115, 0.15},
    {13047, "Celanex XFR 6842 GF30 HRHP", RES, 0, 0, 293.15, 3e13, 0.7},
};

}  // namespace

TEST(PBTsP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(33, PBTsTest::lineFamily().expectAgreeing(CASES));
}

// Density, permittivity and the resistivities fall, dL/L, the mean
// coefficients and the conductivity rise with temperature: 9 dL/L and 9
// mean-coefficient curves, 3 density curves, 1 permittivity curve and
// XFR 6842 GF30's resistivity, conductivity and surface resistivity.
TEST(PBTsP28_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 3 + 1 + 3, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(28),
                                                                    {{RHO, true, true},
                                                                     {DK, true, true},
                                                                     {DLL, false, false},
                                                                     {MTE, false, true},
                                                                     {RES, true, true},
                                                                     {SR, true, true},
                                                                     {COND, false, true}},
                                                                    {}));
}
