// The dental filling materials of zDefinePolymerCompositesP01 against
// well-established values of resin-based dental composites near mouth
// temperature, the curves sampled for sign and for their trend.
#include <gtest/gtest.h>

#include "data/PolymerCompositesP00_Support.h"

namespace {

using namespace pc00::Handbook;

// Resin-based dental composites (dental materials handbooks): density 1.9
// to 2.3 g/cm3 for the filled ones; expansion 2.5e-5 to 4.5e-5 1/K for the
// hybrids and up to about 6e-5 for the lightly filled; conductivity 0.5 to
// 1.2 W/m-K; specific heat 0.8 to 1.0 J/g-K; diffusivity 2e-3 to 6e-3 cm2/s.
const Case P01[] = {
    {2262, "Compoglass F", RHO, 0, -1, 310, 2.22, 0.03},
    {2262, "Compoglass F", CTE, 0, -1, 310, 5.3e-5, 0.15},
    {2262, "Compoglass F", K, 0, -1, 310, 0.005, 0.2},
    {2262, "Compoglass F", CP, 0, -1, 310, 0.23, 0.1},
    {2263, "Tetric", RHO, 0, -1, 310, 2.29, 0.03},
    {2263, "Tetric", CTE, 0, -1, 310, 3.8e-5, 0.15},
    {2263, "Tetric", K, 0, -1, 310, 0.0102, 0.2},
    {2263, "Tetric", CP, 0, -1, 310, 0.2, 0.1},
    {2263, "Tetric", DIF, 0, -1, 310, 0.0053, 0.25},
    {2264, "Valux Plus", RHO, 0, -1, 310, 2.09, 0.03},
    {2264, "Valux Plus", CTE, 0, -1, 310, 2.6e-5, 0.15},
    {2264, "Valux Plus", K, 0, -1, 310, 0.0112, 0.2},
    {2264, "Valux Plus", CP, 0, -1, 310, 0.195, 0.1},
    {2264, "Valux Plus", DIF, 0, -1, 310, 0.0066, 0.25},
    // Carbon-fibre epoxy, 50 to 60 vol % fibre: about 0.5 to 0.7 W/m-K
    // across the fibres and 5 to 7 along them, 1.5 g/cm3, 0.9 J/g-K.
    {2265, "CFK-Vicotex 913-46%-G 814", RHO, 0, -1, 293.15, 1.5, 0.05},
    {2265, "CFK-Vicotex 913-46%-G 814", DIF, 0, 0, 293, 0.0045, 0.25},
    {2265, "CFK-Vicotex 913-46%-G 814", DIF, 0, 1, 293, 0.04, 0.3},
    {2266, "Carbon fiber / epoxy", DIF, 0, 0, 293, 0.0045, 0.25},
    {2266, "Carbon fiber / epoxy", DIF, 0, 1, 450, 0.04, 0.3},
};

}  // namespace

TEST(PolymerCompositesP01_HandbookValues, RoomAndMouthTemperatureValuesAgree) {
  EXPECT_EQ(19, pc00::classFamily(1).expectAgreeingUnsourced(P01));
}

TEST(PolymerCompositesP01_HandbookValues, CurvesArePositive) {
  pc00::classFamily(1).expectNonNegative({RHO, K, CP, DIF, MTE, CTE});
}

// The densities and diffusivities (the carbon-fibre epoxies' four too)
// fall with temperature; dL/L, the
// expansion coefficients, conductivities and specific heats rise.
// Compoglass F's conductivity, the source's cubic, falls from 0.52 to 0.49
// W/m-K over its range: it is left out.
TEST(PolymerCompositesP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 * 7 - 1 + 4, PolymerGradesTest::expectCurveTrends(pc00::classFamily(1), {{RHO, true, true},
                                                                                {DIF, true, true},
                                                                                {DLL, false, false},
                                                                                {CTE, false, true},
                                                                                {MTE, false, true},
                                                                                {K, false, true},
                                                                                {CP, false, true}},
                                                                     {{2262, K, 0, -1}}));
}
