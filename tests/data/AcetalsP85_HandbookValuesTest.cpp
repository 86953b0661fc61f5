// The reinforced and impact-modified Ultraform grades of
// zDefineAcetalsP85 against well-established handbook values of POM
// copolymer and its glass-fibre, mineral and elastomer modified grades:
// room temperature and 80 C, creep and fatigue at 23 C, and every curve of
// the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 3.1 GPa.  With 20
// to 25 % glass fibre: 1.55 to 1.59 g/cm3, 7 to 9 GPa, 110 to 135 MPa,
// 2 to 3 % at break, 2 to 4e-5 1/K along the flow, permittivity about 4,
// flexural fatigue strength about 40 MPa at 1e7 cycles.  With 30 %
// mineral: 1.6 to 1.65 g/cm3, 5 to 7 GPa.  Elastomer-modified: 1.33 to
// 1.37 g/cm3, 1.4 to 2.3 GPa, yield 35 to 50 MPa.
const Case CASES[] = {
    {10076, "Ultraform Z2320 003 AT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10076, "Ultraform Z2320 003 AT", E, 0, -1, 293.15, 2.8, 0.1},
    {10080, "Ultraform N2200 G43 AT", RHO, 0, -1, 293.15, 1.56, 0.02},
    {10080, "Ultraform N2200 G43 AT", E, 0, -1, 293.15, 7.5, 0.1},
    {10080, "Ultraform N2200 G43 AT", UTS, 0, 0, 293.15, 115, 0.1},
    {3201, "Ultraform N2200 G53 AT", RHO, 0, -1, 293.15, 1.58, 0.01},
    {3201, "Ultraform N2200 G53 AT", UTS, 0, 0, 293.15, 125, 0.1},
    {3201, "Ultraform N2200 G53 AT", MTE, 0, 0, 293.15, 3e-5, 0.3},
    {3201, "Ultraform N2200 G53 AT", DK, 0, 0, 1e6, 4.0, 0.05},
    {3201, "Ultraform N2200 G53 AT", SN, 0, 0, 1e7, 40, 0.15},
    {11799, "Ultraform N2200 G53 UNC Q600", E, 0, -1, 293.15, 8.8, 0.1},
    {11799, "Ultraform N2200 G53 UNC Q600", UTS, 0, -1, 296.15, 130, 0.1},
    {11799, "Ultraform N2200 G53 UNC Q600", UTS, 0, -1, 353.15, 85, 0.15},
    {10082, "Ultraform N2720 M63 AT", RHO, 0, -1, 293.15, 1.63, 0.02},
    {10082, "Ultraform N2720 M63 AT", E, 0, -1, 293.15, 6.5, 0.15},
    {10087, "Ultraform N2640 E2 AT", RHO, 0, -1, 293.15, 1.35, 0.02},
    {10087, "Ultraform N2640 E2 AT", YS, 0, 0, 293.15, 48, 0.1},
    {10088, "Ultraform N2640 E4 AT", E, 0, -1, 293.15, 1.6, 0.15},
    {10088, "Ultraform N2640 E4 AT", YS, 0, 0, 293.15, 38, 0.1},
};

}  // namespace

TEST(AcetalsP85_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, AcetalsTest::classFamily(85).expectAgreeingUnsourced(CASES));
}

// The class's curves: N2200 G53 AT's yield strength, modulus, fatigue and
// two creep strengths and N2200 G53 UNC Q600's tensile strength fall
// staying positive.
TEST(AcetalsP85_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 2 + 1, AcetalsTest::expectClassCurveTrends(85, AcetalsTest::kepitalLineTrends()));
}
