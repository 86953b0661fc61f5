// The flame-retardant Bayblend grades ET3032 FR, FR411 MT, FR630 GR and
// FR1514 (zDefinePolycarbonatesP006): counts with their three separators,
// the data-sheet expansion with its own coefficients per flow direction,
// the resistivity pairs and dielectric lines through their stated values,
// the at-break notes, and ET3032 FR's curve to yield.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(6, 6, 8, 7);
  return n;
}

TEST(PolycarbonatesP006_BayblendFlameRetardant, AppendsFourGradesInThreeGroups) {
  expectRecordCounts(
      run(), {{-1, 0, 0}, {13646, 11, 4}, {-1, 0, 0}, {13740, 12, 7}, {13741, 12, 7}, {-1, 0, 0}, {13642, 12, 7}});
  EXPECT_EQ(10.0, run().record(1).getFillerContentWtPct());
  EXPECT_EQ(20.0, run().record(3).getFillerContentWtPct());
  EXPECT_EQ(0.0, run().record(4).getFillerContentWtPct());
}

// Each grade's own coefficients: the weighted average of its two directions
// and its density line near density / (1 + a (T - 293))^3.
TEST(PolycarbonatesP006_BayblendFlameRetardant, ExpansionAndDensityFromTheirCoefficients) {
  const struct {
    long uid;
    double parallel, transverse, density;
  } grades[] = {{13646, 4.8e-5, 5.9e-5, 1.30},
                {13740, 4.0e-5, 6.0e-5, 1.36},
                {13741, 7.6e-5, 8.0e-5, 1.18},
                {13642, 6.8e-5, 6.8e-5, 1.19}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(run(), g.uid, g.density, 6e-5 * g.density);
    EXPECT_NEAR(g.parallel, valueOf(run(), g.uid, P::CTE, 0, 0, 300), 1e-15);
    EXPECT_NEAR(g.transverse, valueOf(run(), g.uid, P::CTE, 0, 1, 300), 1e-15);
  }
}

// The conductivity holds the resistivity number and gives its reciprocal;
// the dielectric lines pass through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP006_BayblendFlameRetardant, ElectricalValuesThroughTheirStatedOnes) {
  for (const DataSheetElectrical& g : {DataSheetElectrical{13740, 4e15, 3.2, 3.1, 0.0061, 0.0075},
                                       DataSheetElectrical{13741, 1e14, 3.2, 3.1, 0.005, 0.0075},
                                       DataSheetElectrical{13642, 1e15, 3.2, 3.1, 0.002, 0.0085}})
    expectDataSheetElectrical(run(), g);
}

// Only the unfilled blends give their elongation at break as a minimum.
TEST(PolycarbonatesP006_BayblendFlameRetardant, OnlyTheBlendsGiveAMinimumElongation) {
  const struct {
    long uid;
    bool minimum;
  } grades[] = {{13646, false}, {13740, false}, {13741, true}, {13642, true}};
  for (const auto& g : grades) expectBreakElongationIsMinimum(run(), g.uid, g.minimum);
}

// ET3032 FR's curve rises to its level end at 64.317 MPa, near the yield
// strength of 63 MPa at a strain near the stated 4 %.
TEST(PolycarbonatesP006_BayblendFlameRetardant, CurveToYieldEndsLevel) {
  expectTensileFamilyOnYieldLines(run(), 13646, 1, {64.317});
  EXPECT_NEAR(56.69, valueOf(run(), 13646, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0218), 0.005);
  EXPECT_DOUBLE_EQ(64.3170485, valueOf(run(), 13646, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.036));
}

}  // namespace
