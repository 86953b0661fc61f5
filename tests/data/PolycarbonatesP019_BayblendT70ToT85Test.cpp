// The PC+ABS blends Bayblend T70 X, T70 X RE, T80 XG and T85 HG
// (zDefinePolycarbonatesP019): counts, the data-sheet sets T70 X and T70 X RE
// share, and T80 XG's tensile family on its yield lines from -40 to 110 C
// and its melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(19, 19, 8, 4);
  return n;
}

TEST(PolycarbonatesP019_BayblendT70ToT85, AppendsFourGrades) {
  expectRecordCounts(run(), {{13773, 12, 7}, {13774, 12, 7}, {13636, 24, 5}, {13775, 12, 7}});
  expectDataSheetGrades(run(), {{13773, 1.13, false}, {13774, 1.13, false}, {13636, 1.14, true}, {13775, 1.14, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13773, 1e16, 2.9, 3.0, 0.0025, 0.009},
                                       DataSheetElectrical{13775, 1e14, 3.0, 2.9, 0.002, 0.009}})
    expectDataSheetElectrical(run(), g);
  expectSetsOf(run().byId(13773), run().byId(13774), {{P::PERCENT_ELONGATION, 0}});
  EXPECT_NEAR(1e-14, valueOf(run(), 13636, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  expectNoSets(run().byId(13636), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// T80 XG's yield lines meet at their inner breakpoints; its curves end on
// the plateaus the data sheet quotes (the one at 80 C 4.4 % under the yield
// line) or on the yield line, and start with moduli that fall with
// temperature.  Its melts thin with shear rate and temperature.
TEST(PolycarbonatesP019_BayblendT70ToT85, T80XGTensileFamilyAndMelts) {
  expectYieldFamily(
      run(),
      {13636, {87.129, 77.883, 70.989, 61.686, 55.052, 47.511, 38.487, 33.224, 23.609}, 0.05, 0.7, 1200, 3, 2500});
  const double stated[3][3] = {{1721.5, 231.2, 19.74}, {1071.8, 182.7, 16.20}, {662.5, 144.2, 13.47}};
  expectMeltsThin(run(), 13636, stated, 1e-3);
}

}  // namespace
