// C-110M (Ti - 8 Mn) against well-established handbook values of the
// annealed alloy: room temperature and 700 F, the deviation that is the
// source's own, the yield strength below the tensile strength for every
// sheet, and every curve of the record sampled over its range for sign and
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr long UID = 2840;
constexpr double F700 = 644.3;
const char* const C110M = "C-110M (Ti - 8 Mn (wt %))";

// Annealed Ti-8Mn sheet (typical): density 4.73 g/cm3 (0.171 lb/in3), mean
// expansion 8.6e-6/K from room temperature to 373 K, conductivity
// 10.9 W/m-K and specific heat 0.50 J/g-K at room temperature, Young's
// modulus 110 GPa; 945 MPa tensile, 862 MPa yield, 15 % elongation and
// 880 MPa compressive yield at room temperature, 662 MPa tensile and
// 448 MPa yield at 700 F.
const Case CASES[] = {
    {UID, C110M, RHO, 0, -1, 293, 4.73, 0.01},
    {UID, C110M, MTE, 0, -1, 373, 8.6e-6, 0.05},
    {UID, C110M, K, 0, -1, 293, 0.109, 0.05},
    {UID, C110M, CP, 0, -1, 293, 0.50 / 4.184, 0.03},
    {UID, C110M, E, 0, 2, 293, 110, 0.05},
    {UID, C110M, UTS, 7, 0, 293, 945, 0.05},
    {UID, C110M, YS, 7, 0, 293, 862, 0.05},
    {UID, C110M, P::PERCENT_ELONGATION, 7, 0, 293, 15, 0.15},
    {UID, C110M, P::COMP_YIELD_STRENGTH, 0, 0, 293, 880, 0.05},
    {UID, C110M, UTS, 7, 0, F700, 662, 0.06},
    {UID, C110M, YS, 7, 0, F700, 448, 0.08},
    // The 0.025 inch longitudinal sheet's own tensile curve reaches only
    // 579 MPa at 700 F.
    {UID, C110M, UTS, 0, 0, F700, 662, 0.06, Source::QUOTED},
};

const HandbookCheck::Family& c110m() { return TiAlloysTest::auditedClass(14); }

TEST(TiAlloysP14_HandbookValues, ValuesAgreeOrAreTheSourcesOwn) {
  TiAlloysTest::expectHandbookCases(c110m(), CASES, 11);
}

TEST(TiAlloysP14_HandbookValues, YieldBelowTensileForEverySheet) { c110m().expectYieldBelowTensile(); }

// Every curve of the record, sampled over its range: positive, and running
// the way its property runs.  Density, modulus, strengths and the
// conductivity (as the reciprocal of the rising resistivity) fall with
// temperature; rupture and creep-strength stresses fall with time; thermal
// conductivity, specific heat, diffusivity, emissivity and resistivity rise
// with temperature, the creep-rate stress with rate, and dL/L (from zero at
// 293 K) with temperature and the isochronous stress (from zero) with
// strain.  The mean expansion coefficient of the source's dL/L falls to a
// minimum near 400 K and the elongation to one near 500 K: those are
// sampled for sign.
TEST(TiAlloysP14_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = {
      RHO, E, UTS, YS, P::COMP_YIELD_STRENGTH, P::ELECTRICAL_CONDUCTIVITY, P::STRESS_RUPTURE, P::CREEP_STRENGTH};
  const std::vector<int> rising = {K, CP, DIF, P::NORMAL_TOTAL_EMISSIVITY, RES, P::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, P::ISOCHRONOUS_CREEP};
  const Material& m = c110m().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(144, TiAlloysTest::expectCurvesRunTheirWay(m, falling, rising, fromZero));
}

}  // namespace
