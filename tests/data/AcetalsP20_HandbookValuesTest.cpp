// Delrin 577 and Delrin 900 of zDefineAcetalsP20 against well-established
// handbook values of glass-filled and low-viscosity POM homopolymer: room
// temperature and 80 to 100 C, the supplied curves sampled for sign and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

const HandbookCheck::Family& family() { return AcetalsTest::classFamily(20); }

const Case CASES[] = {
    // 20 % glass-filled lubricated homopolymer (plastics handbooks): about
    // 1.56 g/cm3, expansion about 70e-6 1/K, flexural modulus about 6 GPa,
    // tensile strength about 59 MPa at 23 C and 30 MPa at 100 C,
    // elongation at break about 12 %.
    {16, "Delrin 577", RHO, 0, -1, 293.15, 1.56, 0.01},
    {16, "Delrin 577", CTE, 0, -1, 300, 7e-5, 0.1},
    {16, "Delrin 577", FM, 0, 0, 296.15, 6.0, 0.05},
    {16, "Delrin 577", UTS, 0, 0, 296.15, 59, 0.05},
    {16, "Delrin 577", UTS, 0, 0, 373.15, 30, 0.15},
    {16, "Delrin 577", EL, 0, 0, 296.15, 12, 0.1},
    {16, "Delrin 577", RES, 0, -1, 293.15, 1e12, 0.05},
    // Low-viscosity homopolymer: 1.42 g/cm3 and about 1.38 at 100 C, 100
    // to 120e-6 1/K, tensile modulus about 3.1 GPa, flexural modulus about
    // 3.0 GPa, yield and tensile strength about 69 MPa and about 45 MPa at
    // 80 C, elongation at break about 25 %, volume resistivity about 1e13
    // ohm-m, flexural fatigue strength at 1e7 cycles about 30 MPa.
    {17, "Delrin 900", RHO, 0, -1, 293.15, 1.42, 0.01},
    {17, "Delrin 900", RHO, 0, -1, 373.15, 1.378, 0.01},
    {17, "Delrin 900", CTE, 0, -1, 300, 1.1e-4, 0.08},
    {17, "Delrin 900", E, 0, 0, 296.15, 3.1, 0.05},
    {17, "Delrin 900", FM, 0, 0, 296.15, 3.0, 0.06},
    {17, "Delrin 900", YS, 0, 0, 296.15, 69, 0.05},
    {17, "Delrin 900", YS, 0, 0, 353.15, 45, 0.1},
    {17, "Delrin 900", UTS, 0, 0, 296.15, 69, 0.05},
    {17, "Delrin 900", EL, 0, 0, 296.15, 25, 0.05},
    {17, "Delrin 900", RES, 0, -1, 293.15, 1e13, 0.05},
    {17, "Delrin 900", SN, 0, 0, 1e7, 30, 0.1},
    // As Delrin 500's: the design information's solid conductivity.
    {17, "Delrin 900", K, 0, -1, 293.15, 0.0033, 0.1, Source::STATED},
};

}  // namespace

TEST(AcetalsP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, family().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP20_HandbookValues, TheSourcesOwnDeviations) { family().expectSourcesOwnOf(CASES); }

// The supplied curves: the flexural moduli, elongations and tensile
// strengths, and the isochronous curves derived from the master curves.
TEST(AcetalsP20_HandbookValues, SuppliedCurvesArePositive) { family().expectNonNegative({FM, EL, UTS, IC, CS}); }

// The class's curves: 2 densities, 2 dL/L, 2 flexural moduli, 1 yield and
// 2 tensile strengths, 2 elongations, 30 creep strengths, 57 isochronous
// curves and 1 fatigue curve (the stress-strain curves yield; the class
// test checks them).
TEST(AcetalsP20_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 2 + 2 + 1 + 2 + 2 + 30 + 57 + 1,
            AcetalsTest::expectClassCurveTrends(20, AcetalsTest::Delrin::gradeTrends()));
}
