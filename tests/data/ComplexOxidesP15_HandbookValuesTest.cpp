// The lead, praseodymium, rubidium, scandium, samarium, strontium and
// terbium complex oxides (zDefineComplexOxidesP15) against well-established
// handbook values of each compound or its class, and the supplied curves
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& leadToTerbium() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(15, 15), 29, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;
const int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {625, "CC(Pb(Mg0.33Nb0.66)O3)CC", RHO, 0, -1, 293, 8.13, 0.01},  // PMN
    {16031, "CC(PbSiO3)CC", HC, 0, -1, 298.15, 21.5, 0.03},          // alamosite, 90.0 J/mol-K
    {16032, "CC(Pb2SiO4)CC", HC, 0, -1, 298.15, 32.8, 0.03},         // 137 J/mol-K
    {16034, "CC(PrFeO3)CC", HC, 0, -1, 298.15, 25.4, 0.05},          // the orthoferrites, 106 J/mol-K
    {624, "CC(Pr3TaO7)CC", HC, 0, -1, 298.15, 58.2, 0.04},           // 1.5 Pr2O3 + 0.5 Ta2O5
    {16035, "CC(Rb2ZrO3)CC", HC, 0, -1, 298.15, 31.1, 0.06},         // Rb2O + ZrO2
    {626, "CC(Sc2SiO5)CC", MTE, 0, -1, 1273, 6.2e-6, 0.15},          // scandium silicates
    {627, "CC(Sc2Si2O7)CC", K, 0, -1, 293, 0.050, 0.25},             // thortveitite, 5 W/m-K
    {9262, "CC(SmCoO3)CC", RHO, 0, -1, 293, 8.04, 0.02},             // the Pnma cell, Z = 4
    {16039, "CC(SmFeO3)CC", HC, 0, -1, 298.15, 25.6, 0.05},          // 107 J/mol-K
    {628, "CC(Sm3TaO7)CC", RHO, 0, 0, 293, 7.85, 0.03},              // the C2221 tantalates
    {628, "CC(Sm3TaO7)CC", HC, 0, -1, 298.15, 57.2, 0.03},           // 1.5 Sm2O3 + 0.5 Ta2O5
    {629, "CC(Sm2Zr2O7)CC", RHO, 0, -1, 293, 6.66, 0.01},            // a = 10.59 A
    {629, "CC(Sm2Zr2O7)CC", E, 0, -1, 293.15, 231.0, 0.1},           // dense zirconate pyrochlore
    {629, "CC(Sm2Zr2O7)CC", K, 0, 0, 293, 0.016, 0.2},               // 1.5 W/m-K
    {1740, "CC(Sm3Ga5O12)CC", RHO, 0, -1, 293, 6.85, 0.01},          // SGG, a = 12.44 A
    {16043, "CC(SrAl2O4)CC", HC, 0, -1, 298.15, 28.7, 0.04},         // 120 J/mol-K
    {16050, "CC(SrSiO3)CC", HC, 0, -1, 298.15, 21.2, 0.04},          // 88.7 J/mol-K
    {16051, "CC(Sr2SiO4)CC", HC, 0, -1, 298.15, 32.1, 0.04},         // 134 J/mol-K
    {9255, "CC(Sr2TiO4)CC", HC, 0, -1, 298.15, 34.0, 0.05},          // 2 SrO + TiO2
    {632, "CC(SrY2O4)CC", RHO, 0, 0, 293, 5.34, 0.03},               // the Pnam cell, Z = 4
    {634, "CC(Tb3Al5O12)CC", RHO, 0, -1, 293, 6.06, 0.01},           // TAG, a = 12.07 A
    {634, "CC(Tb3Al5O12)CC", MTE, 0, -1, 1273, 7.5e-6, 0.15},        // the aluminium garnets
    {634, "CC(Tb3Al5O12)CC", K, 0, -1, 300, 0.052, 0.25},            // 5 W/m-K
    {16053, "CC(TbFeO3)CC", HC, 0, -1, 298.15, 25.8, 0.05},          // 108 J/mol-K
    {17452, "CC(Tb2Hf2O7)CC", RHO, 0, -1, 293, 9.11, 0.02},          // a = 10.47 A
    {18576, "CC(Tb3Ga5O12)CC", RHO, 0, -1, 293.15, 7.13, 0.01},      // TGG
    {18576, "CC(Tb3Ga5O12)CC", RI, 0, 0, 293.15, 1.954, 0.01},       // TGG at 1064 nm
};

}  // namespace

TEST(ComplexOxidesP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(leadToTerbium(), CASES, 28);
}

TEST(ComplexOxidesP15_HandbookValues, SuppliedCurvesHaveTheirSign) {
  leadToTerbium().expectNonNegative({RHO, K, CP, HC, CTE, MTE});
}

// Heat capacities and expansion coefficients rise; densities and
// conductivities fall (the terbium garnet's conductivity rises to its
// phonon peak near 50 K first, checked with the class).  The samarium
// tantalate's specific heat follows its quoted heat capacity through the
// low-temperature bump below 5.5 K, and the cobaltite's mean CTEs follow
// its quoted dL/L, whose secant peaks near 850 K past the spin-state
// change.
TEST(ComplexOxidesP15_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) leadToTerbium().expectTrend(p, 1, 0.002, 1e9, {628});
  for (int p : {CTE, MTE}) leadToTerbium().expectTrend(p, 1, 0.002, 1e9, {9262});
  leadToTerbium().expectTrend(RHO, -1, 0.002, 1e9);
  leadToTerbium().expectTrend(K, -1, 0.002, 1e9, {634});
}
