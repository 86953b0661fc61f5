// Apec 1895 and Apec 1897 (zDefinePolycarbonatesP003): counts, the
// data-sheet sets, the transmission curves through their stated values, the
// tensile families on their yield lines and the melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

// All tests read one data set, built on the first call and kept by the function-local static. It
// is const, so no test can alter what another sees, and tests may run in any order or alone.
const Polycarbonates& run() {
  static const Polycarbonates n(3, 3, 8, 2);
  return n;
}

TEST(PolycarbonatesP003_Apec1895And1897, AppendsTwoGrades) {
  expectRecordCounts(run(), {{13616, 30, 7}, {13617, 30, 7}});
  for (long uid : {13616L, 13617L}) {
    expectDataSheetExpansion(run(), uid, 1.15, 4e-5 * 1.15);
    EXPECT_EQ("994", str(run().at(uid, P::TRANSMISSION_VS_WL, 0, 0).getAddEditHistoryVersionStr()));
    EXPECT_NEAR(2.9, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-9);
    EXPECT_NEAR(2.8, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-9);
  }
  // The two grades differ here, so these values stay outside the shared loop.
  EXPECT_NEAR(0.008, valueOf(run(), 13616, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(0.009, valueOf(run(), 13617, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

// Each grade's transmission passes through its stated values at its
// breakpoints, its segments meeting, and stays a fraction.
TEST(PolycarbonatesP003_Apec1895And1897, TransmissionThroughItsStatedValues) {
  const struct {
    long uid;
    // Nine values bound eight segments: v[k] belongs to breakpoint k, with v[0] at the start and
    // v[8] at the end.
    double v[9];
  } grades[] = {{13616, {0.06876, 0.3606, 0.8266, 0.8827, 0.8827, 0.8612, 0.8673, 0.9038, 0.9076}},
                {13617, {0.007218, 0.3847, 0.8007, 0.8826, 0.8826, 0.8613, 0.8776, 0.9064, 0.9081}}};
  for (const auto& g : grades) {
    const BlockOfData& d = run().at(g.uid, P::TRANSMISSION_VS_WL, 0, 0);
    // Stops the test before a wrong segment count could make the indices below run past the data.
    ASSERT_EQ(8, d.getNumOfEqu());
    for (int k = 0; k <= 8; ++k) {
      const double x = d.getTemperature(k);
      // The relative tolerance needs the fixed 1e-6 for small values: 0.007218 gets about 1.4e-6,
      // 0.9076 about 4.6e-5.
      EXPECT_NEAR(g.v[k], valueAt(d, P::TRANSMISSION_VS_WL, x), 5e-5 * g.v[k] + 1e-6) << g.uid << " at " << x;
      // Only breakpoints 1 to 7 have a segment on both sides. Both polynomials are evaluated at
      // the same x, since one looked-up value would not show a jump.
      if (k > 0 && k < 8) {
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                    1e-6 * g.v[k]);
      }
    }
    // Sampling between breakpoints catches a polynomial that overshoots although its ends match.
    for (double x = d.getTemperature(0); x <= 840; x += 2) {
      const double v = valueAt(d, P::TRANSMISSION_VS_WL, x);
      EXPECT_GT(v, 0.0) << x;
      EXPECT_LT(v, 1.0) << x;
    }
  }
}

TEST(PolycarbonatesP003_Apec1895And1897, TensileFamiliesOnTheirYieldLines) {
  expectTensileFamilyOnYieldLines(run(), 13616, 10,
                                  {89.63, 84.63, 78.12, 72.09, 66.90, 61.17, 52.20, 43.73, 40.82, 37.79}, 1e-3);
  expectTensileFamilyOnYieldLines(run(), 13617, 10,
                                  {89.79, 84.68, 78.22, 72.09, 66.96, 61.23, 52.23, 43.75, 40.85, 37.79}, 1e-3);
  const struct {
    long uid;
    double cold, hot;
  } yields[] = {{13616, 90.07, 37.50}, {13617, 90.23, 37.54}};
  for (const auto& y : yields) {
    // The tolerance separates the grades: their hot values differ by 0.04, eight times 0.005.
    EXPECT_NEAR(y.cold, valueOf(run(), y.uid, P::YIELD_STRENGTH, 0, 0, 233), 0.005);
    EXPECT_NEAR(y.hot, valueOf(run(), y.uid, P::YIELD_STRENGTH, 0, 0, 423.16), 0.005);
  }
}

TEST(PolycarbonatesP003_Apec1895And1897, Melts) {
  expectMeltsThin(run(), 13616, {{917.0, 346.5, 27.45}, {427.3, 233.1, 22.50}, {221.2, 152.2, 18.84}}, 1e-3);
  expectMeltsThin(run(), 13617, {{917.8, 344.4, 27.21}, {426.3, 231.5, 22.34}, {220.9, 151.4, 18.74}}, 1e-3);
}

}  // namespace
