// The sodium fluoride melts of zDefine2SaltMixP308 on (with thorium,
// yttrium and zirconium fluoride, then the sodium iodide, nitrite and
// nitrate melts to zDefine2SaltMixP319), for their tests: the classes of
// these melts landed so far, the bounds the expansion derived from each
// density keeps, what a melt of the conductance alone holds, the version
// and source every set of the 1988 correlations carries, and the molten
// fluorides', iodides', nitrates' and hydroxide's density lines their audit
// holds them to.
// The checks they share with the melts before them are in
// SaltMix2P297_Support.h and the headers it builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P264_Support.h"
#include "data/SaltMix2P297_Support.h"

namespace p308 {

using namespace p297;
using SaltMix2P134Test::expectOpensWithSeparatorAfter;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(308, 319));
  return names;
}

/// Expects the expansion of each melt listed to keep, with e(T) =
/// (rho(x0) / rho(T))^(1/3) - 1 over its density's range: dL/L 0 at x0
/// within 2e-10 and within 3.4e-6 of the largest |e| of the range from e;
/// the mean coefficient within a relative 3.4e-5 of e / (T - x0); the
/// coefficient, beside a cubic dL/L, its derivative term by term to one
/// unit of the last digit printed, beside a quartic within a relative
/// 1.2e-4 of de/dT.
inline void expectExpansionOfItsDensity(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const auto e = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
    const double largest = std::fabs(e(x1));
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 2e-10);
    for (int k = 1; k <= 200; ++k) {
      const double T = x0 + (x1 - x0) * k / 200, h = 0.01;
      EXPECT_NEAR(e(T), valueAt(dll, DLL, T), 3.4e-6 * largest) << T << " K";
      EXPECT_NEAR(1.0, valueAt(mte, MTE, T) / (e(T) / (T - x0)), 3.4e-5) << T << " K";
      if (l.size() == 5) {
        EXPECT_NEAR(1.0, valueAt(cte, CTE, T) / ((e(T + h) - e(T - h)) / (2 * h)), 1.2e-4) << T << " K";
      }
    }
    if (l.size() != 4) continue;
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - 8);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1.01 * lastDigit) << "power " << t.first;
    }
  }
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its molten salts' molar volumes added, with the lines of
/// p264::meltDensity (NaF 1.95 g/cm3 at its melting point, 1269 K, ThF4
/// 6.06 at its own, 1383 K, NaI 2.74 at 934 K, RbI 2.90 at 915 K).
inline void densityAgainstMoltenSalts(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, p264::molarVolumesAdded(*m, T), tolerance);
}

/// The density lines (g/cm3, T in K) of the molten nitrates and hydroxide
/// these melts lie between beside those of moltenSaltDensity (NaNO3 1.90
/// g/cm3 at its melting point, 583 K): NaNO2 1.82 at its own (544 K),
/// RbNO3 2.42 at 583 K, TlNO3 4.91 at 479 K, NaOH 1.79 at 591 K, each
/// falling as the handbooks have it.
inline double nitrateMeltDensity(const std::string& formula, double T) {
  static const std::map<std::string, std::pair<double, double>> lines = {
      {"NaNO2", {2.226, -7.46e-4}}, {"RbNO3", {3.049, -1.0705e-3}}, {"TlNO3", {5.804, -1.8746e-3}},
      {"NaOH", {2.068, -4.784e-4}}};
  const auto it = lines.find(formula);
  return it == lines.end() ? moltenSaltDensity(formula, T) : it->second.first + it->second.second * T;
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its molten salts' molar volumes added (nitrateMeltDensity).
inline void densityAgainstMoltenNitrates(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, molarVolumesAddedDensity(saltsOf(str(m->getFullName())), T, nitrateMeltDensity),
                  tolerance);
}

/// Expects the melts listed to hold the conductance pair alone.
inline void expectThePairAlone(const Mixtures& run, const std::vector<long>& uids) {
  expectNoSetsOf(run, uids, {RHO, DLL, MTE, CTE, ST, VIS, TC, VP, HCAP, SPH});
  for (long uid : uids) EXPECT_EQ(2, DataTest::countDataSets(run.byId(uid))) << uid;
}

/// Expects all `sets` sets of the run the 1988 correlations' (version
/// 878), phase-level liquid sets, the melts listed (but those before a
/// separator) carrying no melting point or material note but the
/// eutectics' (degrees Celsius).
inline void expectCorrelationsOwn(const Mixtures& run, int sets, const std::map<long, double>& eutectics = {}) {
  expectVersionsAndSources(run, {{"878", sets}}, {{"1988", sets}});
  expectLiquidIdentifiers(run);
  expectEutectics(run, eutectics);
  for (long i = 0; i < run.count(); ++i)
    if (!isSeparator(run.record(i)) && !eutectics.count(run.record(i).getUniqueID())) {
      EXPECT_EQ("", str(run.record(i).getMaterialNote())) << run.record(i).getUniqueID();
    }
}

}  // namespace p308
