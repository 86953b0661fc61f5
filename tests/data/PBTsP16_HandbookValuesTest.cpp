// zDefinePBTsP16 against well-established handbook values of unfilled PBT:
// room temperature, 60 C and the melt, the data sheet's own deviations,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int AV = P::APPARENT_VISCOSITY, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;

// Unfilled PBT (polymer handbooks): tensile modulus 2.3-2.8 GPa, yield
// strength 50-60 MPa (the data sheet's 62 MPa at the top of it),
// 1.30-1.31 g/cm3, volume resistivity about 1e13-1e14 ohm-m, dielectric
// constant 3.1-3.3 at 1 MHz; the yield stress at 60 C, near the glass
// transition, about 60 % of that at 23 C; melt viscosity about 100-350
// Pa-s at 1000 1/s and 250 C, thinner by a fifth for every 10 K.
const Case CASES[] = {
    {13012, "Celanex 2500", E, 0, 0, 293.15, 2.55, 0.1},
    {13012, "Celanex 2500", YS, 0, 0, 293.15, 56, 0.12},
    {13012, "Celanex 2500", RHO, 0, -1, 293, 1.305, 0.01},
    {13012, "Celanex 2500", RES, 0, 0, 293.15, 3e13, 0.7},
    {13012, "Celanex 2500", SS, 0, 1, 0.0346, 34, 0.15},
    {13012, "Celanex 2500", AV, 1, 0, 1000, 200, 0.5},
    {13012, "Celanex 2500", AV, 1, 2, 1000, 130, 0.5},
    // Its creep modulus in tension after 1 h: about the short-time modulus
    // at 23 C, about half of it at 60 C, near the glass transition, and a
    // quarter at 100 C, above it.
    {13012, "Celanex 2500", CM, 0, 1, 1, 2.4, 0.1},
    {13012, "Celanex 2500", CM, 1, 0, 1, 1.2, 0.25},
    {13012, "Celanex 2500", CM, 2, 0, 1, 0.6, 0.3},
    // The data sheet's expansion in the flow, 1.1e-4 1/K, above the
    // handbooks' 70-100e-6, and its permittivity 3.8 at 1 MHz, above
    // 3.1-3.3, as the MT grades': quoted.
    {13012, "Celanex 2500", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {13012, "Celanex 2500", DK, 0, 0, 1e6, 3.2, 0.05, Q},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP16_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(7 + 3, PBTsTest::classFamily(16).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP16_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(16).expectSourcesOwnOf(CASES); }

TEST(PBTsP16_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(16).expectNonNegative({RHO, AV, SS, DK, DF, CM, IC, CS});
}

// The density, the melt viscosities, the creep moduli and the creep
// strengths fall, the dL/L, the stress-strain and isochronous curves
// (from 0) and the dissipation factor rise: 2 density (the solid line and
// the melt's constant), 3 viscosity, 15 creep-modulus, 15 creep-strength,
// 1 dL/L, 3 stress-strain, 13 isochronous curves and 1 dissipation factor.
TEST(PBTsP16_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 15 + 15 + 1 + 3 + 13 + 1,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(16), {{RHO, true, true},
                                                                             {AV, true, true},
                                                                             {CM, true, true},
                                                                             {CS, true, true},
                                                                             {DLL, false, false},
                                                                             {SS, false, false},
                                                                             {IC, false, false},
                                                                             {DF, false, true}}));
}
