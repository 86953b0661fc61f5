// The melts of zDefine2SaltMixP332 on (sodium tungstate and sodium
// pyrophosphate with tungsten trioxide, sodium with rubidium cryolite, the
// ammonium phosphate - nitrate melts, lead chloride with lead bromide, lead
// sulfide, rubidium, thallium and zinc chloride, the lead oxide melts and
// the rubidium halides with thallium bromide, rubidium sulfate, scandium,
// strontium and zinc chloride), for their tests: the classes of these melts
// landed so far, each class loaded alone, the expansion the correlations
// worked from each density, the molten salts' density lines their audit
// holds them to, and the checks every class of the line shares.  The checks
// they share with the melts before them are in SaltMix2P308_Support.h and
// the headers it builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P166_Support.h"
#include "data/SaltMix2P233_Support.h"
#include "data/SaltMix2P308_Support.h"

namespace p332 {

using namespace p308;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(332, 343));
  return names;
}

/// The class `part` loaded alone, once, at an index away from 0.
inline const Mixtures& classRun(int part) {
  static std::map<int, std::unique_ptr<Mixtures>> runs;
  std::unique_ptr<Mixtures>& run = runs[part];
  if (!run) run.reset(new Mixtures(part, part, 41));
  return *run;
}

/// Expects the expansion of each melt listed to be what the correlations
/// worked from its density line, with e(T) = (rho(x0) / rho(T))^(1/3) - 1
/// over the density's range: the four sets on that one range; dL/L 0 at x0
/// within 5e-10 and within 1e-7 of e; the mean coefficient within a
/// relative 3e-5 of e / (T - x0) (`ownMean` gives a melt's own bound); the
/// coefficient, beside a cubic dL/L, its derivative term by term to one
/// unit of the last digit printed, beside a quartic within a relative 3e-4
/// of de/dT; dL/L and the mean coefficient referred to x0, the density and
/// the coefficient to nothing.
inline void expectExpansionOfItsDensityLine(const Mixtures& run, const std::vector<long>& uids,
                                            const std::map<long, double>& ownMean = {}) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    for (const BlockOfData* d : {&dll, &mte, &cte}) {
      EXPECT_EQ(x0, low(*d));
      EXPECT_EQ(x1, high(*d));
    }
    EXPECT_EQ(x0, dll.getRefTemperatureK());
    EXPECT_EQ(x0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_EQ(0.0, rho.getRefTemperatureK());
    const auto e = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
    const auto own = ownMean.find(uid);
    const double meanBound = own == ownMean.end() ? 3e-5 : own->second;
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(cte.getEquation(0));
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 5e-10);
    for (int k = 1; k <= 200; ++k) {
      const double T = x0 + (x1 - x0) * k / 200, h = 0.01;
      EXPECT_NEAR(e(T), valueAt(dll, DLL, T), 1e-7) << T << " K";
      EXPECT_NEAR(1.0, valueAt(mte, MTE, T) / (e(T) / (T - x0)), meanBound) << T << " K";
      if (l.size() == 5) {
        EXPECT_NEAR(1.0, valueAt(cte, CTE, T) / ((e(T + h) - e(T - h)) / (2 * h)), 3e-4) << T << " K";
      }
    }
    if (l.size() != 4) continue;
    for (const auto& t : c) {
      const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(t.second))) - 8);
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1.01 * lastDigit) << "power " << t.first;
    }
  }
}

/// Expects every set of the run outside the density group to be referred
/// to no temperature, whatever its range.
inline void expectNoReferenceTemperatureBesideTheDensityGroup(const Mixtures& run) {
  for (long i = 0; i < run.count(); ++i)
    DataTest::forEachDataSet(run.record(i), [&](int p, int, int, const BlockOfData& d) {
      if (p != DLL && p != MTE) {
        EXPECT_EQ(0.0, d.getRefTemperatureK()) << run.record(i).getUniqueID() << ", " << p;
      }
    });
}

/// The records of the run that carry a liquid set of the property, in
/// their order.
inline std::vector<long> holding(const Mixtures& run, int property) {
  std::vector<long> uids;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m) && DataTest::dataSet(m, property, LIQUID)) uids.push_back(m.getUniqueID());
  }
  return uids;
}

/// Expects the names of the run's melts marked up as their formulas need
/// (around the whole pair where a formula holds a digit), and the melts the
/// notes of sets measured on a neighbouring melt name to mark up each
/// formula that holds a digit on its own ("data for 59.6 CC(Na2WO4)CC -
/// ..."), and no other.
inline void expectNamesAndNeighboursMarkedUp(const Mixtures& run) {
  const std::string dataFor = "data for ";
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    SaltMix2P166Test::expectMarkupAsTheFormulasNeed(str(m.getFullName()));
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const std::string note = str(d.getNote());
      if (p == RES || note.rfind(dataFor, 0) != 0) return;
      SCOPED_TRACE(note);
      const std::string name = note.substr(dataFor.size());
      const std::vector<Salt> salts = saltsOf(name);
      ASSERT_EQ(2u, salts.size());
      size_t marked = 0;
      for (const Salt& s : salts) {
        const bool wrapped = name.find(" CC(" + s.formula + ")CC") != std::string::npos;
        EXPECT_EQ(SaltMix2P166Test::holdsDigit(s.formula), wrapped) << s.formula;
        marked += wrapped;
      }
      size_t pairs = 0;
      for (size_t at = name.find("CC("); at != std::string::npos; at = name.find("CC(", at + 1)) ++pairs;
      EXPECT_EQ(marked, pairs);
    });
  }
}

/// The checks every class of the line shares: the names marked up as their
/// formulas need, the separators between the groups, every set of the 1988
/// correlations (878) on its own identifier, and the reference
/// temperatures of the density group alone.
inline void expectClassOfTheLine(const Mixtures& run, int sets) {
  expectNamesAndNeighboursMarkedUp(run);
  expectSeparatorsBetweenGroups(run);
  expectVersionsAndSources(run, {{"878", sets}}, {{"1988", sets}});
  expectLiquidIdentifiers(run);
  expectNoReferenceTemperatureBesideTheDensityGroup(run);
  const std::vector<long> densities = holding(run, RHO);
  expectExpansionFromDensity(run, {densities.begin(), densities.end()});
}

/// The molten salts the audit of these melts compares with, rho = a + b T
/// (g/cm3): RbCl 2.238 g/cm3 at 1000 K, RbBr 2.667, RbI 2.804, PbCl2 4.95
/// at 773 K, PbBr2 5.51, TlBr 5.95 and ZnCl2 2.51 at 600 K, each falling as
/// the handbooks have it.
inline double moltenHalideDensity(const std::string& formula, double T) {
  const std::map<std::string, std::pair<double, double>> lines = {
      {"RbCl", {3.1210, -8.832e-4}}, {"RbBr", {3.7390, -1.0718e-3}}, {"RbI", {3.9472, -1.1435e-3}},
      {"PbCl2", {6.112, -1.5e-3}},   {"PbBr2", {6.789, -1.65e-3}},   {"TlBr", {7.4335, -1.922e-3}},
      {"ZnCl2", {2.7831, -4.6e-4}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its molten salts' molar volumes added (moltenHalideDensity).
inline void densityAgainstItsMoltenSalts(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, molarVolumesAddedDensity(saltsOf(str(m->getFullName())), T, moltenHalideDensity),
                  tolerance);
}

}  // namespace p332
