// zDefinePBTsP11 against well-established handbook values of 50 % and 30 %
// glass fibre PBT and glass-bead filled PBT, the sources' own deviations,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 50 % glass fibre PBT: about 1.73 g/cm3, 16-17 GPa, 150-160 MPa at room
// temperature and about 85 at 100 C, 1.5-2 % at break, expansion in the
// flow 15-20e-6 1/K, creep modulus about 12 GPa after 1 h at 20 MPa.
// Glass-bead PBT (20 and 30 %): 1.45-1.55 g/cm3, 3.5-4 GPa, yielding at
// about 50 MPa at room temperature and near 25 MPa at 60 C, expansion
// about 90-100e-6 1/K.  30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa,
// 120-140 MPa, expansion in the flow 20-30e-6 1/K; its melt about 1.3
// g/cm3.
const Case CASES[] = {
    {12994, "Celanex 2300 GV1/50", RHO, 0, -1, 293.15, 1.73, 0.03},
    {12994, "Celanex 2300 GV1/50", E, 0, 0, 293.15, 16.5, 0.1},
    {12994, "Celanex 2300 GV1/50", UTS, 0, 0, 296.15, 155, 0.08},
    {12994, "Celanex 2300 GV1/50", UTS, 0, 0, 373.15, 85, 0.15},
    {12994, "Celanex 2300 GV1/50", EL, 0, 0, 296.15, 1.6, 0.2},
    {12994, "Celanex 2300 GV1/50", MTE, 0, 0, 300, 17e-6, 0.2},
    {12994, "Celanex 2300 GV1/50", RES, 0, 0, 293.15, 3e13, 0.7},
    {12994, "Celanex 2300 GV1/50", P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 12.0, 0.1},
    {12995, "Celanex 2300 GV3/20", RHO, 0, -1, 293.15, 1.45, 0.03},
    {12995, "Celanex 2300 GV3/20", E, 0, 0, 293.15, 3.5, 0.15},
    {12995, "Celanex 2300 GV3/20", YS, 0, 0, 296.15, 50, 0.1},
    {12995, "Celanex 2300 GV3/20", YS, 0, 0, 333.15, 25, 0.15},
    {12995, "Celanex 2300 GV3/20", MTE, 0, 0, 300, 95e-6, 0.2},
    {12996, "Celanex 2300 GV3/30", RHO, 0, -1, 293.15, 1.53, 0.03},
    {12996, "Celanex 2300 GV3/30", E, 0, 0, 293.15, 4.0, 0.15},
    {12996, "Celanex 2300 GV3/30", YS, 0, 0, 296.15, 50, 0.1},
    {12996, "Celanex 2300 GV3/30", MTE, 0, 0, 300, 95e-6, 0.2},
    {12997, "Celanex 2300 B GV1/30FC", RHO, 0, -1, 293.15, 1.53, 0.03},
    {12997, "Celanex 2300 B GV1/30FC", E, 0, 0, 293.15, 10, 0.1},
    {12997, "Celanex 2300 B GV1/30FC", UTS, 0, 0, 293.15, 140, 0.1},
    {12997, "Celanex 2300 B GV1/30FC", MTE, 0, 0, 300, 25e-6, 0.2},
    // The data sheet's melt density, 1.55 g/cm3, is its solid density:
    // quoted, with the diffusivity computed from it.
    {12997, "Celanex 2300 B GV1/30FC", RHO, 1, -1, 500, 1.32, 0.05, Q},
};

}  // namespace

TEST(PBTsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP11_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP11_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(11).expectNonNegative(
      {UTS, YS, EL, SS, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// Every curve of the class over its x axis: the strength, yield strength,
// permittivity, melt viscosity, creep modulus and creep strength fall,
// dL/L rises with temperature, the tensile and isochronous stresses with
// strain: 4 dL/L, 1 strength, 2 yield strength, 3 permittivity, 9 melt
// viscosity, 6 creep modulus, 2 creep strength, 11 stress-strain and 4
// isochronous curves.
TEST(PBTsP11_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 2 + 3 + 9 + 6 + 2 + 11 + 4,
            PBTsTest::expectClassCurveTrends(
                11, {UTS, YS, DK, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::CREEP_STRENGTH},
                {DLL, SS, P::ISOCHRONOUS_CREEP}));
}
