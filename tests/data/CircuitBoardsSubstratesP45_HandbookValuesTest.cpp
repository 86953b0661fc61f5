// The halogen-free laminate and prepreg of zDefineCircuitBoardsSubstratesP45
// against well-established handbook values of glass-cloth reinforced,
// resin-rich low-loss laminates: the expansion at room temperature and
// above the glass transition, the permittivity and dissipation factor at
// 1, 5 and 10 GHz; every curve sampled for its sign and its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45::Handbook;

constexpr long LAMINATE = 10496, PREPREG = 10497;
const char *const LAM = "Halogen-free laminate R-A555(W)", *const PRE = "Halogen-free prepreg R-A550(W)";

// Woven E-glass laminates of about 50 % glass by weight (the handbooks'
// FR-4 class): 12 to 16 ppm/K in the plane, held by the cloth; through the
// thickness 40 to 60 ppm/K below the glass transition for unfilled epoxy
// and 30 to 45 for the filled halogen-free resins, four to six times that
// above it, so that the mean from 20 C to 30 C above a 200 C glass
// transition is about 6e-5 1/K.  Resin-rich constructions (55 to 78 %
// resin, about 70 to 85 % resin by volume) of the low-loss resins: a
// relative permittivity of 3.3 to 3.8 from 1 to 10 GHz, slowly falling,
// and a dissipation factor of 0.006 to 0.012, slowly rising.
const Case CASES[] = {
    {LAMINATE, LAM, MTE, 0, 0, 300, 1.3e-5, 0.15},
    {LAMINATE, LAM, MTE, 0, 1, 300, 1.3e-5, 0.15},
    {LAMINATE, LAM, CTE, 0, 0, 400, 1.3e-5, 0.15},
    {LAMINATE, LAM, MTE, 0, 2, 300, 4.0e-5, 0.2},
    {LAMINATE, LAM, MTE, 0, 2, 420, 4.0e-5, 0.2},
    {LAMINATE, LAM, MTE, 0, 2, 503, 6.3e-5, 0.2},
    {LAMINATE, LAM, DLL, 0, 2, 503, 1.32e-2, 0.2},
    {LAMINATE, LAM, DK, 0, 0, 1e9, 3.5, 0.1},
    {LAMINATE, LAM, DK, 0, 0, 1e10, 3.5, 0.1},
    {LAMINATE, LAM, DK, 4, -1, 1e9, 3.5, 0.1},
    {LAMINATE, LAM, DK, 4, -1, 1e10, 3.5, 0.1},
    {LAMINATE, LAM, DF, 4, -1, 1e9, 0.009, 0.3},
    {LAMINATE, LAM, DF, 4, -1, 5e9, 0.009, 0.3},
    {LAMINATE, LAM, DF, 4, -1, 1e10, 0.009, 0.3},
    {PREPREG, PRE, DK, 7, -1, 1e9, 3.5, 0.1},
    {PREPREG, PRE, DK, 7, -1, 1e10, 3.5, 0.1},
    {PREPREG, PRE, DF, 7, -1, 5e9, 0.009, 0.3},
    {PREPREG, PRE, DF, 7, -1, 1e10, 0.009, 0.3},
};

}  // namespace

TEST(CircuitBoardsSubstratesP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, cb45::classFamily(45).expectAgreeingUnsourced(CASES));
}

// dL/L and the mean coefficients rise with temperature (3 and 3), the
// permittivities fall and stay positive with frequency and the
// dissipation factors rise (30 each: 28 constructions and two averages).
TEST(CircuitBoardsSubstratesP45_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 3 + 30 + 30, PolymerGradesTest::expectCurveTrends(
                                 cb45::classFamily(45),
                                 {{DLL, false, false}, {MTE, false, true}, {DK, true, true}, {DF, false, true}}));
}
