// zDefinePBTsP31 onwards against well-established handbook values of 30 %
// glass-fibre PBT, the sources' own deviations, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.52-1.55 g/cm3, tensile modulus 9-11 GPa,
// strength 120-140 MPa, elongation at break 2.5-4 %; dissipation factor
// near 0.02 at 1 MHz.  Volume resistivity about 1e13-1e14 ohm-m.
// 20 % glass-fibre PBT/ASA: some 1.35-1.40 g/cm3 (the ASA lighter than the
// PBT), modulus about 7 GPa and strength about 115 MPa at room
// temperature, some 3 GPa and 50 MPa at 100 C, near the ASA's glass
// transition; expansion some 3e-5 1/K in the flow and 1e-4 across it,
// conductivity about 0.0025 W/cm-K, permittivity near 3.4 at 1 MHz.  The
// flame-retardant grades denser (1.5-1.6 g/cm3); 30 % glass fibre stiffer
// and stronger.
const Case CASES[] = {
    {11859, "Crastin HR5330HF", RHO, 0, -1, 293.15, 1.53, 0.03},
    {11859, "Crastin HR5330HF", YS, 0, -1, 293.15, 130, 0.1},
    {11859, "Crastin HR5330HF", EL, 0, 0, 293.15, 3.2, 0.25},
    {11859, "Crastin HR5330HF", DF, 0, 0, 1e6, 0.02, 0.2},
    {2191, "Crastin LW9020", RHO, 0, 0, 293.15, 1.38, 0.05},
    {2191, "Crastin LW9020", E, 0, -1, 293.15, 7, 0.15},
    {2191, "Crastin LW9020", UTS, 0, -1, 293.15, 115, 0.1},
    {2191, "Crastin LW9020", E, 0, -1, 373.15, 3, 0.3},
    {2191, "Crastin LW9020", UTS, 0, -1, 373.15, 50, 0.3},
    {2191, "Crastin LW9020", FM, 0, -1, 293.15, 6.5, 0.15},
    {2191, "Crastin LW9020", K, 0, -1, 293.15, 0.0025, 0.15},
    {2191, "Crastin LW9020", MTE, 0, 0, 310, 3e-5, 0.3},
    {2191, "Crastin LW9020", MTE, 0, 1, 310, 1e-4, 0.3},
    {2191, "Crastin LW9020", DK, 0, 0, 1e6, 3.4, 0.1},
    {2191, "Crastin LW9020", DF, 0, 0, 1e6, 0.017, 0.25},
    {2191, "Crastin LW9020", RES, 0, -1, 293.15, 2e13, 0.6},
    {9809, "Crastin LW9020FR", RHO, 0, 0, 293.15, 1.55, 0.1},
    {9809, "Crastin LW9020FR", YS, 0, -1, 293.15, 110, 0.15},
    {9809, "Crastin LW9020FR", E, 0, -1, 293.15, 8, 0.15},
    {9809, "Crastin LW9020FR", EL, 0, 0, 293.15, 2.2, 0.25},
    {9810, "Crastin LW9030FR", RHO, 0, 0, 293.15, 1.6, 0.05},
    {9810, "Crastin LW9030FR", E, 0, -1, 293.15, 10, 0.1},
    {9810, "Crastin LW9030FR", UTS, 0, -1, 293.15, 125, 0.1},
    {9810, "Crastin LW9030FR", FS, 0, -1, 293.15, 190, 0.1},
    {9810, "Crastin LW9030FR", MTE, 0, 2, 310, 6e-5, 0.2},
    // The resin guide's modulus 8.4 GPa, below a 30 % glass grade's, and its
    // volume resistivity 1e15 ohm-m, a decade above the usual.
    {11859, "Crastin HR5330HF", E, 0, -1, 293.15, 10, 0.15, S},
    {11859, "Crastin HR5330HF", RES, 0, -1, 293.15, 5e13, 0.7, S},
    // LW9020's weighted-average MTE, its source's flow value 3e-5 1/K where
    // (flow + 2 across) / 3 gives 7.67e-5, as its weighted dL/L follows.
    {2191, "Crastin LW9020", MTE, 0, 2, 310, 7.67e-5, 0.3, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP31_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(25, line().expectAgreeingUnsourced(CASES)); }

TEST(PBTsP31_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 4
// dissipation, 3 permittivity, 1 modulus, 1 strength, 1 fatigue, 10
// stress-strain, 9 dL/L, 9 MTE, 9 CTE and 3 density curves.
TEST(PBTsP31_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 3 + 1 + 1 + 1 + 10 + 9 + 9 + 9 + 3, PBTsTest::P31Line::expectLineTrends(31));
}
