// zDefinePBTsP13 against well-established handbook values of glass fibre
// PBT/PET blends and carbon fibre PBT: room temperature, the melt and
// elevated temperature, and every curve of the class sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH,
              AV = P::APPARENT_VISCOSITY;

// 30 % glass fibre PBT (polymer handbooks): 1.52-1.55 g/cm3, tensile
// modulus 9-11 GPa, strength 120-140 MPa, expansion in the flow 20-30e-6
// 1/K, volume resistivity about 1e13-1e14 ohm-m, permittivity 3.7-4.0 at
// 100 Hz and dissipation factor about 0.015 at 1 MHz.  Its melt: the
// unfilled melt's 1.11 g/cm3 with 30 wt % glass (2.54) gives 1.34 g/cm3;
// thermal conductivity about 0.2 W/m-K; specific heat, 2.0 J/g-K of the
// polymer and 1.1 of the glass, about 0.41 cal/g-K.
const Case CASES[] = {
    {13000, "Celanex 2302 GV1/30", RHO, 0, -1, 293, 1.535, 0.015},
    {13000, "Celanex 2302 GV1/30", E, 0, 0, 293.15, 10, 0.1},
    {13000, "Celanex 2302 GV1/30", UTS, 0, 0, 296.15, 130, 0.08},
    {13000, "Celanex 2302 GV1/30", MTE, 0, 0, 300, 25e-6, 0.25},
    {13000, "Celanex 2302 GV1/30", RES, 0, 0, 293.15, 3e13, 0.7},
    {13000, "Celanex 2302 GV1/30", DK, 0, 0, 100, 3.85, 0.05},
    {13000, "Celanex 2302 GV1/30", DF, 0, 0, 1e6, 0.015, 0.5},
    {13000, "Celanex 2302 GV1/30", RHO, 1, -1, 533.15, 1.34, 0.03},
    {13000, "Celanex 2302 GV1/30", K, 1, -1, 533.15, 0.002, 0.3},
    {13000, "Celanex 2302 GV1/30", CP, 1, -1, 533.15, 0.41, 0.1},
    // 45 % glass fibre PBT: 1.68-1.73 g/cm3, 14-17 GPa, 150-170 MPa.
    {13001, "Celanex 2302 GV1/45", RHO, 0, -1, 293, 1.7, 0.02},
    {13001, "Celanex 2302 GV1/45", E, 0, 0, 293.15, 15.5, 0.1},
    {13001, "Celanex 2302 GV1/45", UTS, 0, 0, 293.15, 160, 0.08},
    // Carbon fibre PBT, 15 and 30 %: 1.36-1.38 and 1.42-1.46 g/cm3, 11-14
    // and 20-25 GPa, 130-150 and 150-180 MPa; the 30 % grade's strength
    // halving by 120 C, above the glass transition; conducting.
    {13002, "Celanex 2302 ICF15", RHO, 0, -1, 293, 1.37, 0.01},
    {13002, "Celanex 2302 ICF15", E, 0, 0, 293.15, 12.5, 0.12},
    {13002, "Celanex 2302 ICF15", UTS, 0, 0, 293.15, 140, 0.08},
    {13003, "Celanex 2302 ICF30", RHO, 0, -1, 293, 1.44, 0.02},
    {13003, "Celanex 2302 ICF30", E, 0, 0, 293.15, 22.5, 0.12},
    {13003, "Celanex 2302 ICF30", UTS, 0, 0, 296.15, 165, 0.1},
    {13003, "Celanex 2302 ICF30", UTS, 0, 0, 393.15, 80, 0.15},
};

}  // namespace

TEST(PBTsP13_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  // The family run holds the classes from P00 up to the first gap: this
  // class is read on its own.
  EXPECT_EQ(20, PBTsTest::classFamily(13).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP13_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(13).expectNonNegative({EL, SS, CM, IC, CS, AV, DK, DF});
}

// Every curve of the class over its x axis: strength, creep modulus,
// creep strength, melt viscosity and permittivity fall; elongation, dL/L,
// dissipation factor, tensile and isochronous stress rise.  GV1/30's
// 1 strength, 1 elongation, 1 dL/L, 6 stress-strain, 8 creep-modulus,
// 5 isochronous, 4 creep-strength, 3 viscosity and 2 dielectric curves;
// GV1/45's 1 and ICF15's 3 dL/L; ICF30's strength, elongation and 3
// stress-strain curves.
TEST(PBTsP13_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 6 + 8 + 5 + 4 + 3 + 2 + 1 + 3 + 1 + 1 + 3,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(13), {{UTS, true, true},
                                                                             {EL, false, true},
                                                                             {DLL, false, false},
                                                                             {SS, false, false},
                                                                             {CM, true, true},
                                                                             {IC, false, false},
                                                                             {CS, true, true},
                                                                             {AV, true, true},
                                                                             {DK, true, true},
                                                                             {DF, false, true}}));
}
