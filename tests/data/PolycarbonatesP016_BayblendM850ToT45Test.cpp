// The PC+ABS blends Bayblend M850 XF and M850 XF XE, a separator, and T40 LG
// and T45 PG (zDefinePolycarbonatesP016): counts, the data-sheet sets the two
// M850 grades share, and T45 PG's tensile family on its yield lines, isobars
// and melts from 260 to 300 C.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(16, 16, 8, 5);
  return n;
}

TEST(PolycarbonatesP016_BayblendM850ToT45, AppendsFourGradesAndASeparator) {
  expectRecordCounts(run(), {{13769, 12, 7}, {13770, 12, 7}, {-1, 0, 0}, {13771, 12, 7}, {13622, 31, 5}});
  expectDataSheetGrades(run(), {{13769, 1.14, true}, {13770, 1.14, true}, {13771, 1.11, true}, {13622, 1.10, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13769, 1e14, 2.9, 2.9, 0.003, 0.009},
                                       DataSheetElectrical{13771, 1e14, 3.0, 2.9, 0.001, 0.009},
                                       DataSheetElectrical{13622, 1e14, 3.1, 3.0, 0.0035, 0.0085}})
    expectDataSheetElectrical(run(), g);
  expectSetsOf(run().record(0), run().record(1));
  EXPECT_NEAR(2.9, valueOf(run(), 13770, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-12);
}

// T45 PG's curves end on its yield line at their temperature (the quoted
// one at 23 C 1.5 % above it; the level ends run up to 0.63 points of strain
// past the elongation-at-yield line) and start with moduli that fall with
// temperature.
TEST(PolycarbonatesP016_BayblendM850ToT45, T45PGTensileFamilyOnItsYieldLines) {
  expectTensileFamilyOnYieldLines(
      run(), 13622, 9, {63.262, 59.313, 54.783, 49.606, 43.980, 37.707, 30.852, 27.207, 23.416}, 1e-6, 0.02, 0.65);
  expectModuliFallWithTemperature(run(), 13622, 9, 1200, 3, 2119, 0.001);
}

// The isobars grow with temperature and shrink with pressure, each meeting
// at its breakpoints; the melts thin with shear rate and temperature.
TEST(PolycarbonatesP016_BayblendM850ToT45, T45PGIsobarsAndMelts) {
  expectIsobars(run(), 13622,
                {{0.1, {{308, 0.924137}, {400, 0.954999}, {470, 0.995879}, {551.16, 1.054174}}},
                 {50, {}},
                 {100, {}},
                 {150, {}},
                 {200, {}}});
  const double stated[3][3] = {{1156.9, 165.0, 15.45}, {746.9, 130.9, 12.68}, {480.3, 103.9, 10.53}};
  expectMeltsThin(run(), 13622, stated, 1e-3);
}

}  // namespace
