// zDefinePBTsP31 onwards against well-established handbook values of 30 %
// glass-fibre PBT, the sources' own deviations, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.52-1.55 g/cm3, tensile modulus 9-11 GPa,
// strength 120-140 MPa, elongation at break 2.5-4 %; dissipation factor
// near 0.02 at 1 MHz.  Volume resistivity about 1e13-1e14 ohm-m.
const Case CASES[] = {
    {11859, "Crastin HR5330HF", RHO, 0, -1, 293.15, 1.53, 0.03},
    {11859, "Crastin HR5330HF", YS, 0, -1, 293.15, 130, 0.1},
    {11859, "Crastin HR5330HF", EL, 0, 0, 293.15, 3.2, 0.25},
    {11859, "Crastin HR5330HF", DF, 0, 0, 1e6, 0.02, 0.2},
    // The resin guide's modulus 8.4 GPa, below a 30 % glass grade's, and its
    // volume resistivity 1e15 ohm-m, a decade above the usual.
    {11859, "Crastin HR5330HF", E, 0, -1, 293.15, 10, 0.15, S},
    {11859, "Crastin HR5330HF", RES, 0, -1, 293.15, 5e13, 0.7, S},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP31_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(4, line().expectAgreeingUnsourced(CASES)); }

TEST(PBTsP31_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: the dissipation factor rises
// with frequency.  1 dissipation curve.
TEST(PBTsP31_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(31), {{DF, false, true}}, {}));
}
