// zDefinePBTsP25 against well-established handbook values of 15 and 30 %
// glass fibre PBT and of flame-retardant glass PBT, the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa (about
// 85 MPa at 80 C), flexural modulus about 9 GPa, expansion in the flow
// 20-30e-6 1/K, permittivity about 3.7 at 1 MHz.  15 % glass fibre PBT:
// about 1.41 g/cm3, 5.75 GPa, 100 MPa, expansion in the flow about
// 38e-6 1/K, permittivity about 3.4.  Flame-retardant grades 1.4-1.7
// g/cm3.  Volume resistivity about 1e13-1e14 ohm-m.  At 55 C (328 K) the
// density is some 0.6 % lower.
const Case CASES[] = {
    {13033, "Celanex 4309 AR", MTE, 0, 0, 300, 25e-6, 0.25},
    {13033, "Celanex 4309 AR", FM, 0, -1, 293.15, 9, 0.2},
    {9868, "Celanex 5202", RHO, 0, -1, 293, 1.41, 0.03},
    {9868, "Celanex 5202", RHO, 0, -1, 328.16, 1.40, 0.03},
    {9868, "Celanex 5202", E, 0, 0, 293.15, 5.75, 0.15},
    {9868, "Celanex 5202", UTS, 0, 0, 293.15, 100, 0.15},
    {9868, "Celanex 5202", MTE, 0, 0, 300, 38e-6, 0.2},
    {9869, "Celanex 5202 HF", RHO, 0, -1, 293.15, 1.41, 0.03},
    {9869, "Celanex 5202 HF", E, 0, 0, 293.15, 5.75, 0.15},
    {9869, "Celanex 5202 HF", UTS, 0, 0, 293.15, 100, 0.2},
    {9870, "Celanex 5214 HF", RHO, 0, -1, 293.15, 1.55, 0.1},
    {9870, "Celanex 5214 HF", RES, 0, -1, 293.15, 1e14, 0.7},
    {9871, "Celanex 5300", RHO, 0, -1, 293, 1.535, 0.025},
    {9871, "Celanex 5300", RHO, 0, -1, 328.16, 1.525, 0.025},
    {9871, "Celanex 5300", E, 0, 0, 293.15, 10, 0.15},
    {9871, "Celanex 5300", UTS, 0, 0, 293.15, 130, 0.1},
    {9871, "Celanex 5300", MTE, 0, 0, 300, 25e-6, 0.25},
    {9871, "Celanex 5300", RES, 0, -1, 293.15, 3e13, 0.7},
    {9871, "Celanex 5300", DK, 0, 0, 1e6, 3.7, 0.15},
    // The sources' own: 4309 AR's density 1.44 g/cm3 (the data sheet's),
    // its modulus 8.1 GPa and its strength, 104 MPa at 23 C and 41 MPa at
    // 80 C (the manual's curve); 5202's permittivity 2.7 and resistivity
    // 7e14 ohm-m, 5202 HF's 1e15 ohm-m; 5214 HF's modulus 7.2 GPa.
    {13033, "Celanex 4309 AR", RHO, 0, -1, 293, 1.535, 0.025, Q},
    {13033, "Celanex 4309 AR", E, 0, 0, 293.15, 10, 0.15, S},
    {13033, "Celanex 4309 AR", UTS, 0, 0, 296.15, 130, 0.15, Q},
    {13033, "Celanex 4309 AR", UTS, 0, 0, 353.15, 85, 0.2, Q},
    {9868, "Celanex 5202", DK, 0, 0, 1e6, 3.4, 0.1, Q},
    {9868, "Celanex 5202", RES, 0, -1, 293.15, 1.5e14, 0.7, S},
    {9869, "Celanex 5202 HF", RES, 0, -1, 293.15, 1.5e14, 0.7, S},
    {9870, "Celanex 5214 HF", E, 0, 0, 293.15, 5.75, 0.15, S},
};

const HandbookCheck::Family& line() { return PBTsTest::lineFamily(); }

}  // namespace

TEST(PBTsP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP25_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density, permittivity and
// 4309 AR's strength fall, dL/L and 4309 AR's elongation rise with
// temperature and the tensile stress with strain.  Exempted, as the
// manual gives them: the permittivities of 5202 HF and 5214 HF, which rise
// from 100 Hz to 1 MHz.  9 dL/L and 3 density curves, 2 permittivity
// curves, 3 stress-strain curves, 1 strength and 1 elongation curve.
TEST(PBTsP25_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9869, DK, 0, 0}, {9870, DK, 0, 0}};
  EXPECT_EQ(9 + 3 + 2 + 3 + 1 + 1, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(25),
                                                                        {{RHO, true, true},
                                                                         {DK, true, true},
                                                                         {UTS, true, true},
                                                                         {DLL, false, false},
                                                                         {EL, false, false},
                                                                         {SS, false, false}},
                                                                        exempted));
}
