// The 9 % mineral-filled PC+ABS blend Bayblend T95 MF, a separator, and the
// PC+ASA blends W85 HI, W85 XB and W85 XF (zDefinePolycarbonatesP023):
// counts, filler and polymer types, the data-sheet sets, the tensile curves
// on their yield values, and the melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(23, 23, 8, 5);
  return n;
}

TEST(PolycarbonatesP023_BayblendT95ToW85, AppendsFourGradesAndASeparator) {
  expectRecordCounts(run(), {{13634, 21, 5}, {-1, 0, 0}, {13782, 12, 7}, {13783, 10, 7}, {13630, 16, 7}});
  expectDataSheetGrades(
      run(),
      {{13634, 1.240, true, 9}, {13782, 1.165, true, 0, 4}, {13783, 1.170, true, 0, 4}, {13630, 1.160, true, 0, 4}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13634, 1e14, 3.2, 3.0, 0.0015, 0.009},
                                       DataSheetElectrical{13782, 1e14, 3.1, 3.0, 0.0025, 0.0105},
                                       DataSheetElectrical{13630, 1e14, 3.1, 2.8, 0.0025, 0.0105}})
    expectDataSheetElectrical(run(), g);
  expectNoSets(run().byId(13783), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR,
                                   P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN});
  EXPECT_NE(std::string::npos, str(run().byId(13634).getOtherNames()).find("filled polycarbonate"));
}

// T95 MF's curves end on its yield line or the plateaus its data sheet
// quotes (within 1.7 % of the line; the level ends run up to 0.62 points of
// strain past the elongation-at-yield line); W85 XF's on its plateau, 1 %
// above its stated yield strength.
TEST(PolycarbonatesP023_BayblendT95ToW85, TensileCurvesOnTheirYieldValues) {
  expectYieldFamily(run(), {13634, {87.092, 65.228, 39.964, 36.944}, 0.02, 0.65, 1500, 1, 3536});
  expectTensileFamilyOnYieldLines(run(), 13630, 1, {63.648}, 1e-6, 0.02, 0.3);
  expectModuliFallWithTemperature(run(), 13630, 1, 2000, 0, 2450, 0.001);
}

// T95 MF's melts from 260 to 300 C; W85 XF carries T85 XF's.
TEST(PolycarbonatesP023_BayblendT95ToW85, Melts) {
  const double mf[3][3] = {{1137.1, 343.1, 36.80}, {659.9, 253.2, 30.18}, {391.3, 184.5, 24.95}};
  expectMeltsThin(run(), 13634, mf, 1e-3);
  const double xf[3][3] = {{2447.5, 301.8, 27.53}, {1582.6, 237.3, 22.25}, {1012.3, 187.4, 18.24}};
  expectMeltsThin(run(), 13630, xf, 1e-3);
}

}  // namespace
