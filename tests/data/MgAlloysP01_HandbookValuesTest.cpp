// AM40, AM50, AM60, AM100 and AMZ40 against well-established handbook
// values: room temperature and one elevated temperature of each alloy, the
// deviations that are the sources' own, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Density 1.77 g/cm3 (AM40, AM50), 1.80 (AM60), 1.81 (AM100A); mean
// expansion from 20 to 100 C 26.0e-6/K (AM50), 25.6e-6 (AM60), 25.2e-6
// (AM100A), about 27.5e-6/K to 300 C; die-cast AM50 and AM60: tensile
// strength 230 and 240 MPa, yield 125 and 130 MPa, elongation 10 and 8 %,
// modulus 45 GPa, conductivity 62 W/m-K.
const Case AGREEING[] = {
    {10214, "AM40", RHO, 0, -1, 293, 1.77, 0.01},    {10214, "AM40", MTE, 0, -1, 373, 26.0e-6, 0.03},
    {10214, "AM40", MTE, 0, -1, 573, 27.5e-6, 0.05}, {1682, "AM50", RHO, 0, -1, 293, 1.77, 0.01},
    {1682, "AM50", E, 0, -1, 293, 45, 0.03},         {1682, "AM50", K, 0, -1, 293, 0.62, 0.03},
    {1682, "AM50", UTS, 0, -1, 293, 230, 0.06},      {1682, "AM50", YS, 2, 0, 295, 125, 0.15},
    {1682, "AM50", YS, 2, 0, 373, 100, 0.15},        {3286, "AM60", RHO, 0, -1, 293, 1.80, 0.01},
    {3286, "AM60", MTE, 0, -1, 373, 25.6e-6, 0.03},  {3286, "AM60", MTE, 0, -1, 573, 27.5e-6, 0.05},
    {3286, "AM60", UTS, 0, -1, 293, 240, 0.10},      {3286, "AM60", YS, 2, 0, 295, 130, 0.05},
    {3286, "AM60", YS, 2, 0, 373, 110, 0.10},        {1683, "AM100", RHO, 0, -1, 293, 1.81, 0.01},
    {1683, "AM100", MTE, 0, -1, 373, 25.2e-6, 0.03}, {1683, "AM100", MTE, 0, -1, 573, 27.5e-6, 0.05},
    {3375, "AMZ40", MTE, 0, 1, 373, 26.0e-6, 0.05},  {3375, "AMZ40", MTE, 1, 0, 573, 27.5e-6, 0.05},
};

const Case SOURCES_OWN[] = {
    // The as-cast, non-inoculated casting expands by only 15e-6/K from 20
    // to 100 C, though 26e-6/K at 350 C: the mean coefficient follows the
    // quoted dL/L.
    {3375, "AMZ40", MTE, 0, 0, 373, 26.0e-6, 0.10, Source::FROM_QUOTED, DLL},
};

TEST(MgAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, MgAlloysTest::auditOf(1).expectAgreeing(AGREEING));
}

TEST(MgAlloysP01_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(1).expectSourcesOwn(c);
}

TEST(MgAlloysP01_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(1).expectNonNegative({RHO, MTE, CTE, YS, CYS, FLOW, COMP_FLOW, DefinePropNames::CREEP_RATE});
}

// Density and yield fall with temperature, the expansion coefficients rise,
// the flow stress rises with strain and the creep stress with the rate.
TEST(MgAlloysP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::auditOf(1).expectTrend(RHO, -1, 0.0005, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(MTE, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(CTE, 1, 0.002, 1e9,
                                       {3375});  // AMZ40's follows its quoted dL/L, which flattens above 560 K
  MgAlloysTest::auditOf(1).expectTrend(YS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(CYS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(COMP_FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(1).expectTrend(DefinePropNames::CREEP_RATE, 1, 0.002, 1e9);
}

}  // namespace
