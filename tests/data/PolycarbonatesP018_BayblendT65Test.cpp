// The PC+ABS blends Bayblend T65 HI, T65 PG and T65 XF
// (zDefinePolycarbonatesP018): counts, the data-sheet sets T65 PG and T65 XF
// share, the tensile families of T65 HI and T65 XF on their yield lines,
// and the melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(18, 18, 8, 3);
  return n;
}

TEST(PolycarbonatesP018_BayblendT65, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13627, 25, 5}, {13628, 15, 7}, {13624, 27, 7}});
  expectDataSheetGrades(run(), {{13627, 1.11, true}, {13628, 1.13, true}, {13624, 1.13, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13627, 1e14, 3.0, 2.9, 0.0025, 0.0085},
                                       DataSheetElectrical{13628, 1e14, 3.1, 3.0, 0.003, 0.0085},
                                       DataSheetElectrical{13624, 1e14, 3.1, 3.0, 0.003, 0.0085}})
    expectDataSheetElectrical(run(), g);
}

// T65 PG holds T65 XF's sets but for its modulus and its single yield
// values, and has no tensile curves.
TEST(PolycarbonatesP018_BayblendT65, T65PGHoldsT65XFsSets) {
  expectSetsOf(run().byId(13624), run().byId(13628),
               {{P::ELASTIC_MODULUS, 0}, {P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 1}});
  EXPECT_EQ(0, countSets(run().byId(13628), P::ENG_STRESS_ENG_STRAIN).curves);
  EXPECT_TRUE(run().at(13628, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
}

// The curves end on the plateaus the data sheets quote or on the yield
// lines (the plateaus within 0.9 % of them; the level ends run up to 0.72
// points of strain past the elongation-at-yield lines) and start with
// moduli that fall with temperature.
TEST(PolycarbonatesP018_BayblendT65, TensileFamiliesOnTheirYieldLines) {
  expectSegmentsMeet(run().at(13627, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectSegmentsMeet(run().at(13624, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectTensileFamilyOnYieldLines(run(), 13627, 8, {62.020, 56.010, 50.799, 44.822, 39.806, 34.187, 28.532, 20.080},
                                  1e-6, 0.01, 0.7);
  expectModuliFallWithTemperature(run(), 13627, 8, 1200, 3, 2000, 0.001);
  expectTensileFamilyOnYieldLines(run(), 13624, 10,
                                  {76.390, 69.069, 61.786, 53.670, 47.808, 40.709, 34.479, 31.248, 28.035, 13.734},
                                  1e-6, 0.01, 0.75);
  expectModuliFallWithTemperature(run(), 13624, 10, 800, 3, 2350, 0.001);
}

// T65 HI's melts from 260 to 300 C and the series' from 240 to 280 C, which
// carry T65 HI's at 260 and 280 C.
TEST(PolycarbonatesP018_BayblendT65, Melts) {
  const double hi[3][3] = {{2102, 240.6, 20.20}, {1409, 195.3, 16.81}, {933.6, 159.0, 14.15}};
  expectMeltsThin(run(), 13627, hi, 1e-3);
  const double series[3][3] = {{3081, 298.3, 24.61}, {2102, 240.6, 20.20}, {1409, 195.3, 16.81}};
  expectMeltsThin(run(), 13628, series, 1e-3);
  for (int o = 0; o < 2; ++o)
    FeAlloysTest::expectSameCurve(run().at(13627, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(13628, P::APPARENT_VISCOSITY, 1, o + 1));
}

}  // namespace
