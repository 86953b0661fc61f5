// The Celstran composites of zDefinePolyphenyleneSulfideP00 against
// well-established handbook values of carbon and glass fibre PPS: room
// temperature and 55 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Unidirectional PPS tapes (composite handbooks): 60 % carbon fibre about
// 1.55 g/cm3, 100 to 120 GPa and 2 GPa along the fibres; 60 % glass fibre
// about 1.9 g/cm3, 30 to 35 GPa and 0.8 GPa.  40 % carbon fibre PPS about
// 1.45 to 1.5 g/cm3 and 30 to 38 GPa, at 55 C barely lighter; its
// expansion transverse to the flow about that of glass-filled PPS across
// it, 25 to 30e-6 1/K.
const Case CASES[] = {
    {13386, "Celstran CFR-TP PPS CF60-01 tape", RHO, 0, -1, 293.15, 1.55, 0.03},
    {13386, "Celstran CFR-TP PPS CF60-01 tape", E, 0, 0, 293.15, 110, 0.1},
    {13386, "Celstran CFR-TP PPS CF60-01 tape", UTS, 0, 0, 293.15, 2000, 0.1},
    {13387, "Celstran CFR-TP PPS GF60-01 tape", RHO, 0, -1, 293.15, 1.9, 0.03},
    {13387, "Celstran CFR-TP PPS GF60-01 tape", E, 0, 0, 293.15, 33, 0.1},
    {13387, "Celstran CFR-TP PPS GF60-01 tape", UTS, 0, 0, 293.15, 800, 0.1},
    {13388, "Celstran PPS-CF40-01", RHO, 0, -1, 293.15, 1.48, 0.03},
    {13388, "Celstran PPS-CF40-01", RHO, 0, -1, 328, 1.485, 0.03},
    {13388, "Celstran PPS-CF40-01", E, 0, -1, 293.15, 34, 0.12},
    {13388, "Celstran PPS-CF40-01", CTE, 0, 1, 300, 27.5e-6, 0.15},
};

}  // namespace

TEST(PolyphenyleneSulfideP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyphenyleneSulfideP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, SS, MTE, CTE});
}

// The class's curves: the density falls staying positive, dL/L rises with
// temperature and the stress with strain; 1 density, 3 dL/L and 2
// stress-strain curves.
TEST(PolyphenyleneSulfideP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 2, PolyphenyleneSulfideTest::expectCurveTrendsOf(
                           {13386, 13387, 13388}, {{RHO, true, true}, {DLL, false, false}, {SS, false, false}}));
}
