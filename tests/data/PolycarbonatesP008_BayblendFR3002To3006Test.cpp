// The flame-retardant PC+ABS blends Bayblend FR3002, FR3005 BBS310,
// FR3005 HF, FR3005 BBS314 and FR3006 HF (zDefinePolycarbonatesP008):
// counts, the data-sheet sets with their resistivities at phase or
// orientation level, and the curves to yield and melts of FR3002 and
// FR3005 HF through their stated values.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(8, 8, 8, 5);
  return n;
}

TEST(PolycarbonatesP008_BayblendFR3002To3006, AppendsFiveGrades) {
  expectRecordCounts(run(), {{13735, 16, 7}, {13742, 10, 4}, {13638, 16, 7}, {13743, 10, 7}, {13744, 12, 7}});
  const struct {
    long uid;
    double density;
    bool minimum;
  } grades[] = {
      {13735, 1.18, true}, {13742, 1.19, false}, {13638, 1.18, true}, {13743, 1.19, false}, {13744, 1.18, true}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(run(), g.uid, g.density, 6e-5 * g.density);
    expectBreakElongationIsMinimum(run(), g.uid, g.minimum);
  }
  for (const DataSheetElectrical& g : {DataSheetElectrical{13735, 1e14, 3.2, 3.1, 0.005, 0.006},
                                       DataSheetElectrical{13744, 1e14, 3.2, 3.1, 0.005, 0.007}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(1e-15, valueOf(run(), 13743, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-21);
}

// FR3005 HF states its resistivity without an orientation: the pair sits on
// the phase.
TEST(PolycarbonatesP008_BayblendFR3002To3006, PhaseLevelResistivityOfFR3005HF) {
  EXPECT_NEAR(1e14, valueOf(run(), 13638, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e8);
  EXPECT_NEAR(1e-14, valueOf(run(), 13638, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
  EXPECT_NEAR(0.0065, valueOf(run(), 13638, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

// The curves pass through the stated stresses; FR3002's chart peaks at
// about 64.5 MPa before its end, FR3005 HF's levels off at its end. Each
// stays within 8 % of the yield strength of 60 MPa.
TEST(PolycarbonatesP008_BayblendFR3002To3006, CurvesToYieldThroughTheirStatedStresses) {
  for (const StatedCurve& c :
       {StatedCurve{13735, 0.027, 58.06, 0.0431, 64.08}, StatedCurve{13638, 0.025, 55.56, 0.0401, 61.73}}) {
    expectCurveThroughStatedStresses(run(), c);
    double last = 0, highest = 0;
    for (int k = 1; k <= 200; ++k) {
      const double strain = c.end * k / 200, v = valueOf(run(), c.uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, strain);
      if (strain <= 0.039) {
        EXPECT_GT(v, last) << strain;
      }
      last = v;
      highest = std::max(highest, v);
    }
    EXPECT_NEAR(60, highest, 0.08 * 60);
  }
}

TEST(PolycarbonatesP008_BayblendFR3002To3006, MeltsThinWithRateAndTemperature) {
  expectMeltsThin(run(), 13735, {{753.2, 256.4, 21.65}, {372.0, 180.3, 17.56}, {200.6, 124.5, 14.61}}, 1e-3);
  expectMeltsThin(run(), 13638, {{440.9, 137.6, 17.09}, {211.8, 92.62, 12.47}, {111.8, 63.23, 9.469}}, 1e-3);
}

}  // namespace
