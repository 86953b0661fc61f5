// The flame-retardant PC+ABS blends Bayblend FR3021 and FR3021 RE (15 %
// mineral-filled) and FR3030 (zDefinePolycarbonatesP012): counts, filler,
// the data-sheet sets the two FR3021 grades share, FR3030's tensile family on
// its yield lines from -40 to 100 C, and the melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(12, 12, 8, 3);
  return n;
}

TEST(PolycarbonatesP012_BayblendFR3021To3030, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13645, 16, 9}, {13752, 12, 7}, {13644, 27, 5}});
  expectDataSheetGrades(run(), {{13645, 1.28, false, 15}, {13752, 1.28, false, 15}, {13644, 1.19, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13645, 1e14, 3.1, 3.0, 0.005, 0.007},
                                       DataSheetElectrical{13752, 1e14, 3.1, 3.0, 0.005, 0.007},
                                       DataSheetElectrical{13644, 1e15, 3.2, 3.1, 0.0037, 0.0075}})
    expectDataSheetElectrical(run(), g);
}

// FR3021 RE holds FR3021's sets but for its elongation at break, and none of
// its flexural values, curves or melts.
TEST(PolycarbonatesP012_BayblendFR3021To3030, FR3021REHoldsFR3021sDataSheetSets) {
  const Material& re = run().record(1);
  expectSetsOf(run().record(0), re, {{P::PERCENT_ELONGATION, 0}});
  expectNoSets(re, {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN});
}

// FR3030's yield lines meet at 363 K; its curves end on them at their
// temperature (the level ends run up to 0.73 points of strain past the
// elongation-at-yield line) and start with moduli that fall with
// temperature.
TEST(PolycarbonatesP012_BayblendFR3021To3030, FR3030TensileFamilyOnItsYieldLines) {
  expectSegmentsMeet(run().at(13644, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectSegmentsMeet(run().at(13644, P::PERCENT_ELONGATION, 0, 1), 1e-3);
  expectTensileFamilyOnYieldLines(
      run(), 13644, 9, {92.405, 84.868, 77.026, 67.630, 60.426, 51.669, 42.606, 37.924, 28.928}, 1e-6, 1e-4, 0.75);
  expectModuliFallWithTemperature(run(), 13644, 9, 1500, 3, 2650, 0.001);
}

// FR3021's hotter melts and all of FR3030's thin with shear rate and with
// temperature; FR3030's at 220 C is one segment over the whole range.
TEST(PolycarbonatesP012_BayblendFR3021To3030, Melts) {
  const double fr3021[3][3] = {{907.1, 199.9, 29.73}, {451.1, 128.0, 19.56}, {244.5, 86.41, 13.74}};
  expectMeltsThin(run(), 13645, fr3021, 1e-3);
  const double fr3030[4][3] = {
      {2205, 384.9, 32.20}, {1249, 291.2, 26.04}, {707.1, 218.0, 21.40}, {407.2, 160.6, 17.75}};
  expectMeltsThin(run(), 13644, fr3030, 1e-3);
  const BlockOfData& cold = run().at(13644, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ(1, cold.getNumOfEqu());
  EXPECT_EQ(25.0, cold.getTemperature(0));
  EXPECT_EQ(50000.0, cold.getTemperature(1));
}

}  // namespace
