// The sodium salt melts of zDefine2SaltMixP320 on (sodium nitrate with
// thallium nitrate, sodium hydroxide with its carbonate, arsenate and
// antimonate, sodium metaphosphate with its sulfate, ortho- and
// pyrophosphate, rubidium sulfate, tungsten trioxide, zinc oxide and zinc
// metaphosphate, the metavanadate - vanadium pentoxide melts, borax with
// tungsten trioxide, sodium oxide with zinc metaphosphate, the sulfide and
// sulfate systems), for their tests: the classes of these melts landed so
// far, the molten salts' values their audit holds them to and the checks
// two or more of their classes share.  The checks they share with the
// melts before them are in SaltMix2P308_Support.h and the headers it
// builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P308_Support.h"

namespace p320 {

using namespace p308;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string> &landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(320, 331));
  return names;
}

/// One class of these melts loaded alone.
inline const Mixtures &melts(int part) {
  static std::map<int, Mixtures> runs;
  auto it = runs.find(part);
  if (it == runs.end()) it = runs.emplace(part, Mixtures(part, part, 41)).first;
  return it->second;
}

/// The molten salts the audit of these melts compares with, rho = a + b T
/// (g/cm3), as the molten-salt handbooks give them: NaOH 1.733 g/cm3 at
/// 700 K, NaNO3 1.891 at 600 K, TlNO3 4.682 at 600 K and NaPO3 2.17 at
/// 1100 K.
inline double moltenLine(const std::string &formula, double T) {
  const std::map<std::string, std::pair<double, double>> lines = {{"NaOH", {2.068, -4.784e-4}},
                                                                  {"NaNO3", {2.320, -7.15e-4}},
                                                                  {"TlNO3", {5.804, -1.87e-3}},
                                                                  {"NaPO3", {2.70, -4.8e-4}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its molten salts' molar volumes added (moltenLine).
inline void densityAgainstMoltenLines(MeltAudit &audit, long uid, double tolerance) {
  const Material *m = audit.find(uid);
  if (!m) return;
  const std::vector<Salt> salts = saltsOf(str(m->getFullName()));
  const BlockOfData &d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, molarVolumesAddedDensity(salts, T, moltenLine), tolerance);
}

/// Expects the class's table of counts, the records in order by unique ID
/// (-1 a separator) and what each holds (holdsAll), the class opening and
/// ending with a melt of the groups the classes on either side carry on,
/// and a separator between every two groups of the class naming both.
inline void expectRecordsInOrder(int part, const std::vector<int> &setsPerRecord, const std::vector<long> &ids,
                                 const std::vector<std::string> &holds) {
  expectClassCounts(part, setsPerRecord);
  expectIds(melts(part), ids);
  expectHoldsAll(melts(part), holds);
  expectOpensWithTheGroupBefore(part);
  expectEndsWithTheGroupAfter(part);
  expectSeparatorsBetweenGroups(melts(part));
  expectLiquidIdentifiers(melts(part));
}

/// Expects the liquid sets of the class noted as estimated on exactly the
/// records listed by property (RES for the pair), and every other set
/// measured or noted otherwise by the checks of its class; every set cited
/// to the 1988 correlations with their version code, `sets` of them; no
/// melt carrying a melting point or a note but the ones listed (degrees
/// Celsius).
inline void expectNotesAndSources(int part, const std::map<int, std::set<long>> &estimated, int sets,
                                  const std::map<long, double> &meltingC = {}) {
  const Mixtures &run = melts(part);
  for (int p : {RHO, ST, RES, VIS}) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    const auto it = estimated.find(p);
    expectNotedSets(run, p, it == estimated.end() ? std::set<long>{} : it->second);
  }
  expectVersionsAndSources(run, {{"878", sets}}, {{"1988", sets}});
  for (long i = 0; i < run.count(); ++i) {
    const Material &m = run.record(i);
    const auto it = meltingC.find(m.getUniqueID());
    if (it == meltingC.end() || isSeparator(m)) {
      EXPECT_EQ(0.0, m.getTmp()) << i;
      EXPECT_EQ("", str(m.getMaterialNote())) << i;
      continue;
    }
    EXPECT_NEAR(it->second + 273.15, m.getTmp(), 1e-9) << i;
    EXPECT_EQ(eutecticNote(), str(m.getMaterialNote())) << i;
  }
}

/// Expects the expansion of every density of the class derived from it
/// (expectExpansionOfItsDensity), a cubic dL/L but for the quartics listed,
/// each text printed with eight decimals but the mean coefficients listed
/// with six (and the densities and tensions with six).
inline void expectExpansionOfEachDensity(int part, const std::vector<long> &quartics,
                                         const std::vector<long> &sixDecimalMeans) {
  const Mixtures &run = melts(part);
  std::vector<long> withDensity, cubics;
  for (long i = 0; i < run.count(); ++i) {
    const Material &m = run.record(i);
    if (isSeparator(m) || !DataTest::dataSet(m, RHO, LIQUID)) continue;
    withDensity.push_back(m.getUniqueID());
    if (std::find(quartics.begin(), quartics.end(), m.getUniqueID()) == quartics.end())
      cubics.push_back(m.getUniqueID());
  }
  ASSERT_FALSE(withDensity.empty());
  expectExpansionFromDensity(run, {withDensity.begin(), withDensity.end()});
  expectCubicsAndQuartics(run, cubics, quartics);
  expectExpansionOfItsDensity(run, withDensity);
  for (int p : {DLL, CTE}) expectDecimals(run, p, 8);
  std::map<long, int> six;
  for (long uid : sixDecimalMeans) six[uid] = 6;
  expectDecimals(run, MTE, 8, six);
  for (int p : {RHO, ST}) expectDecimals(run, p, 6);
}

/// Expects the coefficient of each quartic dL/L listed to be the quadratic
/// the correlations print, not the quartic's derivative: within a relative
/// `within` of that derivative over the range, but departing from it by
/// more than 1e-6 somewhere.
inline void expectCoefficientBesideTheQuartic(int part, const std::vector<long> &uids, double within) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData &dll = melts(part).at(uid, DLL, LIQUID);
    const BlockOfData &cte = melts(part).at(uid, CTE, LIQUID);
    ASSERT_EQ(2, degreeOf(cte));
    double largest = 0;
    for (int k = 0; k <= 100; ++k) {
      const double T = low(dll) + (high(dll) - low(dll)) * k / 100, h = 0.01;
      const double slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
      const double off = std::fabs(valueAt(cte, CTE, T) / slope - 1);
      EXPECT_LT(off, within) << T << " K";
      largest = std::max(largest, off);
    }
    EXPECT_GT(largest, 1e-6);
  }
}

/// The name "x A - y B (mol %)" with each formula that holds a digit marked
/// on its own ("7.3 CC(Na2S)CC - 92.7 PbS (mol %)"), from the name's text
/// without its markup.
inline std::string eachFormulaMarked(const std::string &name) {
  std::string plain = name;
  for (const char *mark : {"CC(", ")CC"})
    for (size_t at; (at = plain.find(mark)) != std::string::npos;) plain.erase(at, 3);
  const size_t unit = plain.find(" (mol %)");
  if (unit == std::string::npos) return "";
  std::string marked, rest = plain.substr(0, unit);
  for (size_t from = 0;;) {
    const size_t dash = rest.find(" - ", from);
    const std::string part = rest.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
    const size_t blank = part.find(' ');
    const std::string formula = part.substr(blank + 1);
    const bool digit = formula.find_first_of("0123456789") != std::string::npos;
    marked += part.substr(0, blank + 1) + (digit ? "CC(" + formula + ")CC" : formula);
    if (dash == std::string::npos) break;
    marked += " - ";
    from = dash + 3;
  }
  return marked + " (mol %)";
}

/// Expects the names of the run's melts marked around the whole pair, but
/// those of `eachFormula` around each formula on its own; the melts a set's
/// note names ("data for ...") are marked formula by formula.
inline void expectMarkup(const Mixtures &run, const std::set<long> &eachFormula) {
  const std::string dataFor = "data for ";
  for (long i = 0; i < run.count(); ++i) {
    const Material &m = run.record(i);
    if (isSeparator(m)) continue;
    const std::string name = str(m.getFullName());
    SCOPED_TRACE(name);
    if (eachFormula.count(m.getUniqueID())) {
      EXPECT_EQ(eachFormulaMarked(name), name);
    } else {
      EXPECT_EQ(0u, name.find("CC("));
      EXPECT_EQ(name.size() - std::string(")CC (mol %)").size(), name.find(")CC"));
      EXPECT_EQ(name.find("CC(") + 3, name.find_first_of("0123456789"));
    }
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData &d) {
      const std::string note = str(d.getNote());
      if (p == RES || note.rfind(dataFor, 0) != 0) return;
      const std::string melt = note.substr(dataFor.size());
      EXPECT_EQ(eachFormulaMarked(melt), melt);
    });
  }
}

}  // namespace p320
