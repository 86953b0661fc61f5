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
};

}  // namespace

TEST(PolymerCompositesP01_HandbookValues, MouthTemperatureValuesAgree) {
  EXPECT_EQ(14, pc00::classFamily(1).expectAgreeingUnsourced(P01));
}

TEST(PolymerCompositesP01_HandbookValues, CurvesArePositive) {
  pc00::classFamily(1).expectNonNegative({RHO, K, CP, DIF, MTE, CTE});
}

// The densities and diffusivities fall with temperature; dL/L, the
// expansion coefficients, conductivities and specific heats rise.
// Compoglass F's conductivity, the source's cubic, falls from 0.52 to 0.49
// W/m-K over its range: it is left out.
TEST(PolymerCompositesP01_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 * 7 - 1, PolymerGradesTest::expectCurveTrends(pc00::classFamily(1), {{RHO, true, true},
                                                                                {DIF, true, true},
                                                                                {DLL, false, false},
                                                                                {CTE, false, true},
                                                                                {MTE, false, true},
                                                                                {K, false, true},
                                                                                {CP, false, true}},
                                                                     {{2262, K, 0, -1}}));
}
