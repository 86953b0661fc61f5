// The flame-retardant PC+ABS blends Bayblend FR3200 TV, FR3210 TV and
// FR3311 TV (15 % glass fibre), a separator, and M301 FR, M303 FR and M750
// (zDefinePolycarbonatesP015): counts, the data-sheet sets, and the grades
// whose data sheets leave out the electrical or the thermal values.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(15, 15, 8, 7);
  return n;
}

TEST(PolycarbonatesP015_BayblendFR3200ToM750, AppendsSixGradesAndASeparator) {
  expectRecordCounts(
      run(),
      {{13763, 10, 4}, {13764, 10, 4}, {13765, 2, 6}, {-1, 0, 0}, {13766, 12, 7}, {13767, 12, 7}, {13768, 12, 7}});
  expectDataSheetGrades(
      run(),
      {{13763, 1.195, true}, {13764, 1.18, true}, {13766, 1.19, true}, {13767, 1.19, true}, {13768, 1.12, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13765, 1e14, 3.2, 3.1, 0.005, 0.007},
                                       DataSheetElectrical{13766, 1e14, 3.2, 3.1, 0.005, 0.007},
                                       DataSheetElectrical{13767, 1e15, 3.2, 3.1, 0.0037, 0.0075},
                                       DataSheetElectrical{13768, 1e14, 3.0, 2.9, 0.0025, 0.0105}})
    expectDataSheetElectrical(run(), g);
  EXPECT_EQ(0, str(run().byId(13768).getMaterialNote()).find("Vicat softening temperature"));
}

// FR3200 TV and FR3210 TV have no electrical values; FR3311 TV breaks at
// its tensile strength without a yield and has no expansion or density.
TEST(PolycarbonatesP015_BayblendFR3200ToM750, GradesWithoutElectricalOrThermalSets) {
  for (long uid : {13763L, 13764L})
    expectNoSets(run().byId(uid),
                 {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectNoSets(run().byId(13765), {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::YIELD_STRENGTH});
  EXPECT_NEAR(94, valueOf(run(), 13765, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_EQ(1, countSets(run().byId(13765), P::PERCENT_ELONGATION).singles);
  expectBreakElongationIsMinimum(run(), 13765, true);
  EXPECT_EQ(15.0, run().byId(13765).getFillerContentWtPct());
}

}  // namespace
