// Delrin 100 of zDefineAcetalsP14 against well-established handbook values
// of POM homopolymer: room temperature, 80 and 100 C and the melt, the
// supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY, SN = DefinePropNames::FATIGUE_S_N_CURVE;

// POM homopolymer (plastics handbooks): 1.42 g/cm3 at room temperature and
// about 1.38 at 100 C, 100 to 120e-6 1/K, tensile modulus 2.8 to 3.6 GPa,
// Poisson's ratio 0.35, yield and tensile strength about 69 MPa and about
// 45 MPa at 80 C, elongation at break about 70 %, flexural modulus about
// 2.9 GPa, volume resistivity about 1e13 ohm-m; its melt about 1.17 g/cm3
// and 0.0015 W/(cm K); its creep modulus at 23 C after an hour about 2.5
// GPa (stress at 0.1 % strain).
const Case CASES[] = {
    {1, "Delrin 100", RHO, 0, -1, 293.15, 1.42, 0.01},
    {1, "Delrin 100", RHO, 0, -1, 373.15, 1.378, 0.01},
    {1, "Delrin 100", CTE, 0, -1, 300, 1.1e-4, 0.08},
    {1, "Delrin 100", E, 0, 0, 293.15, 3.1, 0.06},
    {1, "Delrin 100", NU, 0, 0, 293.15, 0.35, 0.06},
    {1, "Delrin 100", YS, 0, 0, 296.15, 69, 0.05},
    {1, "Delrin 100", YS, 0, 0, 353.15, 45, 0.1},
    {1, "Delrin 100", UTS, 0, 0, 296.15, 69, 0.05},
    {1, "Delrin 100", EL, 1, 0, 296.15, 70, 0.15},
    {1, "Delrin 100", FM, 0, 0, 296.15, 2.9, 0.05},
    {1, "Delrin 100", RES, 0, 0, 293.15, 1e13, 0.05},
    {1, "Delrin 100", RHO, 1, -1, 455, 1.17, 0.03},
    {1, "Delrin 100", K, 1, -1, 455, 0.0015, 0.06},
    {1, "Delrin 100", IC, 0, 1, 0.001, 2.5, 0.08},
    // The design information's solid conductivity 0.004 W/(cm K) is above
    // the handbook's 0.0030 to 0.0036, its melt's specific heat 0.7409
    // cal/(g K) above the about 0.58 of POM melts, and the report's
    // permittivity 3.30 at 1 MHz below the handbook's 3.7: the sources'
    // own values.
    {1, "Delrin 100", K, 0, -1, 293.15, 0.0033, 0.1, Source::STATED},
    {1, "Delrin 100", CP, 1, -1, 455, 0.58, 0.15, Source::QUOTED},
    {1, "Delrin 100", DK, 0, 0, 1e6, 3.7, 0.05, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP14_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The supplied curves: the isochronous curves derived from the master
// curves and the creep strength to 2 % at 23 C from its master curve.
TEST(AcetalsP14_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({IC, CS}); }

// The class's curves: the densities, strengths, moduli, creep strengths,
// melt viscosities, the fatigue curve and the dielectric lines fall
// staying positive, dL/L and the elongation at break rise with
// temperature and the isochronous stress with strain: 2 densities, 1
// dL/L, 1 yield strength, 1 tensile strength, 1 tensile and 1 flexural
// modulus, 1 elongation, 30 creep strengths, 57 isochronous curves, 3
// viscosities, 1 fatigue curve and 2 dielectric lines (the stress-strain
// curves yield; the class test checks them).
TEST(AcetalsP14_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 1 + 1 + 2 + 1 + 30 + 57 + 3 + 1 + 2,
            AcetalsTest::expectClassCurveTrends(14, AcetalsTest::Delrin::gradeTrends()));
}
