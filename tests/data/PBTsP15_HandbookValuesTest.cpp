// zDefinePBTsP15 against well-established handbook values of unfilled and
// 20 % glass fibre PBT: room temperature, 60 C and the melt, the data sheet's own deviations, and
// every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int AV = P::APPARENT_VISCOSITY, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;

// Unfilled PBT (polymer handbooks): 1.30-1.31 g/cm3, tensile modulus
// 2.3-2.8 GPa, yield strength 50-60 MPa, volume resistivity about
// 1e13-1e14 ohm-m; melt viscosity about 150-350 Pa-s at 1000 1/s and
// 250 C, thinner by a fifth for every 10 K.
const Case CASES[] = {
    {13009, "Celanex 2405 MT", RHO, 0, -1, 293, 1.305, 0.01},
    {13009, "Celanex 2405 MT", E, 0, 0, 293.15, 2.55, 0.1},
    {13009, "Celanex 2405 MT", YS, 0, 0, 293.15, 55, 0.1},
    {13009, "Celanex 2405 MT", RES, 0, -1, 293.15, 3e13, 0.7},
    {13009, "Celanex 2405 MT", AV, 1, 0, 1000, 250, 0.4},
    {13009, "Celanex 2405 MT", AV, 1, 2, 1000, 200, 0.4},
    // The data sheet's expansion in the flow, 1.1e-4 1/K, above the
    // handbooks' 70-100e-6, as the other MT grades': quoted.
    {13009, "Celanex 2405 MT", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    // 20 % glass fibre PBT (polymer handbooks): 1.45-1.48 g/cm3, tensile
    // modulus 7-8 GPa, strength 110-130 MPa at 23 C, about two thirds of
    // it at 60 C, above the glass transition; the melt somewhat stiffer
    // than the unfilled one's.
    {13010, "Celanex 2406 MT GF20", RHO, 0, -1, 293, 1.465, 0.02},
    {13010, "Celanex 2406 MT GF20", E, 0, 0, 293.15, 7.5, 0.1},
    {13010, "Celanex 2406 MT GF20", UTS, 0, 0, 296.15, 120, 0.1},
    {13010, "Celanex 2406 MT GF20", UTS, 0, 0, 333.15, 82, 0.15},
    {13010, "Celanex 2406 MT GF20", AV, 1, 0, 1000, 200, 0.4},
    // Its creep modulus at 20 MPa after 1 h: at 80 C, above the glass
    // transition, about half the 7-8 GPa at 23 C.
    {13010, "Celanex 2406 MT GF20", CM, 2, 0, 1, 3.7, 0.2},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP15_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(6 + 6, PBTsTest::classFamily(15).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP15_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(15).expectSourcesOwnOf(CASES); }

TEST(PBTsP15_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(15).expectNonNegative({RHO, AV, UTS, EL, SS, CM, IC, CS});
}

// The density, the melt viscosities, the tensile strength, the creep
// moduli and the creep strengths fall, the dL/L, the elongation at break,
// the stress-strain and the isochronous curves (from 0) rise: 1 density,
// 6 viscosity, 1 strength, 8 creep-modulus, 8 creep-strength, 1 dL/L,
// 1 elongation, 3 stress-strain and 27 isochronous curves.
TEST(PBTsP15_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 6 + 1 + 8 + 8 + 1 + 1 + 3 + 27,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(15), {{RHO, true, true},
                                                                             {AV, true, true},
                                                                             {UTS, true, true},
                                                                             {CM, true, true},
                                                                             {CS, true, true},
                                                                             {DLL, false, false},
                                                                             {EL, false, true},
                                                                             {SS, false, false},
                                                                             {IC, false, false}}));
}
