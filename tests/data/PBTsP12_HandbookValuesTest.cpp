// zDefinePBTsP12 against well-established handbook values of glass-fibre
// reinforced PBT/PET, and every curve sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 15 % glass fibre PBT/PET: about 1.42 g/cm3, 6-6.5 GPa, 100-110 MPa at
// room temperature and about half that above 100 C, 2-3 % at break,
// expansion in the flow 30-40e-6 1/K; its melt about 1.2 g/cm3; a
// tensile creep modulus of about 5.5 GPa after 1 h at 23 C and 30 MPa,
// some 3.5 GPa after 1,000 h, about 3 GPa after 1 h at 60 C and 10 MPa.
// 20 % glass fibre PBT/PET: about 1.47 g/cm3, 7-8 GPa, 125-135 MPa, about
// 3 % at break.
const Case CASES[] = {
    {12998, "Celanex 2302 GV1/15", RHO, 0, -1, 293.15, 1.42, 0.03},
    {12998, "Celanex 2302 GV1/15", E, 0, 0, 293.15, 6.2, 0.1},
    {12998, "Celanex 2302 GV1/15", UTS, 0, 0, 296.15, 105, 0.08},
    {12998, "Celanex 2302 GV1/15", UTS, 0, 0, 373.15, 52, 0.15},
    {12998, "Celanex 2302 GV1/15", EL, 0, 0, 296.15, 2.5, 0.15},
    {12998, "Celanex 2302 GV1/15", MTE, 0, 0, 300, 35e-6, 0.15},
    {12998, "Celanex 2302 GV1/15", RHO, 1, -1, 500, 1.2, 0.05},
    {12998, "Celanex 2302 GV1/15", P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 5.5, 0.1},
    {12998, "Celanex 2302 GV1/15", P::CREEP_MODULUS_PLASTICS, 0, 0, 1000, 3.5, 0.15},
    {12998, "Celanex 2302 GV1/15", P::CREEP_MODULUS_PLASTICS, 1, 0, 1, 3.1, 0.15},
    {12999, "Celanex 2302 GV1/20", RHO, 0, -1, 293.15, 1.47, 0.03},
    {12999, "Celanex 2302 GV1/20", E, 0, 0, 293.15, 7.5, 0.1},
    {12999, "Celanex 2302 GV1/20", UTS, 0, 0, 296.15, 130, 0.08},
    {12999, "Celanex 2302 GV1/20", EL, 0, 0, 296.15, 3, 0.2},
    {12999, "Celanex 2302 GV1/20", MTE, 0, 0, 300, 35e-6, 0.15},
};

}  // namespace

TEST(PBTsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP12_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(12).expectNonNegative(
      {UTS, EL, SS, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// Every curve over its x axis: the strength, permittivity, melt viscosity,
// creep modulus and creep strength fall, dL/L rises with temperature, the
// tensile and isochronous stresses with strain: 2 dL/L, 1 strength, 2
// permittivity, 3 melt viscosity, 10 creep modulus, 10 creep strength, 3
// stress-strain and 9 isochronous curves.
TEST(PBTsP12_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 1 + 2 + 3 + 10 + 10 + 3 + 9,
            PBTsTest::expectClassCurveTrends(
                12, {UTS, DK, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::CREEP_STRENGTH},
                {DLL, SS, P::ISOCHRONOUS_CREEP}));
}
