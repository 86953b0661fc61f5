// zDefineOrganicHydrocarbonMixesP44 against well-established values: the
// pure liquids' densities at 293 K and viscosities at 298 K; each mixture's
// density between its pure liquids', near their ideal mixture; its
// expansion following its density; and the supplied curves (the CTE, each
// the slope of its quoted dL/L) of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP36_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::FluoroaromaticsAndEster;

const HandbookCheck::Family& thisClass() { return OrganicHydrocarbonMixesTest::lineHandbook(44); }

constexpr const char* XYLENE = "CC(C6F6)CC - CC(C8H10)CC mixtures (hexafluorotoluene/p-xylene)";
constexpr const char* MESITYLENE = "CC(C6F6)CC - CC(C9H12)CC mixtures (hexafluorotoluene/mesitylene)";
constexpr const char* HEPTANE = "CC(C6H12O2)CC - CC(C7H16)CC mixtures (propyl propanoate/n-heptane)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // p-Xylene 0.8611 g/cm^3 at 20 C, 0.603 mPa-s at 25 C; mesitylene
    // 0.8652 g/cm^3 at 20 C; n-heptane 0.6837 g/cm^3 at 20 C, 0.387 mPa-s at
    // 25 C; propyl propanoate 0.881 g/cm^3 at 20 C.
    {HFB_XYLENE, XYLENE, RHO, 1, 0, 293.15, 0.8611, 0.003},
    {HFB_XYLENE, XYLENE, VIS, 1, 0, 298.15, 0.603e-3, 0.03},
    {HFB_MESITYLENE, MESITYLENE, RHO, 1, 0, 293.15, 0.8652, 0.003},
    {PROPANOATE_HEPTANE, HEPTANE, RHO, 1, 0, 293.15, 0.6837, 0.003},
    {PROPANOATE_HEPTANE, HEPTANE, VIS, 1, 0, 298.15, 0.387e-3, 0.03},
    {PROPANOATE_HEPTANE, HEPTANE, RHO, 1, 10, 293.15, 0.881, 0.005},
};

/// Each record's pure liquids (orientations of the first compound and of
/// the second) and molar masses (g/mol).
struct Pair {
  long uid;
  int oA;
  double mA, mB;
};
const Pair PAIRS[] = {{HFB_XYLENE, 6, 186.06, 106.17}, {HFB_MESITYLENE, 5, 186.06, 120.19},
                      {PROPANOATE_HEPTANE, 10, 116.16, 100.20}};

}  // namespace

TEST(OrganicHydrocarbonMixesP44_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(6, thisClass().expectAgreeingUnsourced(CASES));
}

// At 25 C each mixture's density lies between its pure liquids' and within
// 1.5 % of their ideal mixture at its mole fraction.
TEST(OrganicHydrocarbonMixesP44_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const double T = 298.15;
  for (const Sample& s : mixtures())
    for (const Pair& pair : PAIRS) {
      if (pair.uid != s.uid) continue;
      SCOPED_TRACE(testing::Message() << s.uid << " x " << s.x);
      const double a = FeAlloysTest::valueAt(run().at(s.uid, RHO, 1, pair.oA), RHO, T);
      const double b = FeAlloysTest::valueAt(run().at(s.uid, RHO, 1, 0), RHO, T);
      const double rho = valueOf(s, RHO, T);
      EXPECT_LT(rho, std::fmax(a, b));
      EXPECT_GT(rho, std::fmin(a, b));
      const double ideal = OrganicHydrocarbonMixesTest::Binary::idealMixtureDensity(s.x, pair.mA, a, pair.mB, b);
      EXPECT_NEAR(ideal, rho, 0.015 * ideal);
    }
}

// Every mixture's dL/L is zero at 293 K and follows its density (within
// 6e-6 with the methylbenzenes, 2e-8 with n-heptane), its CTE is its slope,
// and its MTE, the source's own quadratic, lies within 0.25 % (1e-5 with
// n-heptane) of dL/L / (T - 293 K) and of the CTE at 293 K.
TEST(OrganicHydrocarbonMixesP44_HandbookValues, ExpansionOfEachDensity) {
  for (const Sample& s : mixtures()) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o);
    const bool ester = s.uid == PROPANOATE_HEPTANE;
    const double mte = ester ? 1e-5 : 2.5e-3;
    EXPECT_NEAR(0, valueOf(s, DLL, 293), 5e-11);
    EXPECT_NEAR(valueOf(s, CTE, 293), valueOf(s, MTE, 293), mte * valueOf(s, CTE, 293));
    for (int k = 0; k <= 20; ++k) {
      const double T = s.t0 + (s.t1 - s.t0) * k / 20;
      const double d = valueOf(s, DLL, T);
      EXPECT_NEAR(std::cbrt(valueOf(s, RHO, 293) / valueOf(s, RHO, T)) - 1, d, ester ? 2e-8 : 6e-6) << T;
      const double slope = (valueOf(s, DLL, T + 0.01) - valueOf(s, DLL, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueOf(s, CTE, T), 1e-6 * std::fabs(slope)) << T;
      if (std::fabs(T - 293) > 5) { EXPECT_NEAR(d / (T - 293), valueOf(s, MTE, T), mte * std::fabs(d / (T - 293))) << T; }
    }
  }
}

// The supplied curves, the mixtures' CTE: positive and rising with the
// temperature.
TEST(OrganicHydrocarbonMixesP44_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  thisClass().expectNonNegative({RHO, CTE, MTE, VIS});
  thisClass().expectTrend(CTE, +1, 0, 1e4);
  int supplied = 0;
  thisClass().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material&, int p, int, int, const BlockOfData&) {
    EXPECT_EQ(CTE, p);
    ++supplied;
  });
  EXPECT_EQ(5 + 4 + 9, supplied);
}
