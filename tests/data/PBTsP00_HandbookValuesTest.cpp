// zDefinePBTsP00 against well-established handbook values of unfilled and
// 30 % glass fibre PBT: room temperature and elevated temperatures, the
// sources' own deviations, and every curve of the class sampled for its
// sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT (polymer handbooks): 1.30-1.31 g/cm3, tensile modulus 2.3-2.8
// GPa, strength 50-60 MPa, expansion 70-100e-6 1/K below the glass
// transition, permittivity 3.1-3.3 and dissipation factor 0.001-0.02 at
// room temperature, volume resistivity about 1e13-1e14 ohm-m.  30 % glass
// fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa, expansion in the flow
// 20-30e-6 1/K; its strength falls steeply above the glass transition,
// to about 85 MPa at 80 C.
const Case CASES[] = {
    {12964, "Celanex 401 AC", RHO, 0, -1, 293, 1.305, 0.01},
    {12964, "Celanex 401 AC", E, 0, 0, 293.15, 2.55, 0.1},
    {12964, "Celanex 401 AC", UTS, 0, 0, 293.15, 55, 0.1},
    {12964, "Celanex 401 AC", MTE, 0, 0, 250, 85e-6, 0.2},
    {12966, "Celanex 1401 A", RHO, 0, -1, 293, 1.305, 0.01},
    {12966, "Celanex 1401 A", E, 0, 0, 293.15, 2.55, 0.1},
    {12966, "Celanex 1401 A", YS, 0, 0, 293.15, 55, 0.1},
    {15095, "PBT", DK, 0, 5, 1000, 3.2, 0.05},
    {15095, "PBT", DF, 2, 0, 1000, 0.005, 0.7},
    {15095, "PBT", DF, 1, 5, 1000, 0.005, 0.7},
    {12965, "Celanex 733 LD", E, 0, 0, 293.15, 10, 0.1},
    {12965, "Celanex 733 LD", UTS, 0, 0, 293.15, 130, 0.1},
    {12965, "Celanex 733 LD", MTE, 0, 0, 300, 25e-6, 0.2},
    {12965, "Celanex 733 LD", RES, 0, 0, 293.15, 1e14, 0.5},
    {9885, "Celanex 531 HS", RES, 0, -1, 293.15, 3e13, 0.7},
    {12967, "Celanex 1462 Z", RHO, 0, -1, 293, 1.535, 0.015},
    {12967, "Celanex 1462 Z", E, 0, 0, 293.15, 10, 0.1},
    {12967, "Celanex 1462 Z", UTS, 0, 0, 296.15, 130, 0.08},
    {12967, "Celanex 1462 Z", UTS, 0, 0, 353.15, 85, 0.15},
    {12967, "Celanex 1462 Z", MTE, 0, 0, 300, 25e-6, 0.2},
    // The article's 1-minute resistivity, 5e14 ohm-m at room temperature,
    // above the handbooks' 1e13-1e14 as a reading taken before the
    // absorption current has died away: quoted.
    {15095, "PBT", RES, 0, 0, 296, 1e14, 1.0, Q},
    // The unfilled grades' expansion in the flow above 23 C (1.1e-4 1/K of
    // 1401 A, 401 AC's rising to 1.7e-4 above the glass transition) is the
    // data sheet's own: quoted.
    {12966, "Celanex 1401 A", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    // Celanex 733 LD, a low-density grade, 1.43 g/cm3; the heat shock
    // grade 531 HS 1.47 g/cm3, 8.3 GPa and 105 MPa of the polyester
    // manual; its permittivity 2.7 at 100 Hz.
    {12965, "Celanex 733 LD", RHO, 0, -1, 293, 1.535, 0.015, Q},
    {9885, "Celanex 531 HS", RHO, 0, -1, 293.15, 1.535, 0.015, S},
    {9885, "Celanex 531 HS", E, 0, 0, 293.15, 10, 0.1, S},
    {9885, "Celanex 531 HS", UTS, 0, 0, 293.15, 130, 0.1, S},
    {9885, "Celanex 531 HS", DK, 0, 0, 100, 3.7, 0.1, Q},
};

}  // namespace

TEST(PBTsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP00_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(0).expectNonNegative({RHO, E, UTS, SS, DK, DF, RES, COND});
}

// Every curve of the class over its x axis: density, strength, resistivity
// and permittivity fall, dL/L rises with temperature and the tensile
// stress with strain.  Exempted, as their sources run: the article's
// 1-minute resistivity, which rises from 230 to 300 K; the stress of 401
// AC at 23 C and of 1401 A, past their yield peaks, and of 401 AC at 85 C,
// easing by 0.1 % over its last 4 % of strain.
// 2 resistivity and 11 permittivity curves of the article, 531 HS's
// permittivity (rising by 7 % over four decades, within the slack of each
// step), 10 dL/L and 4 density curves of the grades, 1 stress-strain curve
// of 401 AC and 4 of 1462 Z, and 1462 Z's strength curve.
TEST(PBTsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {15095, RES, 0, 0}, {12964, SS, 0, 1}, {12964, SS, 0, 2}, {12966, SS, 0, 0}};
  EXPECT_EQ(2 + 11 + 1 + 10 + 4 + 1 + 4 + 1, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(0),
                                                                                  {{RHO, true, true},
                                                                                   {UTS, true, true},
                                                                                   {RES, true, true},
                                                                                   {DK, true, true},
                                                                                   {DLL, false, false},
                                                                                   {SS, false, false}},
                                                                                  exempted));
}
