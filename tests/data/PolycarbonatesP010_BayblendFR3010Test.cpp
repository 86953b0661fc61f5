// The flame-retardant PC+ABS blends Bayblend FR3010, FR3010 HF, FR3010 IF
// and FR3010 RE (zDefinePolycarbonatesP010): counts, the data-sheet sets,
// FR3010's tensile family on its yield lines from -40 to 100 C and its
// melts, which FR3010 IF shares.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(10, 10, 8, 4);
  return n;
}

TEST(PolycarbonatesP010_BayblendFR3010, AppendsFourGrades) {
  expectRecordCounts(run(), {{13640, 25, 5}, {13641, 12, 7}, {13746, 13, 4}, {13747, 12, 7}});
  for (long uid : {13640L, 13641L, 13746L, 13747L}) {
    expectDataSheetExpansion(run(), uid, 1.18, 6e-5 * 1.18);
    expectBreakElongationIsMinimum(run(), uid, true);
  }
  for (const DataSheetElectrical& g : {DataSheetElectrical{13640, 1e14, 3.2, 3.1, 0.005, 0.007},
                                       DataSheetElectrical{13641, 1e14, 3.2, 3.1, 0.004, 0.007},
                                       DataSheetElectrical{13747, 1e14, 3.2, 3.1, 0.005, 0.007}})
    expectDataSheetElectrical(run(), g);
}

// The curves end on the yield line at their temperature, at strains near
// the elongation-at-yield line (the quoted -40 C curve runs 0.57 points
// past it), and start with moduli that fall with temperature.
TEST(PolycarbonatesP010_BayblendFR3010, TensileFamilyOnItsYieldLines) {
  const BlockOfData& ys = run().at(13640, P::YIELD_STRENGTH, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(ys.getEquation(0), 353), DataTest::polynomialValue(ys.getEquation(1), 353),
              1e-4);
  expectTensileFamilyOnYieldLines(run(), 13640, 8, {87.577, 79.739, 71.947, 63.417, 55.707, 47.235, 38.538, 21.265},
                                  1e-6, 0.03, 0.6);
  expectModuliFallWithTemperature(run(), 13640, 8, 1000, 3, 2700, 0.01);
}

// FR3010 IF carries FR3010's melts to eight decimals.
TEST(PolycarbonatesP010_BayblendFR3010, Melts) {
  expectMeltsThin(run(), 13640, {{1240, 291.8, 27.43}, {694.7, 217.5, 21.10}, {412.0, 165.7, 16.76}}, 2e-3);
  for (int o = 0; o < 3; ++o)
    for (double rate : {25.0, 300.0, 1300.0, 9000.0, 50000.0}) {
      const double v = valueOf(run(), 13640, P::APPARENT_VISCOSITY, 1, o, rate);
      EXPECT_NEAR(v, valueOf(run(), 13746, P::APPARENT_VISCOSITY, 1, o, rate), 1e-6 * v) << o << " " << rate;
    }
}

}  // namespace
