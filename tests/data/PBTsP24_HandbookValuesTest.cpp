// zDefinePBTsP24 against well-established handbook values of 30 % glass
// fibre PBT, the sources' own deviations, and every curve of the class
// sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa, flexural
// modulus about 9 GPa, expansion in the flow 20-30e-6 1/K, permittivity
// about 3.7 at 1 MHz, volume resistivity about 1e13-1e14 ohm-m.  At 55 C
// (328 K), below the glass transition's steep fall, the density is some
// 0.6 % lower.
const Case CASES[] = {
    {9875, "Celanex 4300", RHO, 0, -1, 293, 1.535, 0.025},
    {9875, "Celanex 4300", RHO, 0, -1, 328.16, 1.525, 0.025},
    {9875, "Celanex 4300", E, 0, 0, 293.15, 10, 0.15},
    {9875, "Celanex 4300", UTS, 0, 0, 293.15, 130, 0.1},
    {9875, "Celanex 4300", FM, 0, -1, 293.15, 9, 0.1},
    {9875, "Celanex 4300", MTE, 0, 0, 300, 25e-6, 0.25},
    {9875, "Celanex 4300", SS, 0, 0, 0.0327, 130, 0.1},
    {9875, "Celanex 4300", DK, 0, 0, 1e6, 3.7, 0.1},
    {13030, "Celanex 4302", E, 0, 0, 293.15, 10, 0.15},
    {13030, "Celanex 4302", UTS, 0, 0, 293.15, 130, 0.1},
    {9884, "Celanex 4302 HS", UTS, 0, 0, 293.15, 130, 0.1},
    {9884, "Celanex 4302 HS", RES, 0, -1, 293.15, 1.5e14, 0.7},
    {13031, "Celanex 4306", RHO, 0, -1, 293, 1.535, 0.025},
    {13031, "Celanex 4306", RHO, 0, -1, 328.16, 1.525, 0.025},
    {13031, "Celanex 4306", E, 0, 0, 293.15, 10, 0.15},
    {13031, "Celanex 4306", MTE, 0, 0, 300, 25e-6, 0.25},
    {13032, "Celanex 4307", E, 0, 0, 293.15, 10, 0.15},
    {13032, "Celanex 4307", UTS, 0, 0, 293.15, 130, 0.1},
    {13032, "Celanex 4307", MTE, 0, 0, 300, 25e-6, 0.25},
    {13032, "Celanex 4307", SS, 0, 0, 0.032, 130, 0.15},
    // The sources' own: 4300's resistivity 1e15 ohm-m and its permittivity
    // 2.8 at 100 Hz, 4302 HS's 2.5 at 1 MHz (the manual's); the densities
    // 1.49 and 1.47 g/cm3 of 4302, 4302 HS and 4307 and 4302's expansion in
    // the flow, 18e-6 1/K (the data sheet's).
    {9875, "Celanex 4300", RES, 0, -1, 293.15, 3e13, 0.7, S},
    {9875, "Celanex 4300", DK, 0, 0, 100, 3.8, 0.1, Q},
    {9884, "Celanex 4302 HS", DK, 0, 0, 1e6, 3.7, 0.1, Q},
    {13030, "Celanex 4302", RHO, 0, -1, 293, 1.535, 0.025, Q},
    {9884, "Celanex 4302 HS", RHO, 0, -1, 293.15, 1.535, 0.025, S},
    {13032, "Celanex 4307", RHO, 0, -1, 293, 1.535, 0.025, Q},
    {13030, "Celanex 4302", MTE, 0, 0, 300, 25e-6, 0.25, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::lineFamily(); }

}  // namespace

TEST(PBTsP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP24_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density and permittivity fall,
// dL/L rises with temperature and the tensile stress with strain.
// Exempted, as the manual gives it: 4300's permittivity, which rises from
// 2.8 at 100 Hz to 3.9 at 1 MHz.  12 dL/L and 4 density curves, 1
// permittivity curve and 2 stress-strain curves.
TEST(PBTsP24_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9875, DK, 0, 0}};
  EXPECT_EQ(12 + 4 + 1 + 2,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(24),
                {{RHO, true, true}, {DK, true, true}, {DLL, false, false}, {SS, false, false}}, exempted));
}
