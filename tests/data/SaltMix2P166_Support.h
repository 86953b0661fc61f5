// The potassium bromide - zinc sulfate and potassium salt melts of
// zDefine2SaltMixP166 on, for their tests: what a separator between two
// groups names, the estimated densities of a group that runs across a
// class border, and the groups' melts in order of their first salt.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P143_Support.h"

namespace SaltMix2P166Test {

using namespace SaltMix2P143Test;

/// Whether a word of a separator's family text is an element symbol ("K",
/// "Br") rather than a formula ("KBr", "ZnSO4").
inline bool isSymbol(const std::string& w) {
  return (w.size() == 1 && std::isupper((unsigned char)w[0])) ||
         (w.size() == 2 && std::isupper((unsigned char)w[0]) && std::islower((unsigned char)w[1]));
}

/// The element symbols of the formulas given, each once.
inline std::set<std::string> elementsOf(const std::vector<std::string>& formulas) {
  std::set<std::string> symbols;
  for (const std::string& f : formulas)
    for (const auto& a : atomsAsWritten(f)) symbols.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  return symbols;
}

/// Expects a separator's family text to name, after the SALTS tag, element
/// symbols and then the formulas of the group before it followed by those
/// of the group after it not named yet, each once: the symbols every
/// element of the group after it and none but those of the two groups.
inline void expectSeparatorBetween(const Material& m, const std::vector<std::string>& before,
                                   const std::vector<std::string>& after) {
  SCOPED_TRACE(str(m.getElementFamily()));
  ASSERT_TRUE(isSeparator(m));
  std::istringstream in(str(m.getElementFamily()));
  std::string tag;
  in >> tag;
  EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag);
  std::vector<std::string> symbols, formulas;
  for (std::string w; in >> w;) {
    if (isSymbol(w)) {
      EXPECT_TRUE(formulas.empty()) << w << " after a formula";
      symbols.push_back(w);
    } else {
      formulas.push_back(w);
    }
  }
  std::vector<std::string> expected = before;
  for (const std::string& f : after)
    if (std::find(before.begin(), before.end(), f) == before.end()) expected.push_back(f);
  EXPECT_EQ(expected, formulas);
  const std::set<std::string> named(symbols.begin(), symbols.end());
  EXPECT_EQ(symbols.size(), named.size());
  for (const std::string& s : elementsOf(after)) EXPECT_EQ(1u, named.count(s)) << s;
  std::vector<std::string> both = before;
  both.insert(both.end(), after.begin(), after.end());
  const std::set<std::string> all = elementsOf(both);
  for (const std::string& s : symbols) EXPECT_EQ(1u, all.count(s)) << s;
}

/// The mol % of the first salt of a record's name.
inline double firstMolPercent(const Mixtures& run, long uid) {
  const std::vector<Salt> salts = saltsOf(str(run.byId(uid).getFullName()));
  return salts.empty() ? -1 : salts[0].molPercent;
}

/// Expects each estimated density of `estimated` to be interpolated in the
/// mol % of the first salt (as the names give it) between the measured
/// lines `below` and `above` around it, all of them in the run.
inline void expectInterpolatedBetween(const Mixtures& run, long below, long above, const std::vector<long>& estimated) {
  std::vector<Between> between;
  for (long uid : estimated)
    between.push_back(
        {uid, below, above, firstMolPercent(run, uid), firstMolPercent(run, below), firstMolPercent(run, above)});
  expectInterpolatedDensities(run, between);
}

/// Expects the records listed to follow each other in the run, in rising
/// mol % of their first salt.
inline void expectRisingFirstSalt(const Mixtures& run, const std::vector<long>& uids) {
  for (size_t i = 1; i < uids.size(); ++i)
    EXPECT_LT(firstMolPercent(run, uids[i - 1]), firstMolPercent(run, uids[i])) << uids[i];
}

/// Whether a formula holds a digit, and so needs the label markup.
inline bool holdsDigit(const std::string& formula) {
  return std::any_of(formula.begin(), formula.end(), [](char c) { return std::isdigit((unsigned char)c) != 0; });
}

/// Expects a mixture name ("x A - y B (mol %)") to carry the label markup as
/// its formulas need it: around the whole pair where a formula holds a
/// digit, none where neither does; with `secondOnly` around the second
/// formula alone.
inline void expectMarkupAsTheFormulasNeed(const std::string& name, bool secondOnly = false) {
  SCOPED_TRACE(name);
  const std::vector<Salt> salts = saltsOf(name);
  ASSERT_EQ(2u, salts.size());
  const bool needed = holdsDigit(salts[0].formula) || holdsDigit(salts[1].formula);
  const size_t open = name.find("CC(");
  if (!needed) {
    EXPECT_EQ(std::string::npos, open);
    EXPECT_EQ(std::string::npos, name.find(")CC"));
  } else if (secondOnly) {
    EXPECT_EQ(name.find(" ", name.find(" - ") + 3) + 1, open);
    EXPECT_EQ(name.size() - std::string(")CC (mol %)").size(), name.find(")CC"));
  } else {
    EXPECT_EQ(0u, open);
    EXPECT_EQ(name.size() - std::string(")CC (mol %)").size(), name.find(")CC"));
  }
}

/// Expects the names of the run's melts, and those the notes of sets
/// measured on a neighbouring melt give, marked up as their formulas need
/// (expectMarkupAsTheFormulasNeed), those of `secondOnly` around their
/// second formula alone.
inline void expectNamesMarkedUp(const Mixtures& run, const std::set<long>& secondOnly = {}) {
  const std::string dataFor = "data for ";
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    expectMarkupAsTheFormulasNeed(str(m.getFullName()), secondOnly.count(m.getUniqueID()) > 0);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const std::string note = str(d.getNote());
      if (p != RES && note.rfind(dataFor, 0) == 0) expectMarkupAsTheFormulasNeed(note.substr(dataFor.size()), true);
    });
  }
}

/// Expects the one melt of the run listed to melt at `celsius` (stored in
/// kelvin) and to say that it lies close to the eutectic, which its note
/// places within `within` mol % of its own first salt; every other record
/// carries no melting point and no note.
inline void expectCloseToTheEutectic(const Mixtures& run, long uid, double celsius, double within) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    SCOPED_TRACE(m.getUniqueID());
    if (isSeparator(m) || m.getUniqueID() != uid) {
      EXPECT_EQ(0.0, m.getTmp());
      EXPECT_EQ("", str(m.getMaterialNote()));
      continue;
    }
    EXPECT_NEAR(celsius + 273.15, m.getTmp(), 1e-9);
    const std::string note = str(m.getMaterialNote()), head = closeToEutecticNote() + " at ";
    ASSERT_EQ(0u, note.find(head)) << note;
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    ASSERT_EQ(2u, salts.size());
    std::istringstream rest(note.substr(head.size()));
    double at = 0;
    std::string unit, percent, salt;
    rest >> at >> unit >> percent >> salt;
    EXPECT_EQ("mol %", unit + " " + percent) << note;
    EXPECT_EQ(salts[0].formula, salt) << note;
    EXPECT_NEAR(salts[0].molPercent, at, within) << note;
  }
}

/// Expects the slope and constant of the estimated set of one property of
/// `uid` (to the 7 digits printed) interpolated as expectInterpolatedLine
/// says, where the set keeps range ends of its own.
inline void expectInterpolatedCoefficients(const Mixtures& run, int property, long uid, double x, long below,
                                           double xBelow, long above, double xAbove) {
  SCOPED_TRACE(testing::Message() << uid << ", property " << property);
  const BlockOfData& d = run.at(uid, property, LIQUID);
  const BlockOfData& lo = run.at(below, property, LIQUID);
  const BlockOfData& hi = run.at(above, property, LIQUID);
  const double f = (x - xBelow) / (xAbove - xBelow);
  const std::map<int, double> own = powerTerms(d.getEquation(0));
  const std::map<int, double> b = powerTerms(lo.getEquation(0)), a = powerTerms(hi.getEquation(0));
  for (int power : {0, 1})
    EXPECT_NEAR(b.at(power) + f * (a.at(power) - b.at(power)), own.at(power), 5e-7 * std::fabs(own.at(power)))
        << "power " << power;
}

/// Expects the estimated set of one property of `uid` to be the line whose
/// slope and constant (to the 7 digits printed) and range ends (rounded to
/// whole kelvin) are interpolated linearly in mol % of the first salt at
/// `x` between the measured sets of `below` at `xBelow` and `above` at
/// `xAbove` (the mol % they were measured on).
inline void expectInterpolatedLine(const Mixtures& run, int property, long uid, double x, long below, double xBelow,
                                   long above, double xAbove) {
  SCOPED_TRACE(testing::Message() << uid << ", property " << property);
  const BlockOfData& d = run.at(uid, property, LIQUID);
  const BlockOfData& lo = run.at(below, property, LIQUID);
  const BlockOfData& hi = run.at(above, property, LIQUID);
  const double f = (x - xBelow) / (xAbove - xBelow);
  EXPECT_EQ(std::round(low(lo) + f * (low(hi) - low(lo))), low(d));
  EXPECT_EQ(std::round(high(lo) + f * (high(hi) - high(lo))), high(d));
  expectInterpolatedCoefficients(run, property, uid, x, below, xBelow, above, xAbove);
}

}  // namespace SaltMix2P166Test
