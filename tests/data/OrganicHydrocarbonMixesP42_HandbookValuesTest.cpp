// The benzene records of zDefineOrganicHydrocarbonMixesP42 (with cyclohexane
// and with n-octane) against well-established values: the pure liquids'
// densities at 293 K and viscosities at 298 K, benzene's at 323 K too; the
// supplied mixtures between the pure liquids, a little lighter than their
// ideal mixture (benzene and cyclohexane expand on mixing), flowing more
// easily than the ideal mixture rule gives; and the supplied curves of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP36_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::SaturatedBenzene;

const HandbookCheck::Family& thisClass() { return OrganicHydrocarbonMixesTest::lineHandbook(42); }

constexpr const char* WITH_C = "CC(C6H6)CC - CC(C6H12)CC mixtures (benzene/cyclohexane)";
constexpr const char* WITH_O = "CC(C6H6)CC - CC(C8H18)CC mixtures (benzene/n-octane)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // Cyclohexane 0.7785 g/cm^3 at 20 C, 0.894 mPa-s at 25 C; benzene
    // 0.8765 g/cm^3 at 20 C and 0.8468 at 50 C, 0.604 mPa-s at 25 C and
    // 0.436 at 50 C; n-octane 0.7025 g/cm^3 at 20 C, 0.508 mPa-s at 25 C.
    {WITH_CYCLOHEXANE, WITH_C, RHO, 1, 0, 293.15, 0.7785, 0.003},
    {WITH_CYCLOHEXANE, WITH_C, VIS, 1, 0, 298.15, 0.894e-3, 0.02},
    {WITH_CYCLOHEXANE, WITH_C, RHO, 1, 6, 293.15, 0.8765, 0.005},
    {WITH_CYCLOHEXANE, WITH_C, RHO, 1, 6, 323.15, 0.8468, 0.003},
    {WITH_CYCLOHEXANE, WITH_C, VIS, 1, 6, 298.15, 0.604e-3, 0.02},
    {WITH_CYCLOHEXANE, WITH_C, VIS, 1, 6, 323.15, 0.436e-3, 0.03},
    {WITH_OCTANE, WITH_O, RHO, 1, 0, 293.15, 0.7025, 0.003},
    {WITH_OCTANE, WITH_O, VIS, 1, 0, 298.15, 0.508e-3, 0.02},
};

double at(long uid, int p, int q, int o, double T) { return valueAt(run().at(uid, p, q, o), p, T); }

}  // namespace

TEST(OrganicHydrocarbonMixesP42_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, thisClass().expectAgreeingUnsourced(CASES));
}

// Benzene and cyclohexane expand on mixing by about 0.65 cm^3/mol at
// equal amounts and 25 C (4 x (1 - x) times it elsewhere): each supplied
// mixture's volume lies within 0.12 cm^3/mol of that, and both records'
// mixtures lie between the pure liquids' densities, within 1 % below their
// ideal mixture, over the whole range.
TEST(OrganicHydrocarbonMixesP42_HandbookValues, MixturesALittleLighterThanTheirIdealMixture) {
  for (size_t i = 1; i < WITH_CYCLOHEXANE_X.size(); ++i) {
    const double x = WITH_CYCLOHEXANE_X[i], T = 298.15;
    const double v = (x * M_BENZENE + (1 - x) * M_CYCLOHEXANE) / at(WITH_CYCLOHEXANE, RHO, 1, (int)i + 1, T);
    const double ideal = x * M_BENZENE / at(WITH_CYCLOHEXANE, RHO, 1, 6, T) +
                         (1 - x) * M_CYCLOHEXANE / at(WITH_CYCLOHEXANE, RHO, 1, 0, T);
    EXPECT_NEAR(0.652 * 4 * x * (1 - x), v - ideal, 0.12) << x;
  }
  struct Series {
    long uid;
    int q, first;
    const std::vector<double>& xs;
    int pureB_q, pureA_o;
    double mB;
  };
  const Series series[] = {{WITH_CYCLOHEXANE, 1, 1, WITH_CYCLOHEXANE_X, 1, 6, M_CYCLOHEXANE},
                           {WITH_OCTANE, 2, 0, WITH_OCTANE_X, 1, 4, M_OCTANE}};
  for (const Series& s : series)
    for (size_t i = 0; i < s.xs.size(); ++i)
      for (double T : {283.0, 298.15, 343.15}) {
        SCOPED_TRACE(testing::Message() << s.uid << " x " << s.xs[i] << " at " << T);
        const double rho = at(s.uid, RHO, s.q, s.first + (int)i, T);
        const double a = at(s.uid, RHO, s.q, s.pureA_o, T), b = at(s.uid, RHO, s.pureB_q, 0, T);
        const double ideal = idealMixtureDensity(s.xs[i], M_BENZENE, a, s.mB, b);
        EXPECT_LT(rho, std::fmax(a, b));
        EXPECT_GT(rho, std::fmin(a, b));
        EXPECT_LT(rho, ideal);
        EXPECT_GT(rho, 0.99 * ideal);
      }
}

// Both pairs flow more easily than ln(viscosity) linear in the mole fraction
// gives: benzene with cyclohexane falls from cyclohexane to a shallow
// minimum near 80 mol % benzene, under 5 % below benzene; benzene with
// n-octane lies below the ideal rule too, its 25 and 50 mol % below both
// pure liquids at 25 C (as the study's own 25 mol % composition is), by
// under 8 %.
TEST(OrganicHydrocarbonMixesP42_HandbookValues, MixturesFlowMoreEasilyThanTheIdealRule) {
  const double T = 298.15;
  const double cyclohexane = at(WITH_CYCLOHEXANE, VIS, 1, 0, T), benzene = at(WITH_CYCLOHEXANE, VIS, 1, 6, T);
  double last = cyclohexane;
  for (size_t i = 0; i < WITH_CYCLOHEXANE_X.size(); ++i) {
    const double x = WITH_CYCLOHEXANE_X[i], v = at(WITH_CYCLOHEXANE, VIS, 1, (int)i + 1, T);
    EXPECT_LT(v, std::exp(x * std::log(benzene) + (1 - x) * std::log(cyclohexane))) << x;
    EXPECT_GT(v, 0.95 * benzene) << x;
    if (x <= 0.8) { EXPECT_LT(v, last) << x; }
    last = v;
  }
  const double octane = at(WITH_OCTANE, VIS, 1, 0, T);
  for (size_t i = 0; i < WITH_OCTANE_X.size(); ++i) {
    const double x = WITH_OCTANE_X[i], v = at(WITH_OCTANE, VIS, 2, (int)i, T);
    EXPECT_LT(v, std::exp(x * std::log(benzene) + (1 - x) * std::log(octane))) << x;
    EXPECT_GT(v, 0.92 * std::fmin(octane, benzene)) << x;
    if (x <= 0.5) { EXPECT_LT(v, std::fmin(octane, benzene)) << x; }
  }
}

// The supplied curves: the liquids thin, expand and flow more easily as
// they warm, and no density, expansion coefficient or viscosity goes below
// zero.
TEST(OrganicHydrocarbonMixesP42_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  thisClass().expectNonNegative({RHO, CTE, MTE, VIS});
  for (int p : {RHO, VIS}) thisClass().expectTrend(p, -1, 0, 1e4, {}, {WITH_CYCLOHEXANE, WITH_OCTANE});
  for (int p : {DLL, CTE, MTE}) thisClass().expectTrend(p, +1, 0, 1e4, {}, {WITH_CYCLOHEXANE, WITH_OCTANE});
  int supplied = 0;
  thisClass().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == WITH_CYCLOHEXANE || m.getUniqueID() == WITH_OCTANE) ++supplied;
  });
  // The seven mixtures beyond the study's own two: their five curves.
  EXPECT_EQ(7 * 5, supplied);
}
