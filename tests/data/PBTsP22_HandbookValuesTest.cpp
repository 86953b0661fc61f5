// zDefinePBTsP22 against well-established handbook values of 30 % glass
// fibre flame-retardant PBT and of 40 % glass fibre PBT (Celanex 3314 to
// 3400): room temperature values and the melt, the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int AV = P::APPARENT_VISCOSITY;

// 30 % glass fibre flame-retardant PBT (polymer handbooks): tensile
// modulus 10-11 GPa, strength 120-140 MPa, density 1.63-1.70 g/cm3,
// expansion in the flow 2-3e-5 1/K, permittivity 3.7-4.0 at 1 MHz, the
// melt at 250 C about 100-200 Pa-s at 1000 1/s.  40 % glass fibre PBT:
// modulus 12-13 GPa, strength 140-150 MPa, density 1.62-1.66, expansion in
// the flow 1.5-2.5e-5 1/K, permittivity about 4.0 at 1 MHz.
const Case CASES[] = {
    {13027, "Celanex 3314", E, 0, 0, 293.15, 10.5, 0.1},
    {13027, "Celanex 3314", UTS, 0, 0, 293.15, 130, 0.1},
    {13027, "Celanex 3314", RHO, 0, -1, 293, 1.66, 0.03},
    {13027, "Celanex 3314", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {9866, "Celanex 3316", E, 0, 0, 293.15, 10.5, 0.1},
    {9866, "Celanex 3316", UTS, 0, 0, 293.15, 130, 0.1},
    {9866, "Celanex 3316", RHO, 0, -1, 293, 1.66, 0.03},
    {9866, "Celanex 3316", AV, 1, 0, 1000, 150, 0.3},
    {9866, "Celanex 3316", SS, 0, 0, 0.01, 90, 0.15},
    {13028, "Celanex 3316 HR", E, 0, 0, 293.15, 10.5, 0.1},
    {13028, "Celanex 3316 HR", RHO, 0, -1, 293, 1.66, 0.03},
    {13029, "Celanex 3400", E, 0, 0, 293.15, 12.5, 0.1},
    {13029, "Celanex 3400", UTS, 0, 0, 293.15, 145, 0.1},
    {13029, "Celanex 3400", RHO, 0, -1, 293, 1.64, 0.02},
    {13029, "Celanex 3400", MTE, 0, 0, 300, 2e-5, 0.3},
    {13029, "Celanex 3400", DK, 0, 0, 1e6, 4.0, 0.1},
    // 3314's permittivity, 2.8 at 100 Hz rising to 3.4 at 1 MHz, below
    // the 3.7-4.0 of glass fibre flame-retardant PBT: the data sheet's.
    {13027, "Celanex 3314", DK, 0, 0, 1e6, 3.85, 0.1, Q},
    // 3316 HR's strength 115 MPa, below the 120-140 MPa of its kind: the
    // data sheet's.
    {13028, "Celanex 3316 HR", UTS, 0, 0, 293.15, 130, 0.1, S},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP22_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(16, PBTsTest::classFamily(22).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP22_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(22).expectSourcesOwnOf(CASES); }

TEST(PBTsP22_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(22).expectNonNegative({RHO, SS, AV, DK, DF});
}

// The densities and the melt viscosities fall, the dL/L, the stress-strain
// curves (from 0) and the dissipation factor rise: 4 density,
// 6 viscosities, 12 dL/L, 2 stress-strain curves and 1 dissipation factor.
TEST(PBTsP22_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 6 + 12 + 2 + 1,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(22), {{RHO, true, true},
                                                                             {AV, true, true},
                                                                             {DLL, false, false},
                                                                             {SS, false, false},
                                                                             {DF, false, true}}));
}
