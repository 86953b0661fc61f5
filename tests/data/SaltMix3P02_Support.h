// The ternary salt mixtures of zDefine3SaltMixP02 on (the chloroaluminate
// and cryolite melts to the potassium fluoride - aluminium fluoride
// electrolytes), for their tests: the classes of these melts landed so far,
// a class's table of counts loaded alone, the family record checks over a
// run, the groups of one chemical system and the separators between them,
// and the bounds the expansion derived from each density keeps.  The record
// checks, lookups and audits are the binary melts' (SaltMix2TestSupport.h
// and the line headers SaltMix2P308_Support.h builds on).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P308_Support.h"
#include "data/SaltMix3TestSupport.h"

namespace ternary02 {

using namespace SaltMix3Test;
using namespace p308;

/// The classes of these melts registered so far, in part order; those still
/// to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(ternaryClassNames(2, 10));
  return names;
}

/// The class `part` loaded alone at an index away from 0.
inline Mixtures alone(int part) { return ternaryRun(part, part, 37); }

/// A class's table of counts: its records in order as "data sets per
/// record" (-1 for a separator), loaded alone at an index away from 0, and
/// nothing written past them.
inline void expectTernaryClassCounts(int part, const std::vector<int>& setsPerRecord) {
  expectRunCounts(alone(part), setsPerRecord);
}

/// Expects every record of the run to pass the salt mixture family's record
/// checks (expectFamilyRecord: identity and composition from the name,
/// liquid sets of the correlations and compilations, conductance pairs,
/// expansion from the density, trends).
inline void expectFamilyRecords(const Mixtures& run) {
  for (long i = 0; i < run.count(); ++i) expectFamilyRecord(run.record(i));
}

/// The salts of a mixture's name in mol % or in wt % (their amounts in
/// the name's unit).
inline std::vector<Salt> namedSalts(const Material& m) {
  const std::string name = str(m.getFullName());
  const size_t wt = name.find(" (wt %)");
  return saltsOf(wt == std::string::npos ? name : name.substr(0, wt) + " (mol %)");
}

/// The formulas of a mixture's name in order ("AlCl3", "LiCl", "NaCl").
inline std::vector<std::string> formulasOf(const Material& m) {
  std::vector<std::string> out;
  for (const Salt& s : namedSalts(m)) out.push_back(s.formula);
  return out;
}

/// Expects the materials between two separators to be melts of one system
/// (the same salts in the same order), and every separator to name, after
/// the SALTS tag, the salts of the materials on either side of it, but for
/// the separators at the positions listed (from 0), whose texts leave out a
/// salt beside them (their tests name what they hold).
inline void expectGroupsOfOneSystem(const Mixtures& run, const std::set<long>& leavingOut = {}) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) {
      const std::string family = str(m.getElementFamily()) + " ";
      EXPECT_EQ(0u, family.find(std::string(CompoStr::SALTS_FAMILY.text()) + " ")) << i;
      for (long k : {i - 1, i + 1}) {
        if (k < 0 || k >= run.count() || leavingOut.count(i)) continue;
        for (const std::string& f : formulasOf(run.record(k)))
          EXPECT_NE(std::string::npos, family.find(" " + f + " ")) << i << ": " << f;
      }
      continue;
    }
    EXPECT_EQ(3u, formulasOf(m).size()) << m.getUniqueID();
    if (i > 0 && !isSeparator(run.record(i - 1))) {
      EXPECT_EQ(formulasOf(run.record(i - 1)), formulasOf(m)) << m.getUniqueID();
    }
  }
}

/// Expects the class `part` to open with a material and, once the class
/// before has landed, that class to end with a material of the same system.
inline void expectTernaryOpensWithTheGroupBefore(int part) {
  const Mixtures own = alone(part);
  ASSERT_GT(own.count(), 0);
  EXPECT_FALSE(isSeparator(own.record(0)));
  if (!DataTest::isRegistered(ternaryClassName(part - 1))) return;
  const Mixtures both = ternaryRun(part - 1, part);
  const long first = both.count() - own.count();
  ASSERT_GT(first, 0);
  ASSERT_FALSE(isSeparator(both.record(first - 1)));
  EXPECT_EQ(formulasOf(both.record(first - 1)), formulasOf(both.record(first)));
}

/// Expects the class `part` to end with a material and, once the class
/// after has landed, that class to open with a material of the same system.
inline void expectTernaryEndsWithTheGroupAfter(int part) {
  const Mixtures own = alone(part);
  ASSERT_GT(own.count(), 0);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
  if (!DataTest::isRegistered(ternaryClassName(part + 1))) return;
  const Mixtures both = ternaryRun(part, part + 1);
  ASSERT_FALSE(isSeparator(both.record(own.count())));
  EXPECT_EQ(formulasOf(both.record(own.count() - 1)), formulasOf(both.record(own.count())));
}

/// Expects the expansion of each melt listed, with its dL/L degree, to keep
/// to its density, with e(T) = (rho(x0) / rho(T))^(1/3) - 1 over the
/// density's range: dL/L 0 at x0 within 1e-9 and within 6e-4 of the largest
/// |e| of the range from e; the mean coefficient of one degree less (a
/// quadratic beside a quartic) within a relative 4e-4 of e / (T - x0); the
/// coefficient, beside a cubic or a quadratic dL/L, its derivative term by
/// term to one unit of the last digit printed, beside a quartic a quadratic
/// within a relative 3e-5 of de/dT.  The melts listed in `ownCoefficient`
/// carry a coefficient the source printed on its own: beside their cubic,
/// a quadratic within a relative 3e-5 of the cubic's derivative.
inline void expectExpansionKeepsToItsDensity(const Mixtures& run, const std::map<long, int>& degrees,
                                             const std::set<long>& ownCoefficient = {}) {
  for (const auto& entry : degrees) {
    const long uid = entry.first;
    const int degree = entry.second;
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    ASSERT_EQ(degree, l.rbegin()->first);
    EXPECT_EQ(degree == 4 ? 2 : degree - 1, powerTerms(mte.getEquation(0)).rbegin()->first);
    EXPECT_EQ(degree == 4 ? 2 : degree - 1, c.rbegin()->first);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const auto e = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
    const double largest = std::fabs(e(x1));
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
    for (int k = 1; k <= 200; ++k) {
      const double T = x0 + (x1 - x0) * k / 200, h = 0.01;
      EXPECT_NEAR(e(T), valueAt(dll, DLL, T), 6e-4 * largest) << T << " K";
      EXPECT_NEAR(1.0, valueAt(mte, MTE, T) / (e(T) / (T - x0)), 4e-4) << T << " K";
      if (degree == 4) {
        EXPECT_NEAR(1.0, valueAt(cte, CTE, T) / ((e(T + h) - e(T - h)) / (2 * h)), 3e-5) << T << " K";
      }
      if (ownCoefficient.count(uid)) {
        double slope = 0;
        for (const auto& term : l) slope += term.first * term.second * std::pow(T, term.first - 1);
        EXPECT_NEAR(1.0, valueAt(cte, CTE, T) / slope, 3e-5) << T << " K";
      }
    }
    if (degree == 4 || ownCoefficient.count(uid)) continue;
    const int digits = decimalsOf(str(cte.getEquation(0)));
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - digits);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1.01 * lastDigit) << "power " << t.first;
    }
  }
}

/// Expects the at % list of each melt's composition to name its atoms in
/// the order listed (the order the class passes them).
inline void expectAtomsInOrder(const Mixtures& run, const std::map<long, std::vector<std::string>>& orders) {
  for (const auto& o : orders) {
    const std::string composition = str(run.byId(o.first).getComposition());
    SCOPED_TRACE(composition);
    const size_t end = composition.find(" (at %)");
    ASSERT_NE(std::string::npos, end);
    const size_t begin = composition.rfind(" or ", end);
    ASSERT_NE(std::string::npos, begin);
    std::istringstream in(composition.substr(begin + 4, end - begin - 4));
    std::vector<std::string> symbols;
    for (std::string amount, symbol; in >> amount >> symbol;) {
      if (!symbol.empty() && symbol.back() == ',') symbol.pop_back();
      symbols.push_back(symbol);
    }
    EXPECT_EQ(o.second, symbols);
  }
}

/// The molten salts' density lines (g/cm3, T in K) of the 1988
/// correlations' single salts for the chlorides of these melts.
inline double chlorideMeltDensity(const std::string& formula, double T) {
  static const std::map<std::string, std::pair<double, double>> lines = {
      {"KCl", {2.1359, -5.831e-4}}, {"NaCl", {2.139, -5.43e-4}}, {"MgCl2", {1.976, -3.02e-4}},
      {"CaCl2", {2.5261, -4.225e-4}}, {"LiCl", {1.8842, -4.328e-4}}, {"PbCl2", {6.112, -1.5e-3}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// Adds to the audit the density of a chloride melt at both ends of its
/// range against its molten salts' molar volumes added.
inline void densityAgainstMoltenChlorides(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, molarVolumesAddedDensity(presentSalts(saltsOf(str(m->getFullName()))), T, chlorideMeltDensity),
                  tolerance);
}

}  // namespace ternary02
