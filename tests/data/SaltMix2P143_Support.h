// The hexafluoroaluminate, copper, gallium, gadolinium and mercury halide
// melts of zDefine2SaltMixP143 on, for their tests: each density's
// expansion held to the bounds the compilation computed it to, and the
// digits its texts are printed with.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P095_Support.h"

namespace SaltMix2P143Test {

using namespace SaltMix2P095Test;

/// The highest power of a polynomial text.
inline int degreeOf(const BlockOfData& d) { return powerTerms(d.getEquation(0)).rbegin()->first; }

/// Expects the expansion of every melt of the run with a density as these
/// melts' expansion was computed: dL/L within `dllTolerance` of
/// (rho(x0) / rho)^(1/3) - 1 and 0 at x0 within 1e-9, the mean coefficient
/// within `meanTolerance` of dL/L / (T - x0) and within 2.4e-4 of the coefficient
/// at x0; the coefficient the dL/L's derivative term by term (to the digits
/// printed) where the dL/L is a cubic or a quadratic, and within 2.4e-4 of
/// it where the dL/L is a quartic.
inline void expectExpansionWithinItsBounds(const Mixtures& run, double dllTolerance = 1.5e-7,
                                           double meanTolerance = 1.2e-4) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* rho = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
    if (!rho) continue;
    SCOPED_TRACE(m.getUniqueID());
    const BlockOfData& dll = run.at(m.getUniqueID(), DLL, LIQUID);
    const BlockOfData& mte = run.at(m.getUniqueID(), MTE, LIQUID);
    const BlockOfData& cte = run.at(m.getUniqueID(), CTE, LIQUID);
    const double x0 = low(*rho), x1 = high(*rho), rho0 = valueAt(*rho, RHO, x0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
    EXPECT_NEAR(valueAt(cte, CTE, x0), valueAt(mte, MTE, x0), 2.4e-4 * valueAt(cte, CTE, x0));
    const bool quartic = degreeOf(dll) == 4;
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(*rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      const double mean = valueAt(dll, DLL, T) / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), meanTolerance * mean) << T << " K";
      if (quartic) {
        const double h = 0.01;
        const double slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
        EXPECT_NEAR(slope, valueAt(cte, CTE, T), 2.4e-4 * slope) << T << " K";
      }
    }
    if (quartic) continue;
    const std::map<int, double> printed = powerTerms(cte.getEquation(0));
    std::map<int, double> derivative;
    for (const auto& t : powerTerms(dll.getEquation(0)))
      if (t.first > 0) derivative[t.first - 1] = t.first * t.second;
    ASSERT_EQ(derivative.size(), printed.size());
    for (const auto& t : derivative) {
      ASSERT_EQ(1u, printed.count(t.first)) << "power " << t.first;
      EXPECT_NEAR(t.second, printed.at(t.first), 5e-8 * std::fabs(t.second)) << "power " << t.first;
    }
  }
}

/// The number of decimals every coefficient of a text is printed with; -1
/// when they differ.
inline int decimalsOf(const std::string& text) {
  int decimals = -2;
  for (size_t at = text.find('E'); at != std::string::npos; at = text.find('E', at + 1)) {
    const size_t point = text.rfind('.', at);
    const int n = point == std::string::npos ? 0 : (int)(at - point - 1);
    if (decimals == -2) decimals = n;
    if (n != decimals) return -1;
  }
  return decimals;
}

/// Expects every text of the property in the run printed with `decimals`
/// decimals, but the records listed with theirs.
inline void expectDecimals(const Mixtures& run, int property, int decimals, const std::map<long, int>& own = {}) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, property, LIQUID);
    if (!d) continue;
    const auto it = own.find(m.getUniqueID());
    EXPECT_EQ(it == own.end() ? decimals : it->second, decimalsOf(str(d->getEquation(0))))
        << m.getUniqueID() << ", property " << property << ": " << str(d->getEquation(0));
  }
}

/// Expects the class `part`, loaded after the class before, to go on with
/// that class's last group without a separator: the record before its first
/// is `lastBefore`, and the separators of both stand between groups (but
/// those at `ownTexts`, places in the two classes' run).
inline void expectGroupRunsOnFrom(int part, long lastBefore, const std::set<long>& ownTexts = {}) {
  const Mixtures both(part - 1, part);
  const long first = both.count() - Mixtures(part, part).count();
  EXPECT_EQ(lastBefore, both.record(first - 1).getUniqueID());
  EXPECT_FALSE(isSeparator(both.record(first)));
  expectSeparatorsBetweenGroups(both, ownTexts);
}

/// Expects both sets of every pair of the run an Arrhenius line, but those
/// of the records listed, which keep the fit and degree listed.
inline void expectPairFits(const Mixtures& run, const std::map<long, std::pair<int, int>>& fitted) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m) || !DataTest::dataSet(m, SIGMA, LIQUID)) continue;
    const auto it = fitted.find(m.getUniqueID());
    const std::pair<int, int> expected =
        it == fitted.end() ? std::make_pair((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 1) : it->second;
    for (int p : {RES, SIGMA}) {
      const BlockOfData& d = run.at(m.getUniqueID(), p, LIQUID);
      EXPECT_EQ(expected.first, (int)d.getEquationType()) << m.getUniqueID() << ", property " << p;
      EXPECT_EQ(expected.second, degreeOf(d)) << m.getUniqueID() << ", property " << p;
    }
  }
}

}  // namespace SaltMix2P143Test
