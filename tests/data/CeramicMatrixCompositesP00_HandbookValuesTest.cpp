// The ceramic fibres and composites of zDefineCeramicMatrixCompositesP00 to
// P04 against well-established values of the fibres and of their constituents,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CeramicMatrixCompositesP00_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EPS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& composites() {
  static const HandbookCheck::Family f(cmc00::classNames(0, 4), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Nextel 480: 1.9 GPa at room temperature, under half that at 1573 K;
    // Nicalon NL-200: 2.9 to 3.0 GPa, about 2.2 at 1273 K.
    {385, "Nextel 480 mullite fibers", UTS, 0, -1, 293, 1900, 0.1},
    {385, "Nextel 480 mullite fibers", UTS, 0, -1, 1573, 850, 0.2},
    {386, "Nicalon SiC fibers", UTS, 0, -1, 293, 2950, 0.1},
    {386, "Nicalon SiC fibers", UTS, 0, -1, 1273, 2200, 0.15},
    // Silicon carbide: 0.67 J/g-K at 293 K, 1.11 at 973 K; TiC 0.56 at 293 K.
    {396, "SiC fiber / SiC CVI", CP, 0, -1, 293, 0.67 / 4.184, 0.03},
    {396, "SiC fiber / SiC CVI", CP, 0, -1, 973, 1.11 / 4.184, 0.04},
    {393, "20 vol % carbon fiber / TiC", CP, 0, -1, 293, 0.58 / 4.184, 0.05},
    // C/SiC expands by 2 to 5e-6/K; melt-infiltrated SiC/SiC stiffness 200
    // to 250 GPa; CVI SiC/SiC 130 to 150 GPa.
    {395, "40 vol % SiC fibers / SiC liquid infiltration", E, 0, -1, 293, 220, 0.1},
    {396, "SiC fiber / SiC CVI", E, 0, -1, 293, 140, 0.1},
    // SiC and C/C-SiC surfaces radiate with 0.85 to 0.9 at 1500 K.
    {395, "40 vol % SiC fibers / SiC liquid infiltration", EPS, 0, -1, 1500, 0.87, 0.05},
    {394, "C / C-SiC liquid Si infiltration (LSI)", EPS, 0, 0, 1500, 0.87, 0.05},
    // C/C-SiC across its fibre plane: about 10 W/m-K.
    {394, "C / C-SiC liquid Si infiltration (LSI)", K, 0, 3, 293, 0.10, 0.2},
    // Alumina with 45 wt % TiC: 0.68 J/g-K at 293 K by its constituents;
    // HfB2 with 20 vol % SiC 9.5 g/cm3; diboride composites near 10 to 15
    // uohm-cm at room temperature, oxidised surfaces about 0.75 hot.
    {403, "CC(Al2O3)CC - 45 CC(TiC0.3)CC", CP, 0, -1, 293, 0.68 / 4.184, 0.05},
    {406, "CC(HfB2)CC - 20 SiC (vol %)", RHO, 0, -1, 293, 9.5, 0.03},
    {411, "CC(ZrB2)CC - 20 SiC (vol %)", RES, 0, 0, 293, 1.2e-7, 0.3},
    {411, "CC(ZrB2)CC - 20 SiC (vol %)", EPS, 0, -1, 2000, 0.76, 0.1},
    {406, "CC(HfB2)CC - 20 SiC (vol %)", K, 0, 0, 293, 0.85, 0.2},
    // Carbon/carbon: T-300 cloth laminates conduct 15 to 20 W/m-K in plane
    // at room temperature; fine-weave carbon-carbon 0.45 cm2/s; graphite's
    // specific heat 0.71 J/g-K at 293 K and 0.165 at 110 K.
    {421, "Carbon / carbon from NASA Langley 1", K, 0, 0, 293, 0.17, 0.2},
    {419, "Carbon fiber / carbon", DIF, 0, -1, 293, 0.45, 0.1},
    {420, "Carbon fiber / carbon material (N112)", CP, 0, -1, 293, 0.71 / 4.184, 0.03},
    {419, "Carbon fiber / carbon", CP, 0, -1, 110, 0.165 / 4.184, 0.1},
    // ZrB2-B4C-SiC near 5.5 g/cm3 with 15 mol % SiC.
    {3385, "CC(78 ZrB2 - 7 B4C)CC - 15 SiC (mol %)", RHO, 0, -1, 293, 5.48, 0.03},
};

}  // namespace

// The CVI C/SiC tubes' study gives its expansion in texts that read as per
// cent: 3.4e-8/K across the 3 inch tube at 1000 K.
const Case SOURCES_OWN[] = {
    {389, "Carbon fiber / SiC CVI", CTE, 0, 3, 1000, 3.4e-6, 0.3, Q},
};

TEST(CeramicMatrixCompositesP00_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) composites().expectSourcesOwn(c);
}

TEST(CeramicMatrixCompositesP00_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(22, composites().expectAgreeing(CASES));
}

TEST(CeramicMatrixCompositesP00_HandbookValues, SuppliedCurvesArePositive) {
  composites().expectNonNegative({RHO, K, DIF, CP, E, UTS, CTE, MTE, EPS, RES});
}

// Fibre strengths, moduli, densities and the composites' conductivities and
// diffusivities fall as they warm (but CVI SiC/SiC's, whose conductivity in
// nitrogen follows the study's curve in vacuum up to 700 K, and C/SiC made by
// liquid infiltration, whose diffusivity stays level within half a per cent
// as the study's conductivity rises with the specific heat, and the NASA
// carbon/carbons, whose conductivity through the thickness the database
// gives rising or level); fits ripple by up to 0.2 %; specific heats
// and emissivities rise, and so do the diborides' resistivities.
TEST(CeramicMatrixCompositesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = composites();
  for (int p : {UTS, E, RHO}) f.expectTrend(p, -1, 0.001, 1e9);
  std::vector<long> rising = {388, 396};
  for (long uid = 421; uid <= 448; ++uid) rising.push_back(uid);
  for (int p : {K, DIF}) f.expectTrend(p, -1, 0.002, 1e9, rising);
  for (int p : {CP, EPS, RES}) f.expectTrend(p, 1, 0.001, 1e9);
}
