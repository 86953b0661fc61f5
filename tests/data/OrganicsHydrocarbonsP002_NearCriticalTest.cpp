// Propane (zDefineOrganicsHydrocarbonsP002): the 3.5 MPa isobar next to the
// critical point, where the source gives one segment of the vapour's
// conductivity inside a supplied set: that segment on its breakpoints, the
// supplied vapour meeting it and carrying the same near-critical rise, and
// the diffusivity calculated from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using P002::PROPANE;

const Fluids& run() { return classRun(2, 40, 1); }
const int TC = P::THERMAL_CONDUCTIVITY;
const int TD = P::THERMAL_DIFFUSIVITY;
const BlockOfData& isobar(int property, int o) { return run().at(PROPANE, property, FLUID, o); }
double k(int o, double T) { return valueAt(isobar(TC, o), TC, T); }

// The source's vapour segment from 372 K to 380 K (degree 5) is segment 4,
// between the liquid's two, the vapour's first two and its last four; the
// supplied segments meet it within 0.04 %.
TEST(OrganicsHydrocarbonsP002_NearCritical, SourceSegmentAt35MPaOnItsBreakpoints) {
  const BlockOfData& d = isobar(TC, 18);
  expectBreakpoints(d, {85.79, 280.56, 359.02, 370, 372, 380, 392, 420, 480, 600});
  P002::expectInnerSegment(d, TC, 4, 372, 380, 5, 4e-4);
  EXPECT_NEAR(5.249e-4, k(18, 372), 0.001e-4);
  EXPECT_NEAR(3.969e-4, k(18, 380), 0.001e-4);
}

// The vapour at 3.5 MPa rises from its boiling temperature to a peak at
// 370 K and falls into the source's segment, standing well above the
// 3 MPa isobar there (and below the 4 MPa vapour, nearer the critical
// point) and back within 3 % of the 3 MPa isobar from 480 K on.
TEST(OrganicsHydrocarbonsP002_NearCritical, SuppliedVapourCarriesTheRise) {
  const double boiling = 359.02 + 1e-6;
  EXPECT_LT(k(18, boiling), k(18, 366));
  EXPECT_LT(k(18, 366), k(18, 370));
  EXPECT_GT(k(18, 370), k(18, 371));
  EXPECT_GT(k(18, 371), k(18, 372));
  EXPECT_GT(k(18, 370), 1.7 * k(17, 370));
  EXPECT_GT(k(18, 372), 1.4 * k(17, 372));
  EXPECT_LT(k(18, 372), k(19, 372));
  for (double T = 380; T <= 600; T += 10) EXPECT_GT(k(18, T), k(17, T)) << T;
  for (double T = 480; T <= 600; T += 20) EXPECT_NEAR(1, k(18, T) / k(17, T), 0.03) << T;
  // Still below the liquid at the boiling temperature.
  EXPECT_GT(k(18, 359.02), 1.2 * k(18, boiling));
}

// The diffusivity at 3.5 MPa, calculated from that conductivity, has its
// one fifth-degree segment from 372 K to 382 K and the same peak at 370 K.
TEST(OrganicsHydrocarbonsP002_NearCritical, DiffusivityAt35MPaFollowsTheRise) {
  const BlockOfData& d = isobar(TD, 18);
  expectBreakpoints(d, {85.79, 299.55, 320, 340, 359.02, 366, 370, 372, 382, 440, 600});
  P002::expectInnerSegment(d, TD, 7, 372, 382, 5, 5e-4);
  EXPECT_GT(valueAt(d, TD, 370), valueAt(d, TD, 366));
  EXPECT_GT(valueAt(d, TD, 370), valueAt(d, TD, 376));
}

// The critical point of propane: 369.8 K, 4.25 MPa.
const double CRITICAL_T = 369.8;

// The isobars next to the critical point, quoted and supplied: the
// vapour's (above the boiling temperature) or the fluid's peak of the
// conductivity within 4 K below to 12 K above the critical temperature.
struct NearIsobar {
  int o;
  double boiling;  // 0 above the critical pressure
};
const NearIsobar NEAR[] = {{17, 350.82}, {18, 359.02}, {19, 366.21}, {20, 367.53}, {21, 368.8}, {22, 0},
                           {23, 0},      {24, 0},      {25, 0},      {26, 0}};
P002::Peak peak(const NearIsobar& n) {
  const double from = n.boiling > 0 ? std::max(n.boiling + 1e-6, CRITICAL_T - 4) : CRITICAL_T - 4;
  return P002::peakOf(isobar(TC, n.o), TC, from, CRITICAL_T + 12);
}

// The critical enhancement of the conductivity: from 3.5 MPa to 5 MPa each
// isobar peaks next to the critical temperature well above its value at
// Tc + 30 K; the peaks grow towards the critical pressure from both sides
// (the subcritical vapours at 370 K, the supercritical fluid along the
// rising temperature of its heat-capacity peak), the highest at 4.3 MPa,
// about 3.75e-3 W/(cm-K) near 369.8 K as the source gives it.
TEST(OrganicsHydrocarbonsP002_NearCritical, IsobarsPeakNextToTheCriticalPoint) {
  std::vector<P002::Peak> peaks;
  for (const NearIsobar& n : NEAR) peaks.push_back(peak(n));
  for (size_t i = 1; i < peaks.size(); ++i) {
    SCOPED_TRACE(NEAR[i].o);
    EXPECT_GT(peaks[i].value, 1.5 * k(NEAR[i].o, CRITICAL_T + 30));
    if (NEAR[i].boiling > 0) {
      EXPECT_GT(peaks[i].value, peaks[i - 1].value);
      EXPECT_NEAR(370, peaks[i].T, 0.5);
    } else if (NEAR[i - 1].boiling == 0) {
      EXPECT_LT(peaks[i].value, peaks[i - 1].value);
      EXPECT_GT(peaks[i].T, peaks[i - 1].T);
    }
  }
  for (int o : {19, 20, 22, 23, 24, 25}) EXPECT_GT(peak(NEAR[o - 17]).value, 2 * k(o, CRITICAL_T + 30)) << o;
  EXPECT_NEAR(3.75e-3, peaks[5].value, 0.05 * 3.75e-3);
  EXPECT_NEAR(CRITICAL_T, peaks[5].T, 0.3);
}

// Beyond the peak of the higher of two neighbouring isobars (the vapour
// and the gas-like fluid) the conductivity rises with the pressure up to
// Tc + 30 K: the supplied isobars lie between their quoted neighbours
// (3.5 MPa and 4.2 MPa) and continue the order above the critical pressure,
// to the rounding of the fits (0.1 %) where two tails run together.
struct Pair {
  int lower, higher;
  double from;
};
TEST(OrganicsHydrocarbonsP002_NearCritical, BeyondThePeaksTheConductivityRisesWithPressure) {
  const Pair PAIRS[] = {{17, 18, 370.5}, {18, 19, 370.5}, {19, 20, 370.5}, {20, 21, 370.5},
                        {21, 22, 370.5}, {22, 23, 372.2}, {23, 24, 375},   {24, 25, 377.3}};
  for (const Pair& p : PAIRS) {
    SCOPED_TRACE(testing::Message() << p.lower << " and " << p.higher);
    for (double T = p.from; T <= CRITICAL_T + 30; T += 0.5) EXPECT_LT(k(p.lower, T), 1.001 * k(p.higher, T)) << T;
  }
  // Between the quoted neighbours at 372 K: 5.249e-4 at 3.5 MPa, 8.354e-4 at 4.2 MPa.
  for (int o : {19, 20}) {
    EXPECT_GT(k(o, 372), k(18, 372)) << o;
    EXPECT_LT(k(o, 372), k(21, 372)) << o;
  }
}

// The narrowest conductivity segment of the isobars is the 4.3 MPa one from
// 369.5 K to 369.6 K, just below the critical temperature.
TEST(OrganicsHydrocarbonsP002_NearCritical, NarrowestSegmentJustBelowTheCriticalTemperature) {
  const BlockOfData& d = isobar(TC, 22);
  bool found = false;
  for (int j = 0; j < d.getNumOfEqu(); ++j)
    found |= d.getTemperature(j) == 369.5 && d.getTemperature(j + 1) == 369.6;
  EXPECT_TRUE(found);
  for (int o = 0; o < 49; ++o) {
    const BlockOfData& s = isobar(TC, o);
    for (int j = 0; j < s.getNumOfEqu(); ++j)
      EXPECT_GT(s.getTemperature(j + 1) - s.getTemperature(j), 0.1 - 1e-9) << o << " segment " << j;
  }
}

}  // namespace
