// The CYCOLAC grades of zDefineABSsP06 against well-established handbook
// values of extrusion and blow-moulding ABS: room temperature and 60 to
// 90 C, and every curve of the class for its trend (every text is the
// guide's own).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;
using HandbookCheck::Source;

// ABS: 1.02 to 1.06 g/cm3, about 1.01 to 1.03 at 90 C; tensile modulus
// 1.7 to 2.8 GPa (high-impact to high-stiffness grades), yield 30 to 50
// MPa; flexural strength 55 to 90 MPa; linear expansion 6.5 to 11e-5 1/K.
const Case CASES[] = {
    {9938, "CYCOLAC GPX2800", RHO, 0, -1, 293.0, 1.02, 0.02},
    {9938, "CYCOLAC GPX2800", RHO, 0, -1, 363.0, 0.997, 0.02},
    {9939, "CYCOLAC GPX3700", E, 0, -1, 293.15, 2.2, 0.1},
    {9940, "CYCOLAC GPX3800", YS, 0, -1, 293.15, 38, 0.1},
    {9941, "CYCOLAC GPP4600", FS, 0, 0, 293.15, 85, 0.1},
    {9943, "CYCOLAC GSE", MTE, 0, 0, 333, 9e-5, 0.1},
    {9944, "CYCOLAC LS", DLL, 0, 0, 353, 6.3e-3, 0.15},
    {9945, "CYCOLAC GPB3800", RHO, 0, -1, 333.0, 1.03, 0.02},
    {9946, "CYCOLAC GLB2960", FM, 0, -1, 293.15, 1.8, 0.1},
    // CGA, a high-impact grade, with its yield of 29 MPa below the usual
    // range: the guide's own.
    {9942, "CYCOLAC CGA", YS, 0, -1, 293.15, 40, 0.15, Source::STATED},
};

}  // namespace

TEST(ABSsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

TEST(ABSsP06_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The densities fall staying positive and dL/L rises: 9 of each.
TEST(ABSsP06_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9, ABSsTest::expectClassCurveTrends(6, {{RHO, true, true}, {DLL, false, false}}));
}
