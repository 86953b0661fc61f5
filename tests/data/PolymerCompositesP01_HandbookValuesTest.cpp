// The dental filling materials of zDefinePolymerCompositesP01 against
// well-established values of resin-based dental composites near mouth
// temperature, the curves sampled for sign and for their trend.
#include <gtest/gtest.h>

#include <vector>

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
    // Glass-cloth epoxy sheet (NEMA G-10 grades): about 280 MPa along the
    // warp at room temperature and 70 % of it at 100 C; +/- 45 degree
    // strength about half of the warp's.
    {2267, "Permaglass 22 FE", UTS, 0, 0, 293, 280, 0.2},
    {2267, "Permaglass 22 FE", UTS, 0, 0, 373, 200, 0.2},
    {2267, "Permaglass 22 FE", UTS, 0, 3, 293, 140, 0.2},
    // Glass-cloth epoxy breaks along the warp at about 2 % elongation.
    {2267, "Permaglass 22 FE", DefinePropNames::PERCENT_ELONGATION, 0, 0, 293, 2.0, 0.2},
    // Glass fabric in polyester: in-plane CTE about 1.2e-5 1/K.
    {2268, "Glass fiber/polyester", CTE, 0, 0, 293, 1.2e-5, 0.25},
    {2268, "Glass fiber/polyester", CTE, 0, 1, 293, 1.2e-5, 0.2},
    // E-glass laminates from 4 K to room temperature (G-10CR): in-plane
    // CTE 1.0e-5 to 1.2e-5 1/K, through the thickness 3.5e-5; contraction
    // from 293 to 4 K 0.24 % along the warp, 0.28 % across it and 0.70 %
    // through the thickness.
    {17478, "Glass fiber/vinyl ester", CTE, 0, 0, 293, 1.0e-5, 0.2},
    {17478, "Glass fiber/vinyl ester", CTE, 0, 1, 293, 3.5e-5, 0.25},
    {17478, "Glass fiber/vinyl ester", CTE, 0, 2, 293, 1.2e-5, 0.2},
    {17478, "Glass fiber/vinyl ester", DLL, 0, 0, 4.2, -0.0024, 0.2},
    {17478, "Glass fiber/vinyl ester", DLL, 0, 1, 4.2, -0.0070, 0.1},
    {17478, "Glass fiber/vinyl ester", DLL, 0, 2, 4.2, -0.0028, 0.15},
    // Polyurethane with some 10 vol % continuous glass mat, in plane:
    // 2e-5 to 4e-5 1/K.
    {2269, "Glass fiber/polyurethane (50% hardener)", CTE, 0, -1, 293, 2.5e-5, 0.3},
    {2270, "Glass fiber/polyurethane (75% hardener)", CTE, 0, -1, 293, 3.0e-5, 0.3},
    // Particle-filled epoxies: 20 vol % silica about 5.5e-5 1/K at room
    // temperature and 2.2e-5 at 80 K, 40 vol % about 4e-5; 20 vol % copper
    // about 5.5e-5.
    {2272, "Ciba-Geigy 219 epoxy - 20 silica powder (vol %)", CTE, 0, -1, 293, 5.5e-5, 0.2},
    {2272, "Ciba-Geigy 219 epoxy - 20 silica powder (vol %)", CTE, 0, -1, 80, 2.2e-5, 0.25},
    {2274, "Ciba-Geigy 219 epoxy - 40 silica powder (vol %)", CTE, 0, -1, 293, 4.0e-5, 0.25},
    {2276, "Ciba-Geigy 219 epoxy - 20 copper (vol %)", CTE, 0, -1, 293, 5.5e-5, 0.2},
    // The sources' own.  Permaglass's warp modulus, about 12 GPa at room
    // temperature against 18 to 20 GPa of G-10 sheet, and its strength at
    // 77 K, 440 MPa against about 700 MPa: the thin five-ply sheet of the
    // 1974 study.  Along the polyester's fibres the report's mean
    // coefficient falls with temperature, and so the CTE derived from it:
    // 3e-6 1/K at 450 K against about 1.3e-5.
    {2267, "Permaglass 22 FE", E, 0, 0, 293, 18.5, 0.2, Q},
    {2267, "Permaglass 22 FE", UTS, 0, 0, 77, 700, 0.25, Q},
    {2268, "Glass fiber/polyester", CTE, 0, 1, 450, 1.3e-5, 0.3, DQ, MTE},
};

}  // namespace

TEST(PolymerCompositesP01_HandbookValues, RoomAndMouthTemperatureValuesAgree) {
  EXPECT_EQ(19 + 18, pc00::classFamily(1).expectAgreeingUnsourced(P01));
}

TEST(PolymerCompositesP01_HandbookValues, SourcesOwnDeviations) { pc00::classFamily(1).expectSourcesOwnOf(P01); }

TEST(PolymerCompositesP01_HandbookValues, CurvesArePositive) {
  pc00::classFamily(1).expectNonNegative(
      {RHO, K, CP, DIF, MTE, CTE, UTS, E, DefinePropNames::PERCENT_ELONGATION});
}

// The densities and diffusivities (the carbon-fibre epoxies' four too),
// Permaglass's strengths and moduli fall with temperature; dL/L, the
// expansion coefficients, conductivities and specific heats rise.  Left
// out, the sources' own courses:
// - Compoglass F's conductivity, the source's cubic, falls from 0.52 to 0.49
//   W/m-K over its range;
// - the polyester's coefficients in both directions fall from about 2e-5
//   1/K at 199 K to 3e-6 to 5e-6 near 450 to 600 K;
// - the vinyl ester's CTE along the plank peaks near 240 K and its mean
//   coefficient near 213 K (both about 1.0e-5 1/K), falling by about 5 % to
//   300 K; the long-transverse ones, 1.2 times those, alike;
// - the 50 % hard-segment polyurethane's CTE falls from 3.2e-5 to 1.5e-5
//   1/K, the 75 % one's peaks at 3.8e-5 near 290 K.
TEST(PolymerCompositesP01_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> sourcesOwn = {
      {2262, K, 0, -1},     {2268, CTE, 0, 0},    {2268, CTE, 0, 1},    {2268, MTE, 0, 0},
      {2268, MTE, 0, 1},    {17478, CTE, 0, 0},   {17478, CTE, 0, 2},   {17478, MTE, 0, 0},
      {17478, MTE, 0, 2},   {2269, CTE, 0, -1},   {2270, CTE, 0, -1}};
  // dental 3 x 7 less one, the carbon-fibre diffusivities 4, Permaglass's
  // strengths and moduli 8, the other glass-fibre composites' expansion 17
  // less 10, the filled epoxies 6.
  EXPECT_EQ(3 * 7 - 1 + 4 + 8 + 17 - 10 + 6,
            PolymerGradesTest::expectCurveTrends(pc00::classFamily(1),
                                                 {{RHO, true, true},
                                                  {DIF, true, true},
                                                  {DLL, false, false},
                                                  {CTE, false, true},
                                                  {MTE, false, true},
                                                  {K, false, true},
                                                  {CP, false, true},
                                                  {UTS, true, true},
                                                  {E, true, true}},
                                                 sourcesOwn));
}
