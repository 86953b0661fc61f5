// The grades of zDefinePBTsP42 against well-established handbook values of
// unfilled PBT at room temperature and at 100 C, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3 (about 0.03 less at 100 C), modulus about
// 2.5 GPa, yield strength 50-56 MPa, flexural modulus about 2.3 GPa and
// strength about 80 MPa, expansion some 9e-5 1/K below its glass
// transition and some 1.2e-4 above it, volume resistivity 1e14-1e15 ohm-m.
// 5010R8M, a softened grade, is held to a modulus of 1.6 GPa and a yield
// strength of 45 MPa.
const Case CASES[] = {
    {12663, "NOVADURAN 5010R5 L", RHO, 0, -1, 293.15, 1.31, 0.03},
    {12663, "NOVADURAN 5010R5 L", RHO, 0, -1, 373.15, 1.28, 0.03},
    {12663, "NOVADURAN 5010R5 L", E, 0, -1, 293.15, 2.5, 0.15},
    {12663, "NOVADURAN 5010R5 L", YS, 0, -1, 293.15, 55, 0.15},
    {12663, "NOVADURAN 5010R5 L", FM, 0, 0, 293.15, 2.4, 0.15},
    {12663, "NOVADURAN 5010R5 L", MTE, 0, 2, 293.15, 9e-5, 0.2},
    {12663, "NOVADURAN 5010R5 L", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {10023, "NOVADURAN 5010R5-L2", RHO, 0, -1, 293.15, 1.31, 0.03},
    {10023, "NOVADURAN 5010R5-L2", E, 0, -1, 293.15, 2.5, 0.15},
    {10023, "NOVADURAN 5010R5-L2", FS, 0, -1, 293.15, 85, 0.15},
    {10023, "NOVADURAN 5010R5-L2", RES, 0, -1, 293.15, 4e14, 0.5},
    {10027, "NOVADURAN 5010R8M", RHO, 0, -1, 293.15, 1.30, 0.03},
    {10027, "NOVADURAN 5010R8M", E, 0, -1, 293.15, 1.6, 0.15},
    {10027, "NOVADURAN 5010R8M", YS, 0, -1, 293.15, 45, 0.15},
    {10027, "NOVADURAN 5010R8M", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {10025, "NOVADURAN 5010TRXA", RHO, 0, -1, 373.15, 1.24, 0.03},
    {10025, "NOVADURAN 5010TRXA", YS, 0, -1, 293.15, 50, 0.15},
    {10026, "NOVADURAN 5010TRX5", RHO, 0, -1, 293.15, 1.26, 0.03},
    {10026, "NOVADURAN 5010TRX5", FM, 0, -1, 293.15, 2.3, 0.15},
    {10026, "NOVADURAN 5010TRX5", MTE, 0, 2, 293.15, 9e-5, 0.2},
    {10028, "NOVADURAN 5020", RHO, 0, -1, 293.15, 1.31, 0.03},
    {10028, "NOVADURAN 5020", YS, 0, -1, 293.15, 50, 0.15},
    {10028, "NOVADURAN 5020", FS, 0, -1, 293.15, 80, 0.15},
};

const HandbookCheck::Family& family() { return PBTsTest::classFamily(42); }

}  // namespace

TEST(PBTsP42_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, family().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 18 dL/L,
// 18 MTE, 18 CTE and 6 density curves.
TEST(PBTsP42_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 18 + 18 + 6, PBTsTest::P31Line::expectLineTrends(42));
}
