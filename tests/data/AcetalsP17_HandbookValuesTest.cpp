// Delrin 500 of zDefineAcetalsP17 against well-established handbook
// values of POM homopolymer: room temperature, 80 and 100 C and the melt,
// the supplied curves sampled for sign and every curve of the class for
// its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

// POM homopolymer (plastics handbooks): 1.42 g/cm3 and about 1.38 at 100
// C, 100 to 120e-6 1/K, tensile modulus 2.8 to 3.6 GPa, flexural modulus
// about 3.0 GPa, yield and tensile strength about 69 MPa and about 45 MPa
// at 80 C, volume resistivity about 1e13 ohm-m, its melt about 1.17 g/cm3
// and 0.0015 W/(cm K), permittivity 3.7 to 3.9 at 1 MHz (more when
// moist); its flexural fatigue strength at 1e7 cycles about 30 MPa.
const Case CASES[] = {
    {7, "Delrin 500", RHO, 0, -1, 293.15, 1.42, 0.01},
    {7, "Delrin 500", RHO, 0, -1, 373.15, 1.378, 0.01},
    {7, "Delrin 500", CTE, 0, -1, 300, 1.1e-4, 0.08},
    {7, "Delrin 500", E, 2, -1, 296.15, 3.1, 0.06},
    {7, "Delrin 500", FM, 0, 0, 296.15, 3.0, 0.06},
    {7, "Delrin 500", YS, 0, 0, 296.15, 69, 0.05},
    {7, "Delrin 500", YS, 0, 0, 353.15, 45, 0.1},
    {7, "Delrin 500", UTS, 0, 0, 296.15, 69, 0.05},
    {7, "Delrin 500", RES, 0, -1, 293.15, 1e13, 0.05},
    {7, "Delrin 500", RHO, 1, -1, 455, 1.17, 0.03},
    {7, "Delrin 500", K, 1, -1, 455, 0.0015, 0.06},
    {7, "Delrin 500", SN, 0, 0, 1e7, 30, 0.1},
    {7, "Delrin 500", DK, 1, 0, 1e6, 3.9, 0.05},
    // As Delrin 100's: the design information's solid conductivity and
    // melt specific heat and the report's permittivity dry as moulded.
    {7, "Delrin 500", K, 0, -1, 293.15, 0.0033, 0.1, Source::STATED},
    {7, "Delrin 500", CP, 1, -1, 455, 0.58, 0.15, Source::QUOTED},
    {7, "Delrin 500", DK, 0, 0, 1e6, 3.7, 0.05, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP17_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(AcetalsP17_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({IC, CS}); }

// The class's curves: the densities, moduli, strengths, creep strengths,
// fatigue curves and the dry dielectric lines fall staying positive, dL/L
// and the elongation at break rise with temperature and the isochronous
// stress with strain: 2 densities, 1 dL/L, 3 tensile and 1 flexural
// moduli, 1 yield and 1 tensile strength, 1 elongation, 30 creep
// strengths, 57 isochronous curves, 5 fatigue curves and 2 dielectric
// lines dry as moulded (the humid ones peak inside their range; the class
// test checks them; the stress-strain curves yield).
TEST(AcetalsP17_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(
      2 + 1 + 3 + 1 + 1 + 1 + 1 + 30 + 57 + 5 + 2,
      AcetalsTest::expectClassCurveTrends(17, AcetalsTest::Delrin::gradeTrends(), {{7, DK, 1, 0}, {7, DF, 1, 0}}));
}
