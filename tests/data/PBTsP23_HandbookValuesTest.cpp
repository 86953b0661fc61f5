// zDefinePBTsP23 against well-established handbook values of 15 and 40 %
// glass fibre PBT and of unfilled flame-retardant PBT, the sources' own
// deviations, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 40 % glass fibre PBT: about 1.62 g/cm3, 12.5 GPa, 140 MPa, flexural
// modulus 11.5 GPa, expansion in the flow 15-20e-6 1/K.  15 % glass fibre
// PBT: about 1.41 g/cm3, 5.75 GPa, 100 MPa, expansion in the flow about
// 38e-6 1/K.  Flame-retardant unfilled PBT: 1.4-1.7 g/cm3, 2.3-2.8 GPa,
// yield 50-60 MPa, expansion 70-100e-6 1/K, permittivity 3.1-3.3.  Volume
// resistivity about 1e13-1e14 ohm-m.  At 55 C (328 K), still below the
// glass transition's steep fall, the density is some 0.7 to 1 % lower.
const Case CASES[] = {
    {9873, "Celanex 3400-2", RHO, 0, -1, 293, 1.62, 0.02},
    {9873, "Celanex 3400-2", RHO, 0, -1, 328.16, 1.605, 0.02},
    {9873, "Celanex 3400-2", E, 0, 0, 293.15, 12.5, 0.1},
    {9873, "Celanex 3400-2", UTS, 0, 0, 293.15, 140, 0.1},
    {9873, "Celanex 3400-2", FM, 0, -1, 293.15, 11.5, 0.1},
    {9873, "Celanex 3400-2", MTE, 0, 0, 300, 17.5e-6, 0.2},
    {9873, "Celanex 3400-2", RES, 0, -1, 293.15, 3e13, 0.7},
    {9883, "Celanex 3425 HRT", RHO, 0, -1, 293.15, 1.62, 0.03},
    {9883, "Celanex 3425 HRT", RES, 0, -1, 293.15, 1e14, 0.7},
    {9867, "Celanex 4016", RHO, 0, -1, 293, 1.5, 0.07},
    {9867, "Celanex 4016", RHO, 0, -1, 328.16, 1.485, 0.07},
    {9867, "Celanex 4016", E, 0, 0, 293.15, 2.6, 0.1},
    {9867, "Celanex 4016", YS, 0, 0, 293.15, 55, 0.1},
    {9867, "Celanex 4016", MTE, 0, 0, 328, 85e-6, 0.2},
    {9867, "Celanex 4016", DK, 0, 0, 1e6, 3.2, 0.05},
    {9867, "Celanex 4016", SS, 0, 0, 0.037, 52, 0.1},
    {9874, "Celanex 4202", RHO, 0, -1, 293, 1.41, 0.03},
    {9874, "Celanex 4202", RHO, 0, -1, 328.16, 1.395, 0.03},
    {9874, "Celanex 4202", E, 0, 0, 293.15, 5.75, 0.15},
    {9874, "Celanex 4202", YS, 0, 0, 293.15, 100, 0.15},
    {9874, "Celanex 4202", MTE, 0, 0, 300, 38e-6, 0.2},
    // 3425 HRT's modulus 9.1 GPa and strength 107 MPa, below a 40 % glass
    // grade's, and its permittivity 4.2 at 100 Hz are the manual's own;
    // 3400-2's stress at fracture, 157 MPa against its strength of 140,
    // the data sheet's curve.
    {9883, "Celanex 3425 HRT", E, 0, 0, 293.15, 12.5, 0.1, S},
    {9883, "Celanex 3425 HRT", UTS, 0, 0, 293.15, 140, 0.1, S},
    {9883, "Celanex 3425 HRT", DK, 0, 0, 100, 3.8, 0.08, Q},
    {9873, "Celanex 3400-2", SS, 0, 0, 0.0277, 140, 0.1, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::lineFamily(); }

}  // namespace

TEST(PBTsP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP23_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density and permittivity fall,
// dL/L rises with temperature and the tensile stress with strain.
// Exempted, as the data sheet gives it: 4016's stress, which passes its
// yield near 3.7 % strain and falls while the specimen necks.  9 dL/L and
// 3 density curves, 4 permittivity curves and 1 stress-strain curve.
TEST(PBTsP23_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9867, SS, 0, 0}};
  EXPECT_EQ(9 + 3 + 4 + 1,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(23),
                {{RHO, true, true}, {DK, true, true}, {DLL, false, false}, {SS, false, false}}, exempted));
}
