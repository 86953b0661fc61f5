// zDefinePBTsP12 against well-established handbook values of glass-fibre
// reinforced PBT/PET, and every curve landed so far sampled for its sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 15 % glass fibre PBT/PET: about 1.42 g/cm3, 6-6.5 GPa, 100-110 MPa at
// room temperature and about half that above 100 C, 2-3 % at break,
// expansion in the flow 30-40e-6 1/K; its melt about 1.2 g/cm3.
const Case CASES[] = {
    {12998, "Celanex 2302 GV1/15", RHO, 0, -1, 293.15, 1.42, 0.03},
    {12998, "Celanex 2302 GV1/15", E, 0, 0, 293.15, 6.2, 0.1},
    {12998, "Celanex 2302 GV1/15", UTS, 0, 0, 296.15, 105, 0.08},
    {12998, "Celanex 2302 GV1/15", UTS, 0, 0, 373.15, 52, 0.15},
    {12998, "Celanex 2302 GV1/15", EL, 0, 0, 296.15, 2.5, 0.15},
    {12998, "Celanex 2302 GV1/15", MTE, 0, 0, 300, 35e-6, 0.15},
    {12998, "Celanex 2302 GV1/15", RHO, 1, -1, 500, 1.2, 0.05},
};

}  // namespace

TEST(PBTsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP12_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(12).expectNonNegative({UTS, EL, SS, P::APPARENT_VISCOSITY});
}

// Every curve so far over its x axis: the strength, permittivity and melt
// viscosity fall, dL/L rises with temperature, the tensile stress with
// strain: 1 dL/L, 1 strength, 1 permittivity, 3 melt viscosity and 3
// stress-strain curves.
TEST(PBTsP12_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 3 + 3, PBTsTest::expectClassCurveTrends(12, {UTS, DK, P::APPARENT_VISCOSITY}, {DLL, SS}));
}
