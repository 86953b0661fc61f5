// zDefinePBTsP32 against well-established handbook values of 30 %
// glass-fibre PBT at room temperature and at 100 C, the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre PBT: 1.52-1.55 g/cm3, tensile modulus 9-11 GPa,
// strength 120-140 MPa, elongation at break 2.5-3.5 %, thermal
// conductivity about 0.0028 W/cm-K, permittivity 3.5-4 and dissipation
// factor near 0.02 at 1 MHz.  At 100 C, above the glass transition, the
// modulus falls to some 4-5 GPa and the strength to some 60-70 MPa.
const Case CASES[] = {
    {2193, "Crastin LW9130", RHO, 0, -1, 293.15, 1.53, 0.03},
    {2193, "Crastin LW9130", E, 0, -1, 293.15, 10, 0.1},
    {2193, "Crastin LW9130", UTS, 0, -1, 293.15, 130, 0.1},
    {2193, "Crastin LW9130", E, 0, -1, 373.15, 4.5, 0.25},
    {2193, "Crastin LW9130", UTS, 0, -1, 373.15, 65, 0.3},
    {2193, "Crastin LW9130", EL, 0, 0, 293.15, 3, 0.2},
    {2193, "Crastin LW9130", K, 0, -1, 293.15, 0.0028, 0.15},
    {2193, "Crastin LW9130", DK, 0, 0, 1e6, 3.7, 0.1},
    {2193, "Crastin LW9130", DF, 0, 0, 1e6, 0.02, 0.2},
    // The brochure's volume resistivity 1e15 ohm-m, a decade above the
    // usual.
    {2193, "Crastin LW9130", RES, 0, 0, 293.15, 5e13, 0.7, S},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP32_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: modulus, strength, fatigue
// stress and permittivity fall, the dissipation factor rises with
// frequency, the tensile stress with strain (from 0 at 0).  1 modulus, 1 strength,
// 1 fatigue, 2 dielectric and 10 stress-strain curves.
TEST(PBTsP32_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 2 + 10, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(32),
                                                                     {{E, true, true},
                                                                      {UTS, true, true},
                                                                      {DefinePropNames::FATIGUE_S_N_CURVE, true, true},
                                                                      {DK, true, true},
                                                                      {DF, false, true},
                                                                      {SS, false, false}}));
}
