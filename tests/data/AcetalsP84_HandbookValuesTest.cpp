// The Ultraform AT grades of zDefineAcetalsP84 against well-established
// handbook values of unreinforced POM copolymer: room temperature and 80
// C, creep and fatigue at 23 C, and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.1 GPa, yield 60 to 70 MPa and 30 to 40 MPa at 80 C, elongation at
// yield 8 to 12 %, permittivity 3.7 to 3.9, dissipation factor 0.002 to
// 0.008 at 1 MHz, volume resistivity above 1e11 ohm-m; creep modulus at
// 10 MPa about 2 GPa after 1 h and 1.2 GPa after 10,000 h; flexural
// fatigue strength about 25 MPa at 1e7 cycles.
const Case CASES[] = {
    {10078, "Ultraform H2320 004 AT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10078, "Ultraform H2320 004 AT", E, 0, -1, 293.15, 2.8, 0.1},
    {10078, "Ultraform H2320 004 AT", YS, 0, 0, 293.15, 64, 0.08},
    {10078, "Ultraform H2320 004 AT", EL, 0, 1, 293.15, 11, 0.2},
    {10078, "Ultraform H2320 004 AT", DK, 0, 0, 1e6, 3.8, 0.05},
    {10078, "Ultraform H2320 004 AT", DF, 0, 0, 1e6, 0.005, 0.5},
    {10077, "Ultraform H4320 AT", RES, 0, -1, 293.15, 1e11, 0.01},
    {3200, "Ultraform N2320 003 AT", E, 0, -1, 296.15, 2.9, 0.1},
    {3200, "Ultraform N2320 003 AT", YS, 0, -1, 296.15, 66, 0.08},
    {3200, "Ultraform N2320 003 AT", YS, 0, -1, 353.15, 35, 0.15},
    {3200, "Ultraform N2320 003 AT", CM, 0, 1, 1, 2.0, 0.1},
    {3200, "Ultraform N2320 003 AT", CM, 0, 1, 1e4, 1.2, 0.15},
    {3200, "Ultraform N2320 003 AT", SN, 0, 0, 1e7, 25, 0.15},
    {10073, "Ultraform S1320 003 AT", DK, 0, 0, 1e6, 3.7, 0.05},
    {10075, "Ultraform W2320 003 AT", E, 0, -1, 293.15, 2.8, 0.1},
};

}  // namespace

TEST(AcetalsP84_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, AcetalsTest::classFamily(84).expectAgreeingUnsourced(CASES));
}

// The class's curves: the modulus and the yield strength over temperature,
// the fatigue curve, seven creep moduli and five creep strengths fall
// staying positive.
TEST(AcetalsP84_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 7 + 5, AcetalsTest::expectClassCurveTrends(84, AcetalsTest::kepitalLineTrends()));
}
