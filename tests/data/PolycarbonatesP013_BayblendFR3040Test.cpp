// The flame-retardant blends of the Bayblend FR3040 series: FR3040 D, EV, W
// and W RE (PC+ABS) and FR3040 HR (rubber-modified PC)
// (zDefinePolycarbonatesP013): counts, polymer types, the data-sheet sets
// and the pairs of grades that share them.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(13, 13, 8, 5);
  return n;
}

TEST(PolycarbonatesP013_BayblendFR3040, AppendsFiveGrades) {
  expectRecordCounts(run(), {{13753, 12, 7}, {13754, 12, 7}, {13755, 12, 7}, {13756, 10, 9}, {13757, 10, 9}});
  expectDataSheetGrades(run(), {{13753, 1.19, true},
                                {13754, 1.19, true},
                                {13755, 1.24, true, 0, 45},
                                {13756, 1.19, false},
                                {13757, 1.19, false}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13753, 1e15, 3.2, 3.1, 0.005, 0.0075},
                                       DataSheetElectrical{13754, 1e15, 3.2, 3.1, 0.005, 0.0075},
                                       DataSheetElectrical{13755, 1e16, 2.9, 3.1, 0.0061, 0.0113}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(1e16, valueOf(run(), 13755, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e10);
  EXPECT_EQ(' ', str(run().record(2).getOtherNames())[0]);
}

// FR3040 EV holds FR3040 D's sets but for its yield strength; FR3040 W RE
// holds FR3040 W's, whose flexural values cite another source than the data
// sheet and who have no dielectric lines.
TEST(PolycarbonatesP013_BayblendFR3040, PairsShareTheirSets) {
  expectSetsOf(run().record(0), run().record(1), {{P::YIELD_STRENGTH, 0}});
  expectSetsOf(run().record(3), run().record(4));
  const std::string sheet = str(run().at(13756, P::ELASTIC_MODULUS, 0, 0).getReference());
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
    EXPECT_NE(sheet, str(run().at(13756, p, 0, 0).getReference())) << p;
  expectNoSets(run().record(3), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

}  // namespace
