// The ternary salt mixtures of zDefine3SaltMixP11 and zDefine3SaltMixP12,
// for their tests: runs of each class, the checks every ternary record of
// these classes passes (a separator, or a melt whose composition, element
// family and molecular weight agree with its name, with conductance pairs
// stored from one curve, expansion that follows its density, a specific
// heat that is its heat capacity per gram, curves that run the way a
// melt's do, in the melt but for one solid), a class's records in order,
// and the sources of its sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"
#include "data/SaltMix3TestSupport.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesMetTrans.h"
#include "notes/ReferencesSalts.h"

namespace ternary11 {

using namespace SaltMix3Test;
using namespace SaltMix2P200Test;

/// Each class loaded on its own away from index 0.
inline const Mixtures& p11Run() {
  static const Mixtures m = ternaryRun(11, 11, 31);
  return m;
}
inline const Mixtures& p12Run() {
  static const Mixtures m = ternaryRun(12, 12, 57);
  return m;
}

/// The salts of a name in mol % or, for the heat transfer salt, in wt %
/// ("7 CC(NaNO3)CC - 40 CC(NaNO2)CC - 53 CC(KNO3)CC (wt %)"): amounts and
/// formulas as written; `*inWeight` says which.
inline std::vector<Salt> saltsOfName(const std::string& name, bool* inWeight) {
  std::string asMol = name;
  const size_t wt = asMol.find(" (wt %)");
  *inWeight = wt != std::string::npos;
  if (*inWeight) asMol.replace(wt, 7, " (mol %)");
  return saltsOf(asMol);
}

/// The elements of the salts, by symbol.
inline std::set<std::string> elementsOf(const std::vector<Salt>& salts) {
  std::set<std::string> symbols;
  for (const auto& a : mixtureAtoms(salts)) symbols.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  return symbols;
}

/// The symbols of an element family after its SALTS tag.
inline std::set<std::string> familySymbols(const Material& m) {
  std::istringstream family(str(m.getElementFamily()));
  std::string tag, symbol;
  family >> tag;
  EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag);
  std::set<std::string> named;
  while (family >> symbol) named.insert(symbol);
  return named;
}

/// Records whose element family leaves out an element of their salts, as
/// the source lists them: FMgNaK (17438) names K, F and Na without its
/// magnesium, the lead chloride - sulfide melts with 2 to 10 mol % PbO
/// (16498 to 16500) Pb, Cl and S without the oxygen.
inline std::set<std::string> leftOutOfFamily(long uid) {
  if (uid == 17438) return {"Mg"};
  if (uid >= 16498 && uid <= 16500) return {"O"};
  return {};
}

/// Expects a melt's composition to be that of its name: the name's mol %
/// (or wt %) of three salts, the atom per cents of their formulas where the
/// text holds the atoms, the molecular weight the mean of the salts', no
/// error; and its element family the elements of its salts.
inline void expectTernaryIdentity(const Material& m) {
  const std::string name = str(m.getFullName()), composition = str(m.getComposition());
  SCOPED_TRACE(composition);
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
  bool inWeight = false;
  const std::vector<Salt> salts = saltsOfName(name, &inWeight);
  ASSERT_EQ(3u, salts.size()) << name;
  double total = 0;
  for (const Salt& s : salts) total += s.molPercent;
  EXPECT_NEAR(100.0, total, 1e-9) << name;
  std::set<std::string> expected = elementsOf(salts);
  for (const std::string& s : leftOutOfFamily(m.getUniqueID())) EXPECT_EQ(1u, expected.erase(s)) << s;
  EXPECT_EQ(expected, familySymbols(m)) << str(m.getElementFamily());

  const std::map<std::string, double> moles = listBefore(composition, " (mol %)");
  ASSERT_EQ(3u, moles.size());
  double mw = 0;
  if (inWeight) {
    // The weight per cents as named; the mol % and the molecular weight
    // from them.
    const std::map<std::string, double> grams = listBefore(composition, " (wt %)");
    double molesTotal = 0;
    for (const Salt& s : salts) molesTotal += s.molPercent / meanMolecularWeight({{100, s.formula}});
    for (const Salt& s : salts) {
      EXPECT_NEAR(s.molPercent, grams.at(s.formula), 1e-9) << s.formula;
      const double x = 100 * s.molPercent / meanMolecularWeight({{100, s.formula}}) / molesTotal;
      EXPECT_NEAR(x, moles.at(s.formula), 0.0051) << s.formula;
    }
    mw = 100 / molesTotal;
  } else {
    for (const Salt& s : salts) EXPECT_NEAR(s.molPercent, moles.at(s.formula), 1e-9) << s.formula;
    mw = meanMolecularWeight(salts);
  }
  EXPECT_NEAR(mw, m.getMolecularWeight(), 1e-3 * mw);
  const std::map<std::string, double> atomPercent = listBefore(composition, " (at %)");
  if (atomPercent.empty()) {
    // Built from the compounds alone (the two nitrate eutectics).
    EXPECT_EQ(std::string::npos, composition.find(" (at %)"));
    return;
  }
  const std::map<int, double> atoms = mixtureAtoms(salts);
  ASSERT_EQ(atoms.size(), atomPercent.size());
  double atomsTotal = 0;
  for (const auto& a : atoms) atomsTotal += a.second;
  for (const auto& a : atoms) {
    const std::string symbol = Elements::ELEMENT_SYMBOLS[a.first].text();
    ASSERT_EQ(1u, atomPercent.count(symbol)) << symbol;
    EXPECT_NEAR(100 * a.second / atomsTotal, atomPercent.at(symbol), 0.0051 + 1e-3 * atomPercent.at(symbol)) << symbol;
  }
}

/// The one set of these classes outside the melt: the solid heat transfer
/// salt's (17024) thermal conductivity, at phase 0 "solid".
inline bool solidSet(long uid, int p, int q) { return uid == 17024 && p == TC && q == SOLID; }

/// How far below its melting point a melt's liquid sets may start: the
/// carbonate eutectic (6488) melts at 397 C (670.15 K) while its density,
/// expansion and pair start at 670 K, as the compilations give them.
inline double belowMeltingPoint(long uid) { return uid == 6488 ? 0.15 + 1e-9 : 0.0; }

/// Expects a set measured on a neighbouring melt: its note names the melt
/// ("data for " and its name, then what the note adds), and it carries
/// that melt's composition, whose mol % are the name's, not the record's
/// own.
inline void expectOnNamedNeighbour(const Material& m, const BlockOfData& d) {
  const std::string lead = "data for ", note = str(d.getNote()), composition = str(d.getComposition());
  ASSERT_EQ(0u, note.find(lead)) << note;
  const size_t unit = note.find(" (mol %)");
  ASSERT_NE(std::string::npos, unit) << note;
  const std::vector<Salt> tested = saltsOf(note.substr(lead.size(), unit + 8 - lead.size()));
  ASSERT_EQ(3u, tested.size()) << note;
  const std::map<std::string, double> moles = listBefore(composition, " (mol %)");
  ASSERT_EQ(3u, moles.size()) << composition;
  for (const Salt& s : tested) EXPECT_NEAR(s.molPercent, moles.at(s.formula), 1e-9) << s.formula;
  EXPECT_NE(str(m.getComposition()), composition);
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
  EXPECT_NE(std::string::npos, composition.find(CompoStr::MW_LEAD_STR.text()));
}

/// All the checks of one record of these classes.
inline void expectTernaryRecord(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  if (isSeparator(m)) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    EXPECT_EQ(0u, str(m.getElementFamily()).find(CompoStr::SALTS_FAMILY.text()));
    EXPECT_GT(str(m.getElementFamily()).size(), std::string(CompoStr::SALTS_FAMILY.text()).size());
    return;
  }
  expectTernaryIdentity(m);
  expectConductancePair(m);
  expectExpansionFromDensity(m);
  expectSpecificHeatFromHeatCapacity(m);
  expectMeltTrends(m);
  const long uid = m.getUniqueID();
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << ", property " << p << ", phase " << q);
    const bool solid = solidSet(uid, p, q);
    EXPECT_EQ(solid ? SOLID : LIQUID, q);
    EXPECT_EQ(-1, r);
    EXPECT_EQ((solid ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE).text(),
              str(DataTest::phaseLabel(m, p, q)));
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_FALSE(d.isSinglePointData());
    // A reference temperature on dL/L and the mean coefficient only: their
    // lower end.
    EXPECT_EQ(p == DLL || p == MTE ? low(d) : 0.0, d.getRefTemperatureK());
    // The composition of another melt only where the notes name it.
    const bool onNeighbour = str(d.getNote()).rfind("data for ", 0) == 0;
    EXPECT_EQ(onNeighbour, !str(d.getComposition()).empty());
    if (onNeighbour) expectOnNamedNeighbour(m, d);
    if (m.getTmp() > 0 && !solid && p != HCAP && p != SPH) {
      EXPECT_LE(m.getTmp(), low(d) + belowMeltingPoint(uid));
    }
    if (solid) {
      EXPECT_LT(high(d), m.getTmp());
    }
  });
}

/// Expects a class run to hold the records listed in order (-1 a
/// separator), each with its number of data sets, and nothing after them.
inline void expectRecords(const Mixtures& run, const std::vector<long>& uids, const std::vector<int>& sets) {
  ASSERT_EQ(uids.size(), sets.size());
  ASSERT_EQ((long)uids.size(), run.count());
  for (size_t i = 0; i < uids.size(); ++i) {
    const Material& m = run.record((long)i);
    SCOPED_TRACE(testing::Message() << "record " << i + 1 << ": " << str(m.getFullName()));
    EXPECT_EQ(uids[i], m.getUniqueID());
    EXPECT_EQ(uids[i] < 0, isSeparator(m));
    EXPECT_EQ(sets[i], DataTest::countDataSets(m));
  }
  const Material& after = run.materials()[(FXint)run.end()];
  EXPECT_EQ(-1, after.getUniqueID());
  EXPECT_EQ("", str(after.getFullName()));
}

/// Expects the dL/L of each melt listed to be zero at its lower end (within
/// 1e-10) and its coefficient to be the cubic's derivative term by term.
inline void expectExpansionStartsAtZero(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, low(dll)), 1e-10);
    const std::map<int, double> l = powerTerms(dll.getEquation(0)), c = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    ASSERT_EQ(4u, l.size());
    ASSERT_EQ(3u, c.size());
    for (const auto& t : c) {
      EXPECT_NEAR((t.first + 1) * l.at(t.first + 1), t.second, 1e-7 * std::fabs(t.second)) << "power " << t.first;
    }
  }
}

/// A set's source: its reference text and the version it was last edited
/// in (the last number of its version history).
struct SetSource {
  std::string ref;
  int version;
};

/// Expects every set of the record to cite `usual` except the properties
/// listed in `other` (resistivity and conductivity alike).
inline void expectSources(const Mixtures& run, long uid, const SetSource& usual, const std::map<int, SetSource>& other = {}) {
  const Material& m = run.byId(uid);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << ", property " << p << ", phase " << q);
    auto it = other.find(p == SIGMA ? RES : p);
    const SetSource& s = it == other.end() ? usual : it->second;
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, d.getLastAddEditHistoryVersion());
    ++sets;
  });
  EXPECT_GT(sets, 0) << uid;
}

}  // namespace ternary11
