// The 25 % glass-fibre Celcon grades of zDefineAcetalsP02 against
// well-established handbook values of 25 % glass-fibre POM: room
// temperature and 55 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// 25 % glass-fibre POM (plastics handbooks): 1.58 to 1.6 g/cm3, 8.5 to 9
// GPa, 110 to 130 MPa and 2 to 3 % elongation, 2 to 3e-5 1/K along the
// flow and 1.2e-4 across it; its tensile creep modulus at 40 C under 20
// MPa about 7 GPa after an hour and 4 GPa after 10,000 h.
const Case CASES[] = {
    {13232, "Celcon GC25A", RHO, 0, -1, 293.15, 1.59, 0.02}, {13232, "Celcon GC25A", RHO, 0, -1, 328, 1.575, 0.02},
    {13232, "Celcon GC25A", E, 0, -1, 293.15, 8.8, 0.05},    {13232, "Celcon GC25A", UTS, 0, 0, 293.15, 115, 0.1},
    {13232, "Celcon GC25A", CTE, 0, 0, 300, 2.5e-5, 0.15},   {13232, "Celcon GC25A", CM, 0, 1, 1, 7.0, 0.1},
    {13232, "Celcon GC25A", CM, 0, 1, 10000, 4.0, 0.1},      {13233, "Celcon GC25T", RHO, 0, -1, 293.15, 1.59, 0.02},
    {13233, "Celcon GC25T", E, 0, -1, 293.15, 8.8, 0.05},    {13233, "Celcon GC25T", UTS, 0, 0, 293.15, 125, 0.1},
    {13233, "Celcon GC25T", CTE, 0, 1, 300, 1.2e-4, 0.1},
};

}  // namespace

TEST(AcetalsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP02_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, MTE, CTE, SS, CM, IC, CS});
}

// The class's curves: the density, creep moduli and creep strengths fall
// staying positive, dL/L rises with temperature and the stress with
// strain, but GC25A's at 120 C, whose quoted curve tops out just before
// its end: 2 densities, 6 dL/L, 13 stress-strain, 5 creep-modulus, 5
// isochronous and 3 creep-strength curves.
TEST(AcetalsP02_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 13 + 5 + 5 + 3, AcetalsTest::expectClassCurveTrends(2,
                                                                        {{RHO, true, true},
                                                                         {DLL, false, false},
                                                                         {SS, false, false},
                                                                         {CM, true, true},
                                                                         {IC, false, false},
                                                                         {CS, true, true}},
                                                                        {{13232, SS, 0, 6}}));
}
