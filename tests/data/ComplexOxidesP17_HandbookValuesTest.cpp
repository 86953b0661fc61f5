// The yttrium garnets, orthoferrite, niobate, silicates and tantalate
// (zDefineComplexOxidesP17) against well-established handbook values of
// each compound or its class, the sources' own deviations recorded, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& yttriumCompounds() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(17, 17), 11, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {641, "CC(Y3Fe5O12)CC (YIG)", RHO, 0, -1, 293, 5.17, 0.01},      // YIG
    {641, "CC(Y3Fe5O12)CC (YIG)", MTE, 0, -1, 1273, 10.8e-6, 0.12},  // 20 to 1000 C
    {641, "CC(Y3Fe5O12)CC (YIG)", HC, 0, -1, 298.15, 98.8, 0.03},    // 1.5 Y2O3 + 2.5 Fe2O3
    {641, "CC(Y3Fe5O12)CC (YIG)", E, 0, 0, 293, 205.0, 0.05},        // (c11 - c12)(c11 + 2c12) / (c11 + c12)
    {641, "CC(Y3Fe5O12)CC (YIG)", G, 0, 0, 293, 76.6, 0.03},         // c44
    {643, "CC(Y3Ga5O12)CC (YGaG)", RHO, 0, -1, 293, 5.79, 0.01},     // YGG
    {643, "CC(Y3Ga5O12)CC (YGaG)", MTE, 0, -1, 1273, 9.0e-6, 0.12},  // the gallium garnets
    {644, "CC(Y3Sc2Al3O12)CC (YSAG)", K, 0, 0, 300, 0.07, 0.25},     // disordered garnet crystals
    {16077, "CC(YFeO3)CC", RHO, 0, -1, 293.15, 5.70, 0.02},          // the orthoferrite
    {16077, "CC(YFeO3)CC", HC, 0, -1, 298.15, 25.9, 0.05},           // 108 J/mol-K
    {647, "CC(YNbO4)CC", HC, 0, -1, 298.15, 28.0, 0.04},             // (Y2O3 + Nb2O5) / 2
    {637, "CC(Y2SiO5)CC", RHO, 1, -1, 293, 4.44, 0.02},              // X2-Y2SiO5
    {638, "CC(Y2Si2O7)CC", RHO, 0, -1, 293, 4.11, 0.03},             // delta-Y2Si2O7
    {648, "CC(Y3TaO7)CC", HC, 0, -1, 298.15, 52.9, 0.04},            // 1.5 Y2O3 + 0.5 Ta2O5
    // The source's own: the dense garnet's conductivity at 300 K, its data
    // below 300 K scaled by 0.73, lies under the 7 W/m-K of dense YIG.
    {641, "CC(Y3Fe5O12)CC (YIG)", K, 0, 0, 300, 0.070, 0.15, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(ComplexOxidesP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ComplexOxidesTest::expectHandbookCases(yttriumCompounds(), CASES, 14);
}

TEST(ComplexOxidesP17_HandbookValues, SuppliedCurvesHaveTheirSign) {
  yttriumCompounds().expectNonNegative({RHO, K, DIF, CP, HC, CTE, MTE, E, G, NU, B});
}

// Heat capacities and expansion coefficients rise (the iron garnet's heat
// capacity up to its Curie peak, checked with the class); densities,
// conductivities and moduli fall (the iron garnet's moduli dip through the
// Curie point and recover past it, and the scandium garnet crystals'
// conduction rises to its phonon peak near 15 K first, as the quoted
// crystal's does; both checked with the class).
TEST(ComplexOxidesP17_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) yttriumCompounds().expectTrend(p, 1, 0.002, 1e9, {641});
  for (int p : {CTE, MTE}) yttriumCompounds().expectTrend(p, 1, 0.002, 1e9);
  yttriumCompounds().expectTrend(RHO, -1, 0.002, 1e9);
  for (int p : {E, G, B}) yttriumCompounds().expectTrend(p, -1, 0.002, 1e9, {641});
  yttriumCompounds().expectTrend(K, -1, 0.002, 1e9, {644});
}
