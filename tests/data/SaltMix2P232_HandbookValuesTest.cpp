// The potassium metavanadate - vanadium pentoxide melts of
// zDefine2SaltMixP231 and zDefine2SaltMixP232 against well-established
// values and the lines they were fitted to: the vanadium pentoxide-rich
// melts' density against molten V2O5's, each density at both ends of its
// range against the molar volumes of molten KVO3 and V2O5 added, the
// surface tension against its line in mol % from molten V2O5, the
// conductance and viscosity against the correlations' 9.4 and 18 mol %
// melts, and the sources' own deviations recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/SaltMix2P232_Support.h"

using namespace SaltMix2P232Test;

namespace {

/// The classes of these melts registered so far, in part order.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(231, 232));
  return names;
}

/// The melts of the correlations the supplied conductance and viscosity
/// were fitted to: 9.4 and 18 mol % KVO3.
constexpr long AT_9_4 = 7944, AT_18 = 7945;

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    if (!find(AT_18)) return;
    // Molten V2O5 holds about 2.41 g/cm3 at 1000 K: the correlations' 19
    // mol % melt 0.7 % above it, that at 36 mol % (the line their estimate
    // at 24.4 mol % fixes) 0.3 % above; within 2 %.
    for (long uid : {5115, 5116}) valueOf(uid, RHO, 1000, 2.41, 0.02);
    // The correlations' lines at 19 and 36 mol % and their estimate at
    // 24.4 mol % within 0.1 % of the molar volumes of molten KVO3 and V2O5
    // (as those lines give them) added; the measured melts supplied from
    // 51.7 to 89 mol % within the four digits they were rounded to.
    for (long uid : {5115, 7946, 5116}) densityAgainstVolumesAdded(uid, 0.001);
    for (long uid : {5117, 5118, 5119, 5120}) densityAgainstVolumesAdded(uid, 3e-4);
    // The correlations' 9.4, 18 and 19 mol % melts' surface tension on
    // the line in mol % from molten V2O5 through the 19 mol % melt; the
    // melts supplied from it within the four digits they were rounded to
    // (the estimates, interpolated between them, within 0.1 %).
    for (long uid : {AT_9_4, AT_18, 5115L}) surfaceTensionOnTheLine(uid, 1e-5);
    for (long uid : {5116, 5117, 5118, 5119, 5120}) surfaceTensionOnTheLine(uid, 5e-4);
    for (long uid : {7946, 7947, 7948, 7949, 7950}) surfaceTensionOnTheLine(uid, 1e-3);
    // The conductance linear in mol % through the correlations' 9.4 and 18
    // mol % melts: the melts supplied from 32.2 to 50 mol % within 2.5 %
    // (the Arrhenius lines fitted to it over 835 to 1250 K); the line
    // their estimate at 19 mol % fixes at 24.4 mol % within 0.5 % at
    // 1100 K (at 910 K, below the 986 K that estimate starts from, it lies
    // 7 % below, at 1250 K 5 % above: the correlations' own spread).
    for (long uid : {7947, 7948, 7949, 7950})
      for (double T : {835.0, 1000.0, 1250.0}) conductanceBetween(uid, T, 0.025);
    conductanceBetween(7946, 1100, 0.005);
    // The ln of the viscosity linear in mol % through the same two melts,
    // carried on to 50 mol %.
    for (double T : {910.0, 1000.0, 1250.0}) viscosityBetween(7950, T, 1e-6);
  }

  double molPercent(long uid) const { return saltsOf(str(find(uid)->getFullName())).at(0).molPercent; }

  /// The value at T linear in mol % between the correlations' 9.4 and 18
  /// mol % melts' sets of the property (`ln` for the ln of the value).
  double between(long uid, int property, double T, bool ln) const {
    const double f = (molPercent(uid) - 9.4) / (18 - 9.4);
    const double a = valueAt(run.at(AT_9_4, property, LIQUID), property, T);
    const double b = valueAt(run.at(AT_18, property, LIQUID), property, T);
    return ln ? std::exp(std::log(a) + f * (std::log(b) - std::log(a))) : a + f * (b - a);
  }

  void add(long uid, int property, double T, double value, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, value, tolerance});
  }

  /// The density at both ends of its range against the molar volumes of
  /// molten KVO3 and V2O5 added.
  void densityAgainstVolumesAdded(long uid, double tolerance) {
    if (!find(uid)) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      add(uid, RHO, T, vanadateVolumesAddedDensity(str(find(uid)->getFullName()), T), tolerance);
  }
  /// The surface tension at both ends of its range against
  /// vanadateSurfaceTension.
  void surfaceTensionOnTheLine(long uid, double tolerance) {
    if (!find(uid)) return;
    const BlockOfData& d = run.at(uid, ST, LIQUID);
    for (double T : {low(d), high(d)}) add(uid, ST, T, vanadateSurfaceTension(molPercent(uid), T), tolerance);
  }
  void conductanceBetween(long uid, double T, double tolerance) {
    if (find(uid)) add(uid, SIGMA, T, between(uid, SIGMA, T, false), tolerance);
  }
  void viscosityBetween(long uid, double T, double tolerance) {
    if (find(uid)) add(uid, VIS, T, between(uid, VIS, T, true), tolerance);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P232HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  if (!audit().find(AT_18)) GTEST_SKIP() << "the metavanadate melts have not landed";
  EXPECT_GE(audit().cases.size(), 40u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The correlations give the vanadium pentoxide-rich melts a viscosity of
// 39 (9.4 mol % KVO3) and 44 mPa s (18 mol %) at 1000 K, an order above
// the alkali salt melts' few mPa s, as the oxide's own melt flows (kept
// as quoted, a source's own deviation of the family's audit); the 50 mol
// % melt carried on from them flows more slowly still, and every
// viscosity falls with temperature.
TEST(SaltMix2P232HandbookValues, TheViscositiesAreTheOxideMeltsOwn) {
  const Mixtures& run = audit().run;
  if (!audit().find(7950)) GTEST_SKIP() << "the metavanadate melts have not landed";
  EXPECT_NEAR(39e-3, valueAt(run.at(AT_9_4, VIS, LIQUID), VIS, 1000), 1e-3);
  EXPECT_NEAR(44e-3, valueAt(run.at(AT_18, VIS, LIQUID), VIS, 1000), 1e-3);
  EXPECT_GT(valueAt(run.at(7950, VIS, LIQUID), VIS, 1000), valueAt(run.at(AT_18, VIS, LIQUID), VIS, 1000));
  for (long uid : {AT_9_4, AT_18, 7950L}) {
    const BlockOfData& d = run.at(uid, VIS, LIQUID);
    EXPECT_GT(valueAt(d, VIS, low(d)), valueAt(d, VIS, high(d))) << uid;
  }
}

// Every supplied set of these melts sampled over its range against the
// line it was fitted to: the measured densities within 0.03 % of the
// molar volumes added, the surface tensions within 0.1 % of their line,
// the conductances within 2.5 % of the one linear in mol % between the
// correlations' two melts.
TEST(SaltMix2P232HandbookValues, TheSuppliedSetsKeepToTheirLinesOverTheirRanges) {
  const Mixtures& run = audit().run;
  if (!audit().find(5120)) GTEST_SKIP() << "the metavanadate melts have not landed";
  struct Sampled {
    std::vector<long> uids;
    int property;
    double tolerance;
    std::function<double(long, double)> expected;
  };
  const std::vector<Sampled> sampled = {
      {{5117, 5118, 5119, 5120},
       RHO,
       3e-4,
       [&](long uid, double T) { return vanadateVolumesAddedDensity(str(audit().find(uid)->getFullName()), T); }},
      {{5116, 5117, 5118, 5119, 5120, 7946, 7947, 7948, 7949, 7950},
       ST,
       1e-3,
       [&](long uid, double T) { return vanadateSurfaceTension(audit().molPercent(uid), T); }},
      {{7947, 7948, 7949, 7950}, SIGMA, 0.025, [&](long uid, double T) {
         return audit().between(uid, SIGMA, T, false);
       }}};
  for (const Sampled& s : sampled)
    for (long uid : s.uids) {
      const BlockOfData& d = run.at(uid, s.property, LIQUID);
      for (int k = 0; k <= 10; ++k) {
        const double T = low(d) + (high(d) - low(d)) * k / 10;
        const double e = s.expected(uid, T);
        EXPECT_NEAR(e, valueAt(d, s.property, T), s.tolerance * e) << uid << ", property " << s.property << " at " << T;
      }
    }
}
