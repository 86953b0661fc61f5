// The glass-reinforced Celcon grades of zDefineAcetalsP01 against
// well-established handbook values of glass-bead and glass-fibre POM: room
// temperature and 80 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Glass-bead POM (plastics handbooks): 10 % about 1.48 g/cm3 and 3 GPa,
// 25 % about 1.58 g/cm3 and 3.7 GPa, expanding about 75e-6 1/K alike in
// both directions.  Glass-fibre POM: 10 % about 1.48 g/cm3, 4.5 GPa and
// 80 MPa (45 MPa at 80 C); 15 % about 1.5 g/cm3 and 5.5 to 6 GPa; 20 %
// about 1.55 g/cm3, 7 GPa and 100 MPa, 40e-6 1/K along the flow.
const Case CASES[] = {
    {13227, "Celcon GB10", RHO, 0, -1, 293.15, 1.48, 0.02}, {13227, "Celcon GB10", E, 0, -1, 293.15, 3.0, 0.08},
    {13228, "Celcon GB25", RHO, 0, -1, 293.15, 1.58, 0.02}, {13228, "Celcon GB25", E, 0, -1, 293.15, 3.7, 0.08},
    {13228, "Celcon GB25", CTE, 0, 2, 300, 7.5e-5, 0.1},    {13229, "Celcon GC10", RHO, 0, -1, 293.15, 1.48, 0.02},
    {13229, "Celcon GC10", E, 0, -1, 293.15, 4.5, 0.08},    {13229, "Celcon GC10", UTS, 0, 0, 293.15, 80, 0.1},
    {13229, "Celcon GC10", UTS, 0, 0, 353.15, 45, 0.12},    {13230, "Celcon GC15", RHO, 0, -1, 293.15, 1.5, 0.02},
    {13230, "Celcon GC15", FM, 0, -1, 293.15, 5.7, 0.08},   {13231, "Celcon GC20", RHO, 0, -1, 293.15, 1.55, 0.02},
    {13231, "Celcon GC20", E, 0, -1, 293.15, 7.0, 0.08},    {13231, "Celcon GC20", UTS, 0, 0, 293.15, 100, 0.1},
    {13231, "Celcon GC20", MTE, 0, 0, 300, 4e-5, 0.15},     {13231, "Celcon GC20", RHO, 0, -1, 328, 1.545, 0.02},
};

}  // namespace

TEST(AcetalsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP01_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, EL, SS, MTE, CTE});
}

// The class's curves: the density and GC10's strength fall with
// temperature staying positive, dL/L rises with it and the stress with
// strain: 4 densities, 12 dL/L, 1 strength and 18 stress-strain curves.
TEST(AcetalsP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 1 + 18, AcetalsTest::expectClassCurveTrends(
                                 1, {{RHO, true, true}, {DLL, false, false}, {UTS, true, true}, {SS, false, false}}));
}
