// The Elvax grades and TECHNOMELT hot melts of zDefineEVAsP01 against
// well-established handbook values of EVA copolymers and EVA hot melts:
// room temperature, 49 C and the melt, and the curves for their trend
// (every text is its source's own).
#include <gtest/gtest.h>

#include "data/EVAsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace EVAsTest::Handbook;

// EVA of 9 to 15 % vinyl acetate: 0.93 g/cm3; tensile strength 15 to 25
// MPa at room temperature, about 10 at 50 C; flexural modulus 0.07 to 0.11
// GPa.  EVA hot melts: 0.94 to 0.99 g/cm3, melt viscosity 1 to 20 Pa s at
// 175 C, the usual grades about 3 to 15; volume resistivity 1e13 to 1e15
// ohm-m.
const Case CASES[] = {
    {970, "Elvax 560 (15% VA, 2.5 MI)", RHO, 0, -1, 293.15, 0.93, 0.02},
    {970, "Elvax 560 (15% VA, 2.5 MI)", UTS, 0, 0, 296, 19, 0.15},
    {971, "Elvax 660 (12% VA, 2.5 MI)", FM, 0, -1, 296, 0.075, 0.1},
    {973, "Elvax 750 (9% VA, 7 MI)", UTS, 0, 0, 322, 9, 0.15},
    {11396, "TECHNOMELT 1X", RHO, 0, -1, 293.15, 0.96, 0.03},
    {11396, "TECHNOMELT 1X", RES, 0, -1, 293.15, 5e13, 0.6},
    {11081, "TECHNOMELT 740", VIS, 1, -1, 448.15, 8, 0.6},
    {11400, "TECHNOMELT 1942", VIS, 1, -1, 448.15, 8, 0.6},
    {11083, "TECHNOMELT COOLMELT", RHO, 0, -1, 293.15, 0.97, 0.03},
};

}  // namespace

TEST(EVAsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

// The flexural moduli and tensile strengths fall with temperature staying
// positive (4 of each), and the melt viscosities (but 1X's, which rises
// again above 494 K) fall staying positive (7).
TEST(EVAsP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 7, EVAsTest::expectClassCurveTrends(1, {{FM, true, true}, {UTS, true, true}, {VIS, true, true}},
                                                        {{11396, VIS, 1, -1}}));
}
