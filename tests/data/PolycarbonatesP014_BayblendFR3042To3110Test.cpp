// The flame-retardant PC+ABS blends Bayblend FR3042, FR3050, FR3060 EV (15 %
// glass fibre), FR3080 EV and FR3110 TV (zDefinePolycarbonatesP014): counts,
// filler, the data-sheet sets, the glass-filled grade's tensile strength in
// the place of a yield, and FR3110 TV's curve at 23 C and melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(14, 14, 8, 5);
  return n;
}

TEST(PolycarbonatesP014_BayblendFR3042To3110, AppendsFiveGrades) {
  expectRecordCounts(run(), {{13758, 12, 7}, {13759, 12, 7}, {13760, 10, 6}, {13761, 10, 7}, {13762, 16, 7}});
  expectDataSheetGrades(
      run(),
      {{13758, 1.20, true}, {13759, 1.19, true}, {13760, 1.28, true, 15}, {13761, 1.19, false}, {13762, 1.18, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13758, 1e17, 2.5, 3.0, 0.0032, 0.0066},
                                       DataSheetElectrical{13759, 1e15, 3.2, 3.1, 0.002, 0.008},
                                       DataSheetElectrical{13762, 1e14, 3.2, 3.1, 0.005, 0.007}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(1e-14, valueOf(run(), 13760, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  EXPECT_NEAR(1e-15, valueOf(run(), 13761, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-21);
  for (int i : {2, 3})
    expectNoSets(run().record(i), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// FR3060 EV breaks at its tensile strength without a yield: no yield
// strength, and an elongation at break only.  Its other names are stored
// with the blank and spelling its source's listing lacks.
TEST(PolycarbonatesP014_BayblendFR3042To3110, GlassFilledGradeBreaksWithoutYield) {
  const Material& m = run().record(2);
  EXPECT_NEAR(95, valueOf(run(), 13760, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), 1e-9);
  expectNoSets(m, {P::YIELD_STRENGTH});
  EXPECT_EQ(1, countSets(m, P::PERCENT_ELONGATION).singles);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("reinforced polycarbonate"));
}

TEST(PolycarbonatesP014_BayblendFR3042To3110, CurveAndMeltsOfFR3110TV) {
  expectCurveThroughStatedStresses(run(), {13762, 0.0295, 58.32, 0.0487, 63.84});
  const double stated[3][3] = {{657.2, 178.9, 17.49}, {308.3, 124.2, 13.26}, {159.4, 85.96, 10.52}};
  expectMeltsThin(run(), 13762, stated, 1e-3);
}

}  // namespace
