// zDefinePBTsP08 against well-established handbook values of 20 % glass
// fibre PBT, the sources' own deviations, and every curve of the class
// sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 20 % glass fibre PBT: about 1.45 g/cm3, 7-8 GPa, 110-125 MPa at room
// temperature and half that above 100 C, 2.5-3.5 % at break, expansion in
// the flow 30-40e-6 1/K, volume resistivity about 1e13-1e14 ohm-m; its
// melt about 1.2 g/cm3 and 1.8 J/g-K.
const Case CASES[] = {
    {12991, "Celanex 2300 GV1/20", RHO, 0, -1, 293.15, 1.45, 0.02},
    {12991, "Celanex 2300 GV1/20", E, 0, 0, 293.15, 7.5, 0.1},
    {12991, "Celanex 2300 GV1/20", UTS, 0, 0, 296.15, 118, 0.08},
    {12991, "Celanex 2300 GV1/20", UTS, 0, 0, 373.15, 65, 0.15},
    {12991, "Celanex 2300 GV1/20", EL, 0, 0, 296.15, 3.0, 0.15},
    {12991, "Celanex 2300 GV1/20", MTE, 0, 0, 300, 35e-6, 0.15},
    {12991, "Celanex 2300 GV1/20", RES, 0, 0, 293.15, 3e13, 0.7},
    {12991, "Celanex 2300 GV1/20", RHO, 1, -1, 500, 1.2, 0.05},
    {12991, "Celanex 2300 GV1/20", CP, 1, -1, 500, 1.85 / 4.184, 0.1},
    {12991, "Celanex 2300 GV1/20", P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 7.0, 0.1},
    // The data sheet's permittivity, 4.2 at 100 Hz, is its own: quoted.
    {12991, "Celanex 2300 GV1/20", DK, 0, 0, 100, 3.7, 0.1, Q},
};

}  // namespace

TEST(PBTsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP08_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP08_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(8).expectNonNegative(
      {UTS, SS, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// Every curve of the class over its x axis: the melt density, strength,
// permittivity, melt viscosity, creep modulus and creep strength fall,
// dL/L rises with temperature, the tensile and isochronous stresses with
// strain: 1 dL/L, 1 density, 1 strength, 1 permittivity, 3 melt
// viscosity, 8 creep modulus, 3 creep strength, 3 stress-strain and 5
// isochronous curves.
TEST(PBTsP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 1 + 3 + 8 + 3 + 3 + 5,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(8), {{RHO, true, true},
                                                                            {UTS, true, true},
                                                                            {DK, true, true},
                                                                            {P::APPARENT_VISCOSITY, true, true},
                                                                            {P::CREEP_MODULUS_PLASTICS, true, true},
                                                                            {P::CREEP_STRENGTH, true, true},
                                                                            {DLL, false, false},
                                                                            {SS, false, false},
                                                                            {P::ISOCHRONOUS_CREEP, false, false}}));
}
