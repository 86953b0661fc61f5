// The records of zDefinePBTsP29 against well-established handbook values of
// 40 % glass/mineral, 40 % long glass fibre and unfilled PBT, and their
// curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 40 % glass/mineral PBT: about 1.6-1.65 g/cm3, 10-12 GPa, 90-110 MPa,
// expansion in the flow about 2-3e-5 1/K, volume resistivity about
// 1e13-1e14 ohm-m; at 55 C (328 K) the density some 0.5 % lower.
// clang-format off
const Case CASES[] = {
    {3356, "Celanex J600", RHO, 0, -1, 293, 1.62, 0.03},
    {3356, "Celanex J600", RHO, 0, -1, 328.16, 1.61, 0.03},
    {3356, "Celanex J600", E, 0, 0, 293.15, 11, 0.15},
    {3356, "Celanex J600", UTS, 0, 0, 293.15, 100, 0.15},
    {3356, "Celanex J600", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {3356, "Celanex J600", RES, 0, -1, 293.15, 3e13, 0.7},
    // 40 % long glass fibre PBT: about 1.6 g/cm3, 12-14 GPa, 160-190 MPa,
    // expansion in the flow under 2e-5 1/K.
    {13385, "Celstran PBT-GF-40-08", RHO, 0, -1, 293, 1.61, 0.03},
    {13385, "Celstran PBT-GF-40-08", RHO, 0, -1, 328.16, 1.60, 0.03},
    {13385, "Celstran PBT-GF-40-08", E, 0, 0, 293.15, 13, 0.15},
    {13385, "Celstran PBT-GF-40-08", UTS, 0, 0, 293.15, 175, 0.15},
    {13385, "Celstran PBT-GF-40-08", MTE, 0, 0, 300, 1.8e-5, 0.25},
    // Unfilled PBT: 1.30-1.31 g/cm3, about 1.21 at 160 C (433 K) past the
    // glass transition; 2.3-2.8 GPa, 50-60 MPa, expansion about 1e-4 1/K
    // near room temperature, 0.0021-0.0029 W/(cm K), permittivity about
    // 3.2 at 1 MHz, volume resistivity about 1e13-1e14 ohm-m.
    {2179, "Crastin 6129 / 6129C", RHO, 0, 0, 293, 1.305, 0.02},
    {2179, "Crastin 6129 / 6129C", RHO, 0, 0, 433.16, 1.22, 0.03},
    {2179, "Crastin 6129 / 6129C", E, 0, 0, 293.15, 2.55, 0.15},
    {2179, "Crastin 6129 / 6129C", YS, 0, 0, 293.15, 56, 0.15},
    {2179, "Crastin 6129 / 6129C", MTE, 0, 2, 300, 1.0e-4, 0.3},
    {2179, "Crastin 6129 / 6129C", K, 0, -1, 293.15, 0.0025, 0.2},
    {2179, "Crastin 6129 / 6129C", DK, 0, 0, 1e6, 3.2, 0.1},
    {2179, "Crastin 6129 / 6129C", RES, 0, -1, 293.15, 3e13, 0.7},
    {2180, "Crastin 6130 / 6130C", RHO, 0, 0, 293, 1.305, 0.02},
    {2180, "Crastin 6130 / 6130C", E, 0, -1, 293.15, 2.55, 0.15},
    {2180, "Crastin 6130 / 6130C", YS, 0, -1, 293.15, 56, 0.15},
    {2181, "Crastin 6131 / 6131C", MTE, 0, 2, 400, 1.4e-4, 0.3},
    {2181, "Crastin 6131 / 6131C", YS, 0, -1, 293.15, 56, 0.15},
};
// clang-format on

}  // namespace

TEST(PBTsP29_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, PBTsTest::lineFamily().expectAgreeing(CASES));
}

// Density and permittivity fall, dL/L rises with temperature: 15 dL/L
// curves, 5 density curves and 2 permittivity curves.
TEST(PBTsP29_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(15 + 5 + 2, PolymerGradesTest::expectCurveTrends(
                            PBTsTest::classFamily(29), {{RHO, true, true}, {DK, true, true}, {DLL, false, false}}, {}));
}
