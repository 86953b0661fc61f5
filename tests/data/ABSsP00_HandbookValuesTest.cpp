// The printed ABS and the CYCOLAC grades of zDefineABSsP00 against
// well-established handbook values of ABS and ABS/PC blends: room
// temperature and 60 C, and every curve of the class for its trend (the
// class supplies no text of its own: every curve is its source's).
#include <gtest/gtest.h>

#include "data/ABSsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ABSsTest::Handbook;
using HandbookCheck::Source;

// ABS (plastics handbooks): 1.04 to 1.06 g/cm3, 1.03 at 60 C; tensile
// modulus 2.0 to 2.5 GPa, tensile strength about 40 MPa, yield 40 to 50
// MPa, flexural modulus 2.2 to 2.6 GPa and strength 65 to 85 MPa; linear
// expansion 7 to 10e-5 1/K; specific heat 1.3 to 1.4 J/(g K), about 0.31
// cal/(g K).  ABS/PC blends: 1.08 to 1.15 g/cm3, expansion about 8e-5 1/K.
const Case CASES[] = {
    {9891, "CYCOLAC BDT5510", RHO, 0, -1, 293.15, 1.05, 0.02},
    {9891, "CYCOLAC BDT5510", RHO, 0, -1, 333.15, 1.033, 0.02},
    {9891, "CYCOLAC BDT5510", E, 0, -1, 293.15, 2.3, 0.1},
    {9892, "CYCOLAC BDT6500", YS, 0, -1, 293.15, 45, 0.15},
    {9891, "CYCOLAC BDT5510", FM, 0, -1, 293.15, 2.4, 0.1},
    {9892, "CYCOLAC BDT6500", FS, 0, 0, 293.15, 75, 0.15},
    {9893, "CYCOLAC DL100", RHO, 0, -1, 293.15, 1.1, 0.04},
    {9894, "CYCOLAC DL100LG", RHO, 0, -1, 333.15, 1.07, 0.04},
    {9894, "CYCOLAC DL100LG", MTE, 0, 2, 300, 8e-5, 0.1},
    {9897, "CYCOLAC EX58", CTE, 0, 2, 300, 9e-5, 0.2},
    {9898, "CYCOLAC EX75", RHO, 0, -1, 313.15, 1.035, 0.02},
    {15122, "ABS", E, 0, 0, 293.15, 2.3, 0.1},
    {15122, "ABS", UTS, 0, 0, 293.15, 40, 0.1},
    {15122, "ABS", CP, 0, 0, 293.15, 0.31, 0.05},
    // The sheet's expansion of BDT6500, 1.55e-4 1/K, about twice that of
    // moulded ABS; the printed specimens of the thermal study hold the
    // higher density and conductivity of their 100 % infill: the sources'
    // own.
    {9892, "CYCOLAC BDT6500", MTE, 0, 0, 300, 9e-5, 0.2, Source::QUOTED},
    {15122, "ABS", RHO, 0, 0, 293.0, 1.04, 0.05, Source::QUOTED},
    {15122, "ABS", K, 0, 3, 293.15, 0.0018, 0.1, Source::STATED},
};

}  // namespace

TEST(ABSsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

TEST(ABSsP00_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(ABSsP00_HandbookValues, CurvesArePositive) { grades().expectNonNegative({RHO, MTE, CTE, K, DIF, CP}); }

// The class's curves: the densities fall staying positive, dL/L rises, the
// strain amplitudes fall with the number of cycles staying positive: 9
// densities, 24 dL/L and 3 strain-life curves.
TEST(ABSsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 24 + 3, ABSsTest::expectClassCurveTrends(
                            0, {{RHO, true, true}, {DLL, false, false}, {P::FATIGUE_E_N_CURVE, true, true}}));
}
