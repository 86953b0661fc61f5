// zDefinePBTsP27 against well-established handbook values of 30 and 35 %
// glass/mineral PBT, the sources' own deviations, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int VISC = P::APPARENT_VISCOSITY;

// 30 % glass/mineral PBT: about 1.55 g/cm3, 9.5 GPa, 110 MPa (some 60 % of
// it, about 66 MPa, at 80 C), expansion in the flow about 25e-6 1/K, melt
// viscosity about 150 Pa-s at 1000 1/s and 250 C, 120 Pa-s at 260 C,
// dissipation factor at 1 MHz about 0.015.  35 % glass/mineral V-0 PBT:
// about 1.72 g/cm3, 10.5 GPa, 90 MPa, permittivity about 4.0.  Volume
// resistivity about 1e13-1e14 ohm-m.  At 55 C (328 K) the density is some
// 0.7 % lower.
const Case CASES[] = {
    {3358, "Celanex 6500", RHO, 0, -1, 293, 1.55, 0.04},
    {3358, "Celanex 6500", RHO, 0, -1, 328.16, 1.54, 0.04},
    {3358, "Celanex 6500", E, 0, 0, 293.15, 9.5, 0.15},
    {3358, "Celanex 6500", UTS, 0, 0, 296.15, 110, 0.15},
    {3358, "Celanex 6500", UTS, 0, 0, 353.15, 66, 0.2},
    {3358, "Celanex 6500", MTE, 0, 0, 300, 25e-6, 0.25},
    {3358, "Celanex 6500", RES, 0, -1, 293.15, 1.5e14, 0.7},
    {3358, "Celanex 6500", VISC, 1, 0, 1000, 150, 0.3},
    {3358, "Celanex 6500", VISC, 1, 1, 1000, 120, 0.3},
    {9877, "Celanex 6500 HF", E, 0, 0, 293.15, 9.5, 0.15},
    {9877, "Celanex 6500 HF", UTS, 0, 0, 293.15, 110, 0.15},
    {9877, "Celanex 6500 HF", RES, 0, -1, 293.15, 1e14, 0.7},
    {13038, "Celanex 7040 GM30", RHO, 0, -1, 293.15, 1.55, 0.04},
    {13038, "Celanex 7040 GM30", E, 0, 0, 293.15, 9.5, 0.15},
    {13038, "Celanex 7040 GM30", UTS, 0, 0, 293.15, 110, 0.15},
    {13039, "Celanex 7416", RHO, 0, -1, 293.15, 1.72, 0.06},
    {13039, "Celanex 7416", E, 0, 0, 293.15, 10.5, 0.15},
    {13039, "Celanex 7416", UTS, 0, 0, 293.15, 90, 0.15},
    {13039, "Celanex 7416", RES, 0, 0, 293.15, 3e13, 0.7},
    {9876, "Celanex 7716", RHO, 0, -1, 293, 1.72, 0.06},
    {9876, "Celanex 7716", E, 0, 0, 293.15, 10.5, 0.15},
    {9876, "Celanex 7716", UTS, 0, 0, 293.15, 90, 0.15},
    {9876, "Celanex 7716", RES, 0, -1, 293.15, 1.5e14, 0.7},
    {9876, "Celanex 7716", DK, 0, 0, 100, 4.0, 0.1},
    // The manual's own: 6500's dissipation factor, 0.04 at 1 MHz.
    {3358, "Celanex 6500", DF, 0, 0, 1e6, 0.015, 0.5, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::lineFamily(); }

}  // namespace

TEST(PBTsP27_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP27_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density, permittivity, 6500's
// strength and its melt viscosity (with shear rate) fall, dL/L rises with
// temperature and the tensile stress with strain.  Exempted, as its data
// sheet gives it: 6500's permittivity, which rises from 3.5 at 100 Hz to
// 3.8 at 1 MHz.  9 dL/L and 3 density curves, 2 permittivity curves, 1
// strength curve, 7 stress-strain curves and 3 viscosity curves.
TEST(PBTsP27_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{3358, DK, 0, 0}};
  EXPECT_EQ(9 + 3 + 2 + 1 + 7 + 3, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(27),
                                                                        {{RHO, true, true},
                                                                         {DK, true, true},
                                                                         {UTS, true, true},
                                                                         {VISC, true, true},
                                                                         {DLL, false, false},
                                                                         {SS, false, false}},
                                                                        exempted));
}
