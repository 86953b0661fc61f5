// The fluorine gases against well-established handbook values: vapour
// pressures at their boiling points, transport properties and heat
// capacity near room temperature, and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/FluoridesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& gases() {
  static const HandbookCheck::Family f(FluoridesTest::classNames(0, 0), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Viscosities near 300 K: NF3 17.9, SF6 15.3 uPa-s; conductivities
    // 0.0178 and 0.0130 W/m-K.
    {2158, "CC(NF3)CC", VISC, 2, -1, 300, 17.9e-6, 0.03},
    {2158, "CC(NF3)CC", K, 2, -1, 300, 1.78e-4, 0.05},
    {2159, "CC(SF6)CC", VISC, 2, -1, 300, 15.3e-6, 0.03},
    {2159, "CC(SF6)CC", K, 2, -1, 300, 1.30e-4, 0.05},
    // SF6: 21.1 bar of vapour at 20 C, 12.5 bar at 0 C, 1 atm over the solid
    // at 209.3 K (in torr); 97.0 J/mol-K at 298 K; 0.0314 g/cm3 at 0.5 MPa
    // and 293 K.
    {2159, "CC(SF6)CC", VP, 0, -1, 293.15, 21.1e5 / 133.322, 0.05},
    {2159, "CC(SF6)CC", VP, 0, -1, 273.15, 12.5e5 / 133.322, 0.05},
    {2159, "CC(SF6)CC", VP, 0, -1, 209.3, 760, 0.08},
    {2159, "CC(SF6)CC", CPM, 2, -1, 298, 97.0 / 4.184, 0.01},
    {2159, "CC(SF6)CC", RHO, 2, 4, 293.15, 0.0314, 0.03},
    // WF6 boils at 290.2 K.
    {2160, "CC(WF6)CC", VP, 0, -1, 290.2, 760, 0.05},
};

// NF3's vapour-pressure fit gives 930 torr at its normal boiling point.
const Case SOURCES_OWN[] = {
    {2158, "CC(NF3)CC", VP, 1, -1, 144.09, 760, 0.1, Q},
};

}  // namespace

TEST(FluoridesP00_HandbookValues, RoomTemperatureAndBoilingValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (gases().expectAgrees(c)) ++checked;
  EXPECT_EQ(10, checked);
}

TEST(FluoridesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) gases().expectSourcesOwn(c);
}

TEST(FluoridesP00_HandbookValues, SuppliedCurvesArePositive) { gases().expectNonNegative({RHO, K, CPM, CP, VISC, VP}); }

// Gas viscosities, conductivities, heat capacities and vapour pressures
// rise with temperature; gas densities fall along an isobar.
TEST(FluoridesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = gases();
  for (int p : {VISC, K, CPM, CP, VP}) f.expectTrend(p, 1, 0.001, 1e9);
  f.expectTrend(RHO, -1, 0.001, 1e9);
}
