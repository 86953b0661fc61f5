// The flame-retardant Bayblend FR3011, FR3012, FR3013 (PC+ABS), FR3016 W
// (PC+ASA) and FR3020 (5 % mineral-filled PC+ABS) (zDefinePolycarbonatesP011):
// counts, filler and polymer types, the data-sheet sets, and the curves at
// 23 C and FR3020's melts through their stated values.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(11, 11, 8, 5);
  return n;
}

TEST(PolycarbonatesP011_BayblendFR3011To3020, AppendsFiveGrades) {
  expectRecordCounts(run(), {{13738, 13, 7}, {13748, 10, 4}, {13749, 10, 7}, {13750, 11, 7}, {13751, 16, 9}});
  const struct {
    long uid;
    double density;
    bool minimum;
    int type;
    double filler;
  } grades[] = {{13738, 1.19, true, 46, 0},
                {13748, 1.18, false, 46, 0},
                {13749, 1.19, false, 46, 0},
                {13750, 1.21, true, 4, 0},
                {13751, 1.20, true, 46, 5}};
  for (int i = 0; i < 5; ++i) {
    const auto& g = grades[i];
    expectDataSheetExpansion(run(), g.uid, g.density, 1e-4 * g.density);
    expectBreakElongationIsMinimum(run(), g.uid, g.minimum);
    EXPECT_EQ(g.type, (int)run().record(i).getGenericPolymerType()) << g.uid;
    EXPECT_EQ(g.filler, run().record(i).getFillerContentWtPct()) << g.uid;
  }
  for (const DataSheetElectrical& g : {DataSheetElectrical{13738, 1e15, 3.2, 3.1, 0.004, 0.0075},
                                       DataSheetElectrical{13751, 1e14, 3.1, 3.0, 0.005, 0.007}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(5e-17, valueOf(run(), 13749, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-23);
  EXPECT_NEAR(3.1, valueOf(run(), 13750, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
}

// FR3011's curve stopped before fracture and FR3020's drawn to yield pass
// through their stated stresses; FR3020's starts with its modulus and ends
// level on its yield strength.
TEST(PolycarbonatesP011_BayblendFR3011To3020, CurvesAt23C) {
  for (const StatedCurve& c :
       {StatedCurve{13738, 0.028, 57.96, 0.0456, 65.69}, StatedCurve{13751, 0.023, 56.53, 0.0378, 65.46}})
    expectCurveThroughStatedStresses(run(), c);
  expectTensileFamilyOnYieldLines(run(), 13751, 1, {65.46}, 1e-6, 0.01, 0.3);
  expectModuliFallWithTemperature(run(), 13751, 1, 3000, 0, 3200, 0.001);
}

TEST(PolycarbonatesP011_BayblendFR3011To3020, MeltsOfFR3020) {
  expectMeltsThin(run(), 13751, {{827.2, 249.6, 48.89}, {411.4, 159.8, 32.16}, {223.0, 107.9, 22.60}}, 1e-3);
}

}  // namespace
