// The manganese chloride - sodium chloride and manganese chloride -
// rubidium chloride melts of zDefine2SaltMixP285 on, for their tests: the
// classes of these melts landed so far, the molten salts' density lines
// the supplied densities were fitted to, and the bounds the expansion
// derived from each density keeps.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

namespace p285 {

using namespace p264;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(285, 296));
  return names;
}

/// The density lines (g/cm3, T in K) of the molten salts these melts'
/// supplied densities were fitted to: MnCl2 2.33 g/cm3 at its melting
/// point (923 K, the line that gives the correlations' 70 mol % melt with
/// RbCl's), RbCl 2.25 at its own (988 K), Na2MoO4 2.83 at its own (960 K),
/// MoO3 3.23 at its own (1068 K, the line that gives the correlations' 80
/// mol % melt with Na2MoO4's), NaBr 2.34 at its own (1020 K), NaCl 1.56
/// at its own (1074 K), NaI 2.74 at its own (934 K), each falling as the
/// handbooks have it; Na2CrO4 2.33 at its own (1065 K), the line that
/// gives the correlations' 30 mol % NaBr estimate with NaBr's; RbBr 2.70
/// at its own (965 K), TlBr 6.02 at its own (733 K), NaF 1.95 at its own
/// (1269 K), NaNO3 1.90 at its own (580 K), Na2CO3 1.97 at its own
/// (1131 K), Na2TiF6 2.18 at 1000 K (the line that gives the
/// correlations' 25 mol % NaCl melt with NaCl's); Na4P2O7, of which no
/// handbook density is at hand, 2.238 at its melting point (1261 K), the
/// line that gives the correlations' 50.2 mol % NaCl melt with NaCl's.
inline double meltDensity(const std::string& formula, double T) {
  static const std::map<std::string, std::pair<double, double>> lines = {
      {"MnCl2", {3.0257, -7.537e-4}}, {"RbCl", {3.1210, -8.832e-4}}, {"Na2MoO4", {3.4036, -6.0e-4}},
      {"MoO3", {4.466, -1.157e-3}},   {"NaBr", {3.1748, -8.169e-4}}, {"NaCl", {2.1389, -5.426e-4}},
      {"NaI", {3.6274, -9.49e-4}},    {"Na2CrO4", {3.1047, -7.318e-4}}, {"RbBr", {3.7390, -1.0718e-3}},
      {"TlBr", {7.4335, -1.922e-3}},  {"NaF", {2.755, -6.36e-4}},       {"NaNO3", {2.3197, -7.151e-4}},
      {"Na2CO3", {2.4797, -4.487e-4}}, {"Na2TiF6", {3.039, -8.637e-4}},
      {"Na4P2O7", {2.5615, -2.563e-4}}};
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

/// Expects the expansion of each melt listed to keep, over its density's
/// range, the bounds the correlations' expansion keeps: dL/L within 5e-8
/// of (rho(x0) / rho)^(1/3) - 1 and within 5e-10 of 0 at x0; the mean
/// coefficient within 3e-9 of that expansion over T - x0 and of the
/// stored dL/L over T - x0; the coefficient within 2e-8 of the
/// expansion's derivative.  Where dL/L is a cubic, the coefficient is its
/// derivative term by term, to one unit of the last digit printed.
inline void expectExpansionWithinTheBounds(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const auto expansion = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 5e-10);
    for (int k = 1; k <= 100; ++k) {
      const double T = x0 + (x1 - x0) * k / 100;
      EXPECT_NEAR(expansion(T), valueAt(dll, DLL, T), 5e-8) << T << " K";
      EXPECT_NEAR(expansion(T) / (T - x0), valueAt(mte, MTE, T), 3e-9) << T << " K";
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - x0), valueAt(mte, MTE, T), 3e-9) << T << " K";
      const double h = 0.01;
      EXPECT_NEAR((expansion(T + h) - expansion(T - h)) / (2 * h), valueAt(cte, CTE, T), 2e-8) << T << " K";
    }
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    if (l.size() != 4) continue;
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - 8);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1.01 * lastDigit) << "power " << t.first;
    }
  }
}

/// The sodium metaborate - sodium metaphosphate melts the correlations
/// report growing denser as they heat: their densities rise as given, so
/// their expansion is negative above its lower end.
inline const std::vector<long>& risingDensityMelts() {
  static const std::vector<long> uids = {5465, 8869, 6010, 8870, 6011, 6012, 8871, 6013, 6014, 6015};
  return uids;
}

/// Expects every curve supplied here to run as a melt's does
/// (MeltAudit::expectSuppliedCurvesRunAsAMeltsDo), but for the density
/// group of the melts reported growing denser as they heat
/// (risingDensityMelts), left out of the falling-density check because the
/// reported rise is kept: their density rises, their dL/L falls from 0 and
/// both coefficients stay negative over the range.
inline void expectSuppliedCurvesRunAsTheseMeltsDo(const MeltAudit& a) {
  const std::vector<long>& rising = risingDensityMelts();
  a.check.expectNonNegative({RHO, ST, RES, SIGMA, VIS});
  a.check.expectTrend(RHO, -1, 0, 1e9, rising);
  for (int p : {ST, RES, VIS}) a.check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE}) a.check.expectTrend(p, 1, 0, 1e9, rising);
  a.check.expectTrend(SIGMA, 1, 0, 1e9);
  a.check.expectTrend(RHO, 1, 0, 1e9, {}, rising);
  a.check.expectTrend(DLL, -1, 0, 1e9, {}, rising);
  int supplied = 0, risingSets = 0;
  a.check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                               [&](const Material& m, int p, int, int, const BlockOfData& d) {
                                 ++supplied;
                                 if (p != MTE && p != CTE) return;
                                 const bool risesWithT =
                                     std::find(rising.begin(), rising.end(), m.getUniqueID()) != rising.end();
                                 risingSets += risesWithT;
                                 for (int k = 0; k <= 60; ++k) {
                                   const double T = low(d) + (high(d) - low(d)) * k / 60;
                                   const double v = valueAt(d, p, T);
                                   EXPECT_TRUE(risesWithT ? v < 0 : v >= 0)
                                       << m.getUniqueID() << ", property " << p << " at " << T << " K: " << v;
                                 }
                               });
  EXPECT_GT(supplied, 0);
}

}  // namespace p285
