// The potassium nitrate, hydroxide, metaphosphate, thiocyanate and
// metavanadate melts of zDefine2SaltMixP221 on, for their tests: a
// composition rebuilt from a name and its atoms, the expansion derived here
// from each density line, and the well-established lines of the molten
// salts their handbook audit holds them to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

namespace SaltMix2P221Test {

using namespace SaltMix2P200Test;

/// The composition text the family's builder makes of a name and its atoms
/// (element index, amount), as a class passes them.
inline std::string composed(const std::string& name, const std::vector<std::pair<int, double>>& atoms) {
  int count = (int)atoms.size();
  std::vector<int> elements;
  std::vector<double> amounts;
  for (const auto& a : atoms) {
    elements.push_back(a.first);
    amounts.push_back(a.second);
  }
  return str(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(atomicWeights(), &count, elements.data(),
                                                                amounts.data(), name.c_str()));
}

/// Expects the melt's composition to be the one its name and the atoms
/// listed (element index and amount, in the order the class passes them)
/// give, and the same with every amount a hundredth: the builder takes only
/// the amounts' proportions.
inline void expectComposedFrom(const Mixtures& run, long uid, const std::vector<std::pair<int, double>>& atoms) {
  const Material* m = nullptr;
  for (long i = 0; i < run.count() && !m; ++i)
    if (run.record(i).getUniqueID() == uid) m = &run.record(i);
  ASSERT_NE(nullptr, m) << uid;
  const std::string name = str(m->getFullName());
  std::vector<std::pair<int, double>> hundredths;
  for (const auto& a : atoms) hundredths.push_back({a.first, a.second / 100});
  EXPECT_EQ(str(m->getComposition()), composed(name, atoms)) << uid;
  EXPECT_EQ(composed(name, atoms), composed(name, hundredths)) << uid;
}

// ---- The handbook lines of the molten salts ----

/// The molten salts the audits of these melts compare with, rho = a + b T
/// (g/cm3, T in K): KNO3 1.86 g/cm3 at 623 K, NaNO3 1.90 at 583 K, NaNO2
/// 1.80 at 573 K, RbNO3 2.48 at 600 K, TlNO3 4.93 at 500 K, each falling
/// as the handbooks have it.
inline double nitrateDensity(const std::string& formula, double T) {
  static const std::map<std::string, std::pair<double, double>> lines = {{"KNO3", {2.3151, -7.285e-4}},
                                                                         {"NaNO3", {2.3197, -7.151e-4}},
                                                                         {"NaNO2", {2.226, -7.46e-4}},
                                                                         {"RbNO3", {3.049, -9.47e-4}},
                                                                         {"TlNO3", {5.804, -1.874e-3}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// The density of an ideal mixture of two of those melts at T (molar
/// volumes added), the mol % of the first given.
inline double idealNitrateDensity(const std::string& first, const std::string& second, double molPercent, double T) {
  const auto weight = [](const std::string& formula) {
    double w = 0;
    for (const auto& a : atomsOf(formula)) w += a.second * atomicWeights()[a.first];
    return w;
  };
  const double x = molPercent / 100;
  const double mass = x * weight(first) + (1 - x) * weight(second);
  const double volume =
      x * weight(first) / nitrateDensity(first, T) + (1 - x) * weight(second) / nitrateDensity(second, T);
  return mass / volume;
}

// ---- The expansion derived here ----

/// Expects the expansion of each listed melt derived here from its density
/// line: dL/L 0 at x0 within 1e-10 and within `dll` of (rho(x0) /
/// rho)^(1/3) - 1, the mean coefficient within `mean` (relative) of the
/// printed dL/L / (T - x0) and meeting the coefficient at x0 within
/// `mean`, the coefficient the printed dL/L's derivative term by term (to
/// the digits printed), whatever the degree.
inline void expectExpansionDerivedHere(const Mixtures& run, const std::vector<long>& uids, double dll = 2e-8,
                                       double mean = 1.1e-5) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& l = run.at(uid, DLL, LIQUID);
    const BlockOfData& m = run.at(uid, MTE, LIQUID);
    const BlockOfData& c = run.at(uid, CTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho);
    EXPECT_NEAR(0.0, valueAt(l, DLL, x0), 1e-10);
    EXPECT_NEAR(valueAt(c, CTE, x0), valueAt(m, MTE, x0), mean * valueAt(c, CTE, x0));
    for (int k = 1; k <= 40; ++k) {
      const double T = x0 + (x1 - x0) * k / 40;
      const double cubeRoot = std::cbrt(valueAt(rho, RHO, x0) / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(cubeRoot, valueAt(l, DLL, T), dll) << T << " K";
      const double quotient = valueAt(l, DLL, T) / (T - x0);
      EXPECT_NEAR(quotient, valueAt(m, MTE, T), mean * quotient) << T << " K";
    }
    const std::map<int, double> terms = powerTerms(l.getEquation(0)), slope = powerTerms(c.getEquation(0));
    EXPECT_EQ(terms.size() - 1, slope.size());
    for (const auto& t : terms)
      if (t.first > 0) {
        ASSERT_EQ(1u, slope.count(t.first - 1)) << "power " << t.first - 1;
        EXPECT_NEAR(t.first * t.second, slope.at(t.first - 1), 1e-8 * std::fabs(t.first * t.second))
            << "power " << t.first - 1;
      }
  }
}

}  // namespace SaltMix2P221Test
