// The ATEVA and Elvax grades of zDefineEVAsP00 against well-established
// handbook values of EVA copolymers: room temperature and 49 C, and the
// Elvax curves for their trend (every text is its source's own).
#include <gtest/gtest.h>

#include "data/EVAsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace EVAsTest::Handbook;

// EVA: density 0.93 g/cm3 at 12 % vinyl acetate rising to 0.95 to 0.96 at
// 28 to 40 %; tensile strength 10 to 20 MPa at 12 to 18 %, 5 to 15 MPa at
// 28 to 40 %, falling to a few MPa at 50 C; elongation 700 to 1000 %;
// flexural modulus 0.05 to 0.2 GPa at 12 to 18 %, about 0.01 to 0.02 at
// 28 %.
const Case CASES[] = {
    {12957, "ATEVA 1241 (12% VA, 10 MFI)", RHO, 0, -1, 293.15, 0.93, 0.02},
    {12957, "ATEVA 1241 (12% VA, 10 MFI)", UTS, 0, 0, 293.15, 14, 0.15},
    {12960, "ATEVA 3325A (33% VA, 43 MFI)", RHO, 0, -1, 293.15, 0.955, 0.02},
    {12961, "ATEVA 4030AC (40% VA, 55 MFI)", EL, 0, 0, 293.15, 1000, 0.2},
    {962, "Elvax 250 (28% VA, 25 MI)", RHO, 0, -1, 293.15, 0.95, 0.02},
    {962, "Elvax 250 (28% VA, 25 MI)", UTS, 0, 0, 296, 9, 0.15},
    {966, "Elvax 450 (18% VA, 8 MI)", UTS, 0, 0, 296, 15, 0.15},
    {966, "Elvax 450 (18% VA, 8 MI)", FM, 0, -1, 296, 0.04, 0.2},
    {968, "Elvax 470 (18% VA, 0.7 MI)", EL, 0, 0, 296, 750, 0.15},
    {968, "Elvax 470 (18% VA, 0.7 MI)", UTS, 0, 0, 322, 9.7, 0.15},
};

}  // namespace

TEST(EVAsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(CASES));
}

// The flexural moduli and tensile strengths fall with temperature staying
// positive: 8 of each.
TEST(EVAsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 8, EVAsTest::expectClassCurveTrends(0, {{FM, true, true}, {UTS, true, true}}));
}
