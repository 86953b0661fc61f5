// zDefinePBTsP26 against well-established handbook values of 30 % glass
// fibre PBT, flame-retardant glass PBT, glass-bead PBT and glass/mineral
// PBT, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa, expansion
// in the flow 20-30e-6 1/K, permittivity about 3.7 at 1 MHz; flame
// retarded about 1.65 g/cm3.  20 % glass-bead PBT: about 1.45 g/cm3,
// 3.4 GPa, 50 MPa, an isotropic expansion about 75e-6 1/K, permittivity
// about 3.6.  Glass/mineral PBT: 40 % about 1.65 g/cm3, 11 GPa, 105-120
// MPa, some 60 % of it at 85 C (about 72 MPa), expansion in the flow about
// 30e-6 1/K; 30 % about 1.55 g/cm3, 8.5 GPa, 90 MPa, 25e-6 1/K.  Volume
// resistivity about 1e13-1e14 ohm-m.  At 55 C (328 K) the density is
// some 0.6 % lower.
const Case CASES[] = {
    {13034, "Celanex 5300-2", RHO, 0, -1, 293, 1.535, 0.025},
    {13034, "Celanex 5300-2", RHO, 0, -1, 328.16, 1.525, 0.025},
    {13034, "Celanex 5300-2", E, 0, 0, 293.15, 10, 0.15},
    {13034, "Celanex 5300-2", UTS, 0, 0, 293.15, 130, 0.1},
    {13034, "Celanex 5300-2", MTE, 0, 0, 300, 25e-6, 0.25},
    {13034, "Celanex 5300-2", RES, 0, 0, 293.15, 3e13, 0.7},
    {13034, "Celanex 5300-2", DK, 0, 0, 1e6, 3.7, 0.15},
    {9872, "Celanex 5314", RHO, 0, -1, 293.15, 1.65, 0.05},
    {9872, "Celanex 5314", E, 0, 0, 293.15, 10, 0.15},
    {9872, "Celanex 5314", UTS, 0, 0, 293.15, 130, 0.1},
    {9872, "Celanex 5314", RES, 0, -1, 293.15, 1e14, 0.7},
    {9886, "Celanex 6035 GB20", RHO, 0, -1, 293, 1.45, 0.03},
    {9886, "Celanex 6035 GB20", E, 0, 0, 293.15, 3.4, 0.15},
    {9886, "Celanex 6035 GB20", UTS, 0, 0, 293.15, 50, 0.15},
    {9886, "Celanex 6035 GB20", MTE, 0, 1, 300, 75e-6, 0.2},
    {9886, "Celanex 6035 GB20", DK, 0, 0, 100, 3.6, 0.1},
    {13035, "Celanex 6400-2", RHO, 0, -1, 293.15, 1.65, 0.03},
    {13035, "Celanex 6400-2", E, 0, 0, 293.15, 11, 0.15},
    {13035, "Celanex 6400-2", UTS, 0, 0, 293.15, 110, 0.15},
    {13035, "Celanex 6400-2", MTE, 0, 0, 300, 30e-6, 0.25},
    {13036, "Celanex 6402 R", RHO, 0, -1, 293.15, 1.65, 0.03},
    {13036, "Celanex 6402 R", E, 0, 0, 293.15, 11, 0.25},
    {13036, "Celanex 6402 R", UTS, 0, 0, 296.15, 120, 0.2},
    {13036, "Celanex 6402 R", UTS, 0, 0, 358.15, 72, 0.2},
    {13037, "Celanex 6407", RHO, 0, -1, 293, 1.55, 0.04},
    {13037, "Celanex 6407", RHO, 0, -1, 328.16, 1.54, 0.04},
    {13037, "Celanex 6407", E, 0, 0, 293.15, 8.5, 0.15},
    {13037, "Celanex 6407", UTS, 0, 0, 293.15, 90, 0.15},
    {13037, "Celanex 6407", MTE, 0, 0, 300, 25e-6, 0.3},
};

const HandbookCheck::Family& line() { return PBTsTest::lineFamily(); }

}  // namespace

TEST(PBTsP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { EXPECT_EQ(29, line().expectAgreeing(CASES)); }

// Every curve of the class over its x axis: density, permittivity and
// 6402 R's strength fall, dL/L rises with temperature and the tensile
// stress with strain.  10 dL/L and 3 density curves, 3 permittivity
// curves, 4 stress-strain curves and 1 strength curve.
TEST(PBTsP26_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 3 + 3 + 4 + 1,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(26),
                {{RHO, true, true}, {DK, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}, {}));
}
