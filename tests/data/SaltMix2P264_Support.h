// The lithium fluoride - sodium fluoride and lithium fluoride - cryolite
// melts of zDefine2SaltMixP264 on, for their tests: the classes of these
// melts landed so far, the molten salts' density lines the supplied
// densities were fitted to, and the conductance lines the supplied pairs
// lie on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

namespace p264 {

using namespace SaltMix2P258Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(264, 268));
  return names;
}

/// The density lines (g/cm3, T in K) of the molten salts these melts'
/// supplied densities were fitted to: LiF 1.80 g/cm3 at 1130 K, NaF 2.04,
/// cryolite 2.09 at 1300 K, RbF 2.90 at its melting point (1068 K), ThF4
/// 6.06 at its own (1383 K), LiI 3.11 at 742 K, NaI 2.74 at 934 K, RbI 2.90
/// at 915 K, each falling as the handbooks have it.
inline double meltDensity(const std::string& formula, double T) {
  static const std::map<std::string, std::pair<double, double>> lines = {
      {"LiF", {2.3581, -4.902e-4}}, {"NaF", {2.755, -6.36e-4}}, {"Na3AlF6", {3.312, -9.4e-4}},
      {"RbF", {3.998, -1.022e-3}}, {"ThF4", {7.108, -7.59e-4}},
      {"LiI", {3.7894, -9.17e-4}}, {"NaI", {3.6274, -9.49e-4}}, {"RbI", {3.9472, -1.1435e-3}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// The density of the melt of the record's name with the molar volumes of
/// its molten salts (meltDensity) added.
inline double molarVolumesAdded(const Material& m, double T) {
  return molarVolumesAddedDensity(saltsOf(str(m.getFullName())), T, meltDensity);
}

/// A melt of a group and its mol % of the first salt.
struct AtMolPercent {
  long uid;
  double x;
};

/// Expects the Arrhenius sets of the property (the conductance pair's
/// conductivity, or the viscosity) of the melts listed (in mol % order) to
/// lie on one line in mol %: the activation (the coefficient of x = 1/T of
/// the text) and the logarithm of the value at `T` of each interpolated
/// between the first and the last melt listed, within `tolerance`
/// (relative, the digits printed).
inline void expectArrheniusAlongMolPercent(const Mixtures& run, int property, const std::vector<AtMolPercent>& melts,
                                           double T, double tolerance = 2e-7) {
  ASSERT_GE(melts.size(), 3u);
  const auto activation = [&](long uid) { return powerTerms(run.at(uid, property, LIQUID).getEquation(0)).at(1); };
  const auto lnValue = [&](long uid) { return std::log(valueAt(run.at(uid, property, LIQUID), property, T)); };
  const AtMolPercent& a = melts.front();
  const AtMolPercent& b = melts.back();
  for (const AtMolPercent& m : melts) {
    SCOPED_TRACE(testing::Message() << m.uid << ", property " << property);
    const double f = (m.x - a.x) / (b.x - a.x);
    const double expectedA = activation(a.uid) + f * (activation(b.uid) - activation(a.uid));
    const double expectedLn = lnValue(a.uid) + f * (lnValue(b.uid) - lnValue(a.uid));
    EXPECT_NEAR(expectedA, activation(m.uid), tolerance * std::fabs(expectedA)) << "activation";
    EXPECT_NEAR(expectedLn, lnValue(m.uid), tolerance * std::fabs(expectedA) / T) << "logarithm at " << T << " K";
  }
}

/// Expects the dL/L of each listed melt within `dllTolerance` of
/// (rho(x0) / rho)^(1/3) - 1 and 0 at x0 within 1e-9, its mean coefficient
/// within `meanRelative` of dL/L / (T - x0) from x0 + 1 on and equal to
/// the coefficient at x0 within that, and the coefficient the dL/L's
/// derivative term by term to the digits printed: the invariants the
/// correlations' own expansion keeps.
inline void expectExpansionKeepsItsInvariants(const Mixtures& run, const std::vector<long>& uids, double dllTolerance,
                                              double meanRelative) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
    EXPECT_NEAR(valueAt(cte, CTE, x0), valueAt(mte, MTE, x0), meanRelative * valueAt(cte, CTE, x0));
    for (int k = 0; k <= 50; ++k) {
      const double T = x0 + 1 + (x1 - x0 - 1) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      const double mean = valueAt(dll, DLL, T) / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), meanRelative * mean) << T << " K";
    }
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    ASSERT_EQ(l.size(), c.size() + 1);
    const int decimals = decimalsOf(str(cte.getEquation(0)));
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - decimals);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, lastDigit) << "power " << t.first;
    }
  }
}

}  // namespace p264
