// The G-10CR and G-11CR laminates of zDefinePolymerCompositesP00 against
// well-established values of NEMA G-10 glass-cloth/epoxy at cryogenic and
// room temperature, the curves sampled for sign and for their trend.
#include <gtest/gtest.h>

#include "data/PolymerCompositesP00_Support.h"

namespace {

using namespace pc00::Handbook;

// G-10 laminates (cryogenic handbooks and the NIST compilation): about 1.9
// to 2.0 g/cm3; in-plane thermal conductivity about 0.86 W/m-K at 300 K
// and 0.38 W/m-K at 77 K along the warp, a little lower across it;
// specific heat about 1.0 J/g-K at 300 K and 0.25 at 77 K; in-plane
// contraction from 293 to 4 K about 0.24 % along the warp and 0.25 to 0.3 %
// along the fill; modulus about 28 GPa along the warp and 22 across it at
// room temperature, rising by a quarter to 4 K; tensile strength about 415
// and 260 MPa at room temperature, twice that at 4 K; resistivity above
// 1e13 ohm-m at room temperature.
const Case P00[] = {
    {2260, "G-10CR", RHO, 0, -1, 293, 1.95, 0.03},
    {2260, "G-10CR", K, 0, 0, 300, 0.0086, 0.08},
    {2260, "G-10CR", K, 0, 0, 77, 0.0038, 0.1},
    {2260, "G-10CR", K, 0, 1, 300, 0.0080, 0.1},
    {2260, "G-10CR", CP, 0, -1, 300, 0.239, 0.05},
    {2260, "G-10CR", CP, 0, -1, 77, 0.06, 0.15},
    {2260, "G-10CR", DLL, 0, 0, 12, -0.0024, 0.05},
    {2260, "G-10CR", DLL, 0, 1, 10, -0.0028, 0.1},
    {2260, "G-10CR", E, 0, 0, 295, 28, 0.05},
    {2260, "G-10CR", E, 0, 1, 295, 22.4, 0.08},
    {2260, "G-10CR", E, 0, 1, 4, 29, 0.1},
    {2260, "G-10CR", UTS, 0, 0, 295, 415, 0.05},
    {2260, "G-10CR", UTS, 0, 1, 295, 257, 0.1},
    {2260, "G-10CR", UTS, 0, 1, 4, 647, 0.1},
    {2261, "G-11CR", RHO, 0, -1, 293, 1.90, 0.03},
    {2261, "G-11CR", DLL, 0, 0, 6, -0.0021, 0.1},
    {2261, "G-11CR", DLL, 0, 1, 6, -0.0024, 0.15},
    {2261, "G-11CR", E, 0, 0, 295, 29, 0.08},
    {2261, "G-11CR", UTS, 0, 0, 4, 830, 0.1},
    {2261, "G-11CR", K, 0, 0, 300, 0.0086, 0.08},
};

}  // namespace

TEST(PolymerCompositesP00_HandbookValues, CryogenicAndRoomTemperatureValuesAgree) {
  EXPECT_EQ(20, pc00::classFamily(0).expectAgreeingUnsourced(P00));
}

TEST(PolymerCompositesP00_HandbookValues, CurvesArePositive) {
  pc00::classFamily(0).expectNonNegative({RHO, K, CP, DIF, MTE, CTE, E, NU, UTS, RES});
}

// The densities, diffusivities, moduli, strengths, Poisson's ratios and
// resistivities fall with temperature; dL/L, the conductivities and the
// specific heats rise.
TEST(PolymerCompositesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 * 15, PolymerGradesTest::expectCurveTrends(pc00::classFamily(0), {{RHO, true, true},
                                                                                 {DIF, true, true},
                                                                                 {E, true, true},
                                                                                 {UTS, true, true},
                                                                                 {NU, true, true},
                                                                                 {RES, true, true},
                                                                                 {DLL, false, false},
                                                                                 {K, false, true},
                                                                                 {CP, false, true}}));
}
