// The first silicides against well-established handbook values: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& silicides() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // CrSi2: 4.91 g/cm3, about 64 J/mol-K at 298 K and 76 J/mol-K near
    // 1000 K, its polycrystal's mean expansion about 9e-6 /K to 700 C.
    {2592, "CC(CrSi2)CC", RHO, 0, -1, 293, 4.91, 0.01},
    {2592, "CC(CrSi2)CC", CPM, 0, -1, 298, 64.0 / 4.184, 0.04},
    {2592, "CC(CrSi2)CC", CPM, 0, -1, 1000, 76.0 / 4.184, 0.06},
    {2592, "CC(CrSi2)CC", MTE, 0, 0, 973, 10.0e-6, 0.15},
    // CrSi about 44 J/mol-K, Cu3Si about 94 J/mol-K at 298 K.
    {15870, "CrSi", CPM, 0, -1, 298, 44.0 / 4.184, 0.04},
    {15710, "CC(Cu3Si)CC", CPM, 0, -1, 298, 94.0 / 4.184, 0.04},
    // Cr5Si3 conducts about 14 W/m-K at room temperature.
    {2591, "CC(Cr5Si3)CC", K, 0, -1, 293, 0.14, 0.25},
};

// CoSi2's quoted heat capacity is about 10 cal/mol-K at 298 K, two thirds
// of the 15.5 (65 J/mol-K) its three atoms give.
const Case SOURCES_OWN[] = {
    {2590, "CC(CoSi2)CC", CPM, 0, -1, 298, 65.0 / 4.184, 0.1, Q},
};

}  // namespace

TEST(SilicidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (silicides().expectAgrees(c)) ++checked;
  EXPECT_EQ(7, checked);
}

TEST(SilicidesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) silicides().expectSourcesOwn(c);
}

TEST(SilicidesP00_HandbookValues, SuppliedCurvesArePositive) {
  silicides().expectNonNegative({RHO, MTE, CTE, K, CPM, CP});
}

// Densities fall with temperature; heat capacities and expansion
// coefficients rise.
TEST(SilicidesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = silicides();
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  for (int p : {CPM, CP, DLL, MTE, CTE}) f.expectTrend(p, 1, 0.002, 1e9);
}
