// Aluminium alloy 1100 against handbook values of the alloy, at room
// temperature and one elevated temperature, and its supplied creep, rupture
// and fatigue curves against their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP01_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              FSN = DefinePropNames::FATIGUE_S_N_CURVE;

// 1100 (ASM Aluminum and Aluminum Alloys; the cryogenic handbooks): density
// 2.71 g/cm3; expansion coefficient 23.6e-6/K (20 to 100 C) and 21e-6 at
// 200 K; conductivity 2.22 W/(cm K) at room temperature and about 2.9 at
// 77 K; resistivity 2.9e-8 ohm m at 293 K (59 % IACS) and 0.2e-8 at 20 K;
// typical strengths at room temperature O 90 / 34 MPa, H12 110 / 105, H14
// 125 / 115, H18 165 / 150; after 10,000 h at 100 C (373 K) O 69, H14 110,
// H18 145 MPa tensile strength, H14 97 MPa yield; endurance limits
// (5e8 cycles) O 34, H18 62 MPa; rupture in 1000 h at room temperature
// O 69 MPa, at 149 C (422 K) 28 MPa.
const Case CASES[] = {
    {23, "1100", RHO, 0, 0, 293, 2.71, 0.005},
    {23, "1100", RHO, 0, 0, 100, 2.74, 0.005},
    {23, "1100", CTE, 0, 0, 293, 23.0e-6, 0.05},
    {23, "1100", CTE, 0, 0, 200, 20.5e-6, 0.06},
    {23, "1100", K, 0, 0, 293, 2.20, 0.05},
    {23, "1100", K, 0, 0, 77, 2.9, 0.10},
    {23, "1100", DIF, 0, 0, 300, 0.88, 0.05},
    {23, "1100", RES, 0, 0, 293, 2.9e-8, 0.05},
    {23, "1100", RES, 0, 0, 20, 0.15e-8, 0.25},
    {23, "1100", UTS, 0, 0, 297, 90.0, 0.05},
    {23, "1100", UTS, 0, 1, 297, 110.0, 0.05},
    {23, "1100", UTS, 0, 2, 297, 125.0, 0.05},
    {23, "1100", UTS, 0, 3, 297, 165.0, 0.05},
    {23, "1100", UTS, 0, 0, 373, 69.0, 0.06},
    {23, "1100", UTS, 0, 2, 373, 110.0, 0.05},
    {23, "1100", UTS, 0, 3, 373, 145.0, 0.05},
    {23, "1100", YS, 0, 1, 297, 105.0, 0.05},
    {23, "1100", YS, 0, 2, 297, 115.0, 0.05},
    {23, "1100", YS, 0, 3, 297, 150.0, 0.05},
    {23, "1100", YS, 0, 2, 373, 97.0, 0.06},
    {23, "1100", SR, 0, 8, 5.525, 69.0, 0.03},   // 297 K, 1000 h, C = 15.6
    {23, "1100", SR, 0, 8, 7.850, 28.0, 0.05},   // 422 K, 1000 h
    {23, "1100", FSN, 0, 0, 1e8, 34.0, 0.02},
    {23, "1100", FSN, 2, 0, 1e8, 62.0, 0.02},
};

// The source's own O-temper yield: its constant 27.9 MPa between 130 and
// 338 K lies 18 % below the typical 34 MPa of annealed 1100 (above the
// 24 MPa minimum); the quoted constant stays.
const Case O_YIELD = {23, "1100", YS, 0, 0, 297, 34.0, 0.05};

}  // namespace

TEST(AlAlloysP01Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(AlAlloysP01Handbook, TheSourcesOwnAnnealedYield) {
  long i = -1;
  const BlockOfData* d = nullptr;
  double v = 0;
  ASSERT_TRUE(alloy().valueOf(O_YIELD, i, d, v));
  EXPECT_GT(HandbookCheck::deviation(O_YIELD, v), O_YIELD.tolerance);
  EXPECT_NEAR(27.921, v, 0.001);
  EXPECT_GT(v, 24.0);
}

// The conductivity of the alloy rises from 4 K to its peak near 40 K and
// falls from there to room temperature.
TEST(AlAlloysP01Handbook, ConductivityPeaksAtLowTemperature) {
  const BlockOfData& k = AlAlloy1100::set(K, 0, 0);
  double peakT = 4, peak = 0;
  for (double T = 4; T <= 366; T += 0.5) {
    const double v = DataChecker::value(k, K, T);
    if (v > peak) peak = v, peakT = T;
  }
  EXPECT_GT(peakT, 30);
  EXPECT_LT(peakT, 50);
  double last = 0;
  for (double T = 4; T <= peakT; T += 0.5) {
    EXPECT_GE(DataChecker::value(k, K, T), last * (1 - 1e-3)) << T;
    last = DataChecker::value(k, K, T);
  }
  for (double T = peakT; T <= 290; T += 1) {
    EXPECT_LE(DataChecker::value(k, K, T), last * (1 + 1e-3)) << T;
    last = DataChecker::value(k, K, T);
  }
}

TEST(AlAlloysP01Handbook, SuppliedCurvesArePositive) {
  alloy().expectNonNegative({K, DIF, RHO, UTS, YS, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FSN, SR, CS,
                             DefinePropNames::ISOCHRONOUS_CREEP});
  alloy().expectYieldBelowTensile();
}

// Creep strength and rupture stress fall with time and with the
// Larson-Miller parameter, fatigue strength with cycles; the expansion
// coefficient rises with temperature and the density falls.
TEST(AlAlloysP01Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().forEachSuppliedCurve({SR, CS, FSN, CTE, RHO, DIF}, [](const Material& m, int p, int q, int r,
                                                                const BlockOfData& d) {
    const int direction = p == CTE ? 1 : -1;
    // the density is flat to a few parts in a million near 20 K (fit ripple)
    const double slack = p == RHO ? 1e-5 : 1e-9;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const bool logarithmic = p == FSN || ((p == SR || p == CS) && d.getEquationType() != 6);
    double last = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = logarithmic ? lo * std::pow(hi / lo, k / 200.0) : lo + (hi - lo) * k / 200;
      const double v = DataChecker::value(d, p, x);
      if (direction * (v - last) < -slack * std::fabs(last)) {
        ADD_FAILURE() << m.getFullName().text() << ", property " << p << ", phase " << q << ", orientation " << r
                      << ": " << v << " at " << x << " after " << last;
        break;
      }
      last = v;
    }
  });
}

// The quoted 450 F line of the O-temper plate (its own report, a tested
// batch) lies at less than half of the O-temper master curve, whose rod and
// sheet data the handbook gives: the source's own deviation.  The 500 F and
// 550 F plate curves follow the plate line, not the master curve.
TEST(AlAlloysP01Handbook, ThePlateRuptureLineLiesBelowTheMasterCurve) {
  const BlockOfData& plate = AlAlloy1100::set(SR, 0, 5);
  const BlockOfData& master = AlAlloy1100::set(SR, 0, 8);
  const double T = plate.getRefTemperatureK();
  for (double t : {10.0, 100.0, 1000.0}) {
    const double x = T * (15.6 + std::log10(t)) / 1000;
    const double ratio = DataChecker::value(plate, SR, t) / DataChecker::value(master, SR, x);
    EXPECT_GT(ratio, 0.35) << t;
    EXPECT_LT(ratio, 0.55) << t;
  }
}
