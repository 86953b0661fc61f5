// zDefineOrganicHydrocarbonMixesP43 against well-established values: the
// pure liquids' densities at 293 K and 298 K and viscosities at 298 K; each
// mixture's density between its pure liquids', near their ideal mixture;
// its expansion following its density, the sources' own departures
// recorded (the n-hexadecane study's 60/40 and 85/15, the MTE texts); and
// the supplied curves (the CTE, each the slope of its quoted dL/L) of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP36_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::SaturatedAromatics;

const HandbookCheck::Family& thisClass() { return OrganicHydrocarbonMixesTest::lineHandbook(43); }

constexpr const char* DODECANE = "CC(C6H6)CC - CC(C12H26)CC mixtures (benzene/n-dodecane)";
constexpr const char* HEXADECANE = "CC(C6H6)CC - CC(C16H34)CC mixtures (benzene/n-hexadecane)";
constexpr const char* HFB_B = "CC(C6F6)CC - CC(C6H6)CC mixtures (hexafluorobenzene/benzene)";
constexpr const char* HFB_T = "CC(C6F6)CC - CC(C7H8)CC mixtures (hexafluorotoluene/toluene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // n-Dodecane 0.7487 g/cm^3 at 20 C, 1.383 mPa-s at 25 C; n-hexadecane
    // 0.7733 g/cm^3 at 20 C, 3.032 mPa-s at 25 C; benzene 0.8765 g/cm^3 at
    // 20 C; hexafluorobenzene 1.612 g/cm^3 at 25 C; toluene 0.8669 g/cm^3 at
    // 20 C, 0.560 mPa-s at 25 C.
    {WITH_DODECANE, DODECANE, RHO, 1, 0, 293.15, 0.7487, 0.003},
    {WITH_DODECANE, DODECANE, VIS, 1, 0, 298.15, 1.383e-3, 0.03},
    {WITH_HEXADECANE, HEXADECANE, RHO, 1, 0, 293.15, 0.7733, 0.003},
    {WITH_HEXADECANE, HEXADECANE, VIS, 1, 0, 298.15, 3.032e-3, 0.03},
    {HFB_BENZENE, HFB_B, RHO, 1, 0, 293.15, 0.8765, 0.005},
    {HFB_BENZENE, HFB_B, RHO, 1, 4, 298.15, 1.612, 0.005},
    {HFB_TOLUENE, HFB_T, RHO, 1, 0, 293.15, 0.8669, 0.003},
    {HFB_TOLUENE, HFB_T, VIS, 1, 0, 298.15, 0.560e-3, 0.02},
    // The source's own: the dL/L slopes at 293 K of n-hexadecane's 60/40
    // and 85/15 fall 6.0 % and 5.5 % below the expansion their density
    // lines give there, -rho'/(3 rho): 3.4255e-4 and 3.7831e-4 per K.
    {WITH_HEXADECANE, HEXADECANE, CTE, 2, 2, 293, 3.4255e-4, 0.03, DQ, DLL},
    {WITH_HEXADECANE, HEXADECANE, CTE, 2, 3, 293, 3.7831e-4, 0.03, DQ, DLL},
};

/// A record's two pure liquids: the first compound's and the second's.
struct Pair {
  long uid;
  int qA, oA, qB, oB;
  double mA, mB;
};
const Pair PAIRS[] = {{WITH_DODECANE, 2, 3, 1, 0, 78.11, 170.34},
                      {WITH_HEXADECANE, 2, 4, 1, 0, 78.11, 226.45},
                      {HFB_BENZENE, 1, 4, 1, 0, 186.06, 78.11},
                      {HFB_TOLUENE, 1, 4, 1, 0, 186.06, 92.14}};

}  // namespace

TEST(OrganicHydrocarbonMixesP43_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(8, thisClass().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP43_HandbookValues, TheSourcesOwnDeviations) { thisClass().expectSourcesOwnOf(CASES); }

// At 25 C each mixture's density lies between its pure liquids' and within
// 1.5 % of their ideal mixture at its mole fraction.
TEST(OrganicHydrocarbonMixesP43_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const double T = 298.15;
  for (const Sample& s : mixtures())
    for (const Pair& pair : PAIRS) {
      if (pair.uid != s.uid) continue;
      SCOPED_TRACE(testing::Message() << s.uid << " x " << s.x);
      const double a = FeAlloysTest::valueAt(run().at(s.uid, RHO, pair.qA, pair.oA), RHO, T);
      const double b = FeAlloysTest::valueAt(run().at(s.uid, RHO, pair.qB, pair.oB), RHO, T);
      const double rho = at(s, RHO, T);
      EXPECT_LT(rho, std::fmax(a, b));
      EXPECT_GT(rho, std::fmin(a, b));
      const double ideal = OrganicHydrocarbonMixesTest::Binary::idealMixtureDensity(s.x, pair.mA, a, pair.mB, b);
      EXPECT_NEAR(ideal, rho, 0.015 * ideal);
    }
}

// Every mixture's dL/L is zero at 293 K and follows its density within
// 6e-6 (1.3e-5 for the two quadratics of n-hexadecane's record; its 60/40
// and 85/15 apart, above), its CTE is its slope, and its MTE, the source's
// own quadratic, lies within 0.25 % of dL/L / (T - 293 K) and of the CTE
// at 293 K.
TEST(OrganicHydrocarbonMixesP43_HandbookValues, ExpansionOfEachDensity) {
  for (const Sample& s : mixtures()) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o);
    EXPECT_NEAR(0, at(s, DLL, 293), 5e-11);
    EXPECT_NEAR(at(s, CTE, 293), at(s, MTE, 293), 2.5e-3 * at(s, CTE, 293));
    const bool off = s.uid == WITH_HEXADECANE && s.o >= 2;
    const double within = s.uid == WITH_HEXADECANE ? 1.3e-5 : 6e-6;
    for (int k = 0; k <= 20; ++k) {
      const double T = s.t0 + (s.t1 - s.t0) * k / 20;
      const double d = at(s, DLL, T);
      if (!off) { EXPECT_NEAR(std::cbrt(at(s, RHO, 293) / at(s, RHO, T)) - 1, d, within) << T; }
      const double slope = (at(s, DLL, T + 0.01) - at(s, DLL, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(s, CTE, T), 1e-6 * slope) << T;
      if (std::fabs(T - 293) > 5) { EXPECT_NEAR(d / (T - 293), at(s, MTE, T), 2.5e-3 * d / (T - 293)) << T; }
    }
  }
}

// The supplied curves, the mixtures' CTE: positive and rising with the
// temperature.
TEST(OrganicHydrocarbonMixesP43_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  thisClass().expectNonNegative({RHO, CTE, MTE, VIS});
  thisClass().expectTrend(CTE, +1, 0, 1e4);
  int supplied = 0;
  thisClass().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material&, int p, int, int, const BlockOfData&) {
    EXPECT_EQ(CTE, p);
    ++supplied;
  });
  EXPECT_EQ(13, supplied);
}
