// Triethylamine with n-hexane and with n-octane (zDefineOrganicHydrocarbonMixesP32)
// against well-established values: the pure liquids' density at 293 K and
// 313 K, expansion and viscosity at 303 K and 313 K; each mixture's density
// and viscosity between those of its pure compounds (the article's own
// exception recorded); every set, all of them the article's own, sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Triethylamine;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(32); }

constexpr long HEXANE_SERIES = 17273;
constexpr long OCTANE_SERIES = 17274;
constexpr const char* WITH_HEXANE = "CC(C6H15N)CC - CC(C6H14)CC mixtures (triethylamine/n-hexane)";
constexpr const char* WITH_OCTANE = "CC(C6H15N)CC - CC(C8H18)CC mixtures (triethylamine/n-octane)";

const Case CASES[] = {
    // n-Hexane 0.6594 g/cm^3 at 293 K and 0.6410 at 313 K, volume expansion
    // 1.37e-3/K at 298 K; viscosity 0.283 mPa-s at 303 K and 0.248 at 313 K.
    {HEXANE_SERIES, WITH_HEXANE, RHO, 1, 0, 293.15, 0.6594, 0.003},
    {HEXANE_SERIES, WITH_HEXANE, RHO, 1, 0, 313.15, 0.6410, 0.003},
    {HEXANE_SERIES, WITH_HEXANE, CTE, 1, 0, 298.15, 1.37e-3 / 3, 0.05},
    {HEXANE_SERIES, WITH_HEXANE, VIS, 1, 0, 303.15, 0.283e-3, 0.04},
    {HEXANE_SERIES, WITH_HEXANE, VIS, 1, 0, 313.15, 0.248e-3, 0.04},
    // n-Octane 0.7025 g/cm^3 at 293 K and 0.6862 at 313 K, volume
    // expansion 1.16e-3/K; viscosity 0.483 mPa-s at 303 K and 0.433 at
    // 313 K.
    {OCTANE_SERIES, WITH_OCTANE, RHO, 1, 0, 293.15, 0.7025, 0.003},
    {OCTANE_SERIES, WITH_OCTANE, RHO, 1, 0, 313.15, 0.6862, 0.003},
    {OCTANE_SERIES, WITH_OCTANE, CTE, 1, 0, 298.15, 1.16e-3 / 3, 0.05},
    {OCTANE_SERIES, WITH_OCTANE, VIS, 1, 0, 303.15, 0.483e-3, 0.04},
    {OCTANE_SERIES, WITH_OCTANE, VIS, 1, 0, 313.15, 0.433e-3, 0.04},
    // Triethylamine 0.7275 g/cm^3 at 293 K and 0.709 at 313 K, volume
    // expansion 1.3e-3/K; viscosity about 0.33 mPa-s at 303 K and 0.30 at
    // 313 K (the article's values lie some 8 % above).
    {HEXANE_SERIES, WITH_HEXANE, RHO, 1, 8, 293.15, 0.7275, 0.003},
    {OCTANE_SERIES, WITH_OCTANE, RHO, 1, 7, 313.15, 0.709, 0.004},
    {HEXANE_SERIES, WITH_HEXANE, CTE, 1, 8, 298.15, 1.3e-3 / 3, 0.06},
    {HEXANE_SERIES, WITH_HEXANE, VIS, 1, 8, 303.15, 0.33e-3, 0.12},
    {OCTANE_SERIES, WITH_OCTANE, VIS, 1, 7, 313.15, 0.30e-3, 0.12},
};

TEST(OrganicHydrocarbonMixesP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, handbook().expectAgreeingUnsourced(CASES));
}

double at(long uid, int p, int o, double T) {
  return valueAt(OrganicHydrocarbonMixesTest::classRun(32, 40, 3).at(uid, p, LIQUID_PHASE, o), p, T);
}

// Each mixture's density lies between those of its pure compounds, and
// rises with the triethylamine content; so does each viscosity, but for
// the article's own 11 mol % with n-hexane, about 0.5 % below pure n-hexane
// at 303 K (a shallow minimum).
TEST(OrganicHydrocarbonMixesP32_HandbookValues, MixturesLieBetweenTheirCompounds) {
  struct Row {
    long uid;
    int last;
  };
  for (const Row& r : {Row{HEXANE_SERIES, 8}, Row{OCTANE_SERIES, 7}}) {
    for (double T : {303.15, 313.15}) {
      for (int o = 1; o < r.last; ++o) {
        SCOPED_TRACE(testing::Message() << r.uid << " " << o << " at " << T);
        EXPECT_GT(at(r.uid, RHO, o, T), at(r.uid, RHO, o - 1, T));
        const double v = at(r.uid, VIS, o, T), a = at(r.uid, VIS, 0, T), b = at(r.uid, VIS, r.last, T);
        const bool ownMinimum = r.uid == HEXANE_SERIES && o == 1 && T < 310;
        EXPECT_EQ(!ownMinimum, v >= std::fmin(a, b) && v <= std::fmax(a, b)) << v;
        if (ownMinimum) {
          EXPECT_NEAR(a, v, 0.01 * a);
        }
      }
      EXPECT_GT(at(r.uid, RHO, r.last, T), at(r.uid, RHO, r.last - 1, T));
    }
  }
}

// Nothing is supplied: every set is the article's own.  Each stays
// positive (dL/L apart, below 293 K) and runs the handbook way: the liquid
// thins and flows more easily as it warms, and expands more.
TEST(OrganicHydrocarbonMixesP32_HandbookValues, EverySetRunsTheHandbookWay) {
  OrganicHydrocarbonMixesTest::expectEverySetRunsTheHandbookWay(handbook(), 85);
}

}  // namespace
