// The binary salt mixtures, zDefine2SaltMixP000 onwards, for their tests: a
// run of the classes loaded once with the element records' atomic weights,
// records by unique ID, and the checks every mixture record and its melt
// data must pass whatever the class: the composition agrees with the two
// salts of the name, the resistivity and conductivity are one stored curve,
// the expansion curves follow the density they were computed from, and
// every curve is positive and runs the way a melt's does.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RecordLookups.h"
#include "data/TiAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesSalts.h"
#include "support/DataTestSupport.h"

namespace SaltMix2Test {

using ElementTest::str;
using ElementTest::atomicWeights;

constexpr int LIQUID = 1;
constexpr int RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
constexpr int SIGMA = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int RHO = DefinePropNames::DENSITY;
constexpr int DLL = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int TC = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr int HCAP = DefinePropNames::HEAT_CAPACITY;
constexpr int SPH = DefinePropNames::SPECIFIC_HEAT;
constexpr int DIFFUSIVITY = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int SOLID = 0;

/// The conductance pairs the compilation fitted as a polynomial of T (or of
/// ln y, 3759) instead of the Arrhenius form: aluminium bromide with sodium
/// bromide, aluminium chloride with sodium chloride, calcium fluoride with
/// titanium dioxide, cadmium nitrate with potassium and with sodium
/// nitrate, caesium chloride with zinc chloride, caesium nitrite with
/// lithium nitrite, potassium chloride with zinc chloride, lead chloride
/// with zinc chloride.
inline bool conductanceFittedAsPolynomial(long uid) {
  static const std::set<long> ids = {3759, 3760, 8573, 8574, 8575, 8576, 8577, 8578,
                                     // arsenic(III) sulfide with potassium sulfide: ln y of T
                                     6849, 6850, 6851, 6852, 6853, 6854,
                                     // calcium fluoride with titanium dioxide: sextics of T
                                     4155, 4156,
                                     // cadmium nitrate with potassium and with sodium nitrate: ln y as
                                     // sextics and quintics of T
                                     6292, 4321, 4322, 6301, 7204, 6302, 7205, 7206, 7207,
                                     // caesium chloride with zinc chloride: ln y as sextics of T
                                     7354, 7355, 4408,
                                     // caesium nitrite with lithium nitrite: ln y as sextics of T
                                     7397, 7398, 7399, 7400, 7401,
                                     // copper(I) sulfide with nickel sulfide: ln y as a sextic of T
                                     7455,
                                     // gallium(I) iodide with gallium(III) iodide: a quintic and a
                                     // sextic of T, ln y as a sextic of T
                                     4520, 4521, 7518,
                                     // germanium sulfide with potassium sulfide: ln y as a sextic of
                                     // T; mercury bromide with mercury iodide: a quintic and sextics
                                     // of T
                                     7542, 7543, 7544, 7545, 7546, 4530, 7547, 7548, 7549, 7550, 7551, 7552, 7553,
                                     // mercury(II) iodide with mercury(I) iodide: ln y as sextics of T;
                                     // with antimony(III) iodide: quadratics to sextics of T;
                                     // potassium fluoroborate with potassium fluoride: ln y as a sextic of T
                                     7630, 7632, 7633, 7678, 7679, 7680, 7681, 7682, 7683, 7684, 7685, 7716,
                                     // potassium chloride with zinc chloride, from 2.48 to 52.6 mol % KCl
                                     // (20.8 mol % excepted): ln y as quartics to sextics of T
                                     4787, 6437, 4788, 7859, 4789, 7860, 4790, 6438, 4791, 6439, 4792, 7861, 4793,
                                     6440, 4794, 4795, 7862, 4796,
                                     // potassium metaphosphate with 45 and 10 mol % tungsten trioxide:
                                     // ln y as sextics of T
                                     5090, 5097,
                                     // sodium chloride with zinc chloride from 2.61 to 9.7 mol % NaCl:
                                     // ln y as a sextic, quintics and two quartics of T
                                     5585, 5586, 5587, 5588,
                                     // sodium metaphosphate with 30 and 20 mol % tungsten trioxide: ln y
                                     // as sextics of T; with 27, 23 and 18 mol %: a quintic and quartics of T
                                     8380, 8381, 5774, 5775, 5776,
                                     // sodium sulfide with lead sulfide (36.6 mol % Na2S) and with
                                     // antimony sulfide (29.6 and 44.8 mol %): sextics and a quintic of T
                                     8399, 8406, 8407,
                                     // lead chloride with zinc chloride at 3.1 and 9.6 mol % PbCl2:
                                     // ln y as sextics of T
                                     8460, 8461,
                                     // the ternary 20 KAlCl4 - 30 LiAlBr4 - 50 NaAlCl4
                                     // (zDefine3SaltMixP07): ln y as a sextic of T
                                     7712,
                                     // the ternary potassium chloride - sodium chloride -
                                     // niobium chloride melts (zDefine3SaltMixP09): ln y as two
                                     // lines of T, then lines and quadratics of T
                                     18856, 18857, 18858, 18859, 18860, 18861};
  return ids.count(uid) > 0;
}

/// The viscosities the compilation gives in two segments, their slope
/// steepening below the middle breakpoint: calcium nitrate with 26, 36 and
/// 45 mol % potassium nitrate; sodium chloride with zinc chloride at 20.7,
/// 30.4, 38.12 and 55.3 mol % NaCl; the ternary 56.3 Ba(NO2)2 - 6.2 KNO2 -
/// 37.5 NaNO2 (8599, zDefine3SaltMixP03), and the calcium nitrate melt of
/// 32 mol % Ca(NO3)2 with potassium and sodium nitrate and the cadmium
/// nitrate melts with them and with lithium nitrate (4184, 8727 to 8729,
/// zDefine3SaltMixP07).
inline bool viscosityInTwoSegments(long uid) {
  static const std::set<long> ids = {8672, 8674, 8676, 8876, 8877, 8306, 5597, 8599, 4184, 8727, 8728, 8729};
  return ids.count(uid) > 0;
}

/// The conductance pairs the compilation gives in two segments: sodium
/// chloride with zinc chloride at 9.7 mol % NaCl, two quartics of T for
/// ln y; the ternary 5 KCl - 5 NaCl - 90 NbCl5 (18856, zDefine3SaltMixP09),
/// two lines of T for ln y.
inline bool conductanceInTwoSegments(long uid) { return uid == 5588 || uid == 18856; }

/// The names that round the first salt to whole mol % while the composition
/// was built from the amounts measured: the mol % of the first salt the atom
/// amounts give (aluminium fluoride with lithium fluoride).
inline const std::map<long, double>& roundedNames() {
  static const std::map<long, double> measured = {{18305, 64.6}, {18306, 57.8}, {18307, 47.7}};
  return measured;
}

/// The eutectic melts, which carry their melting point and say so in their
/// material note (or that they lie close to the eutectic).
inline const char* eutecticNote() { return "eutectic composition"; }

/// The note of a melt whose melting point lies close to the eutectic's.
inline std::string closeToEutecticNote() { return std::string("close to the ") + eutecticNote(); }

/// Names of the family's classes first to last ("zDefine2SaltMixP000" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefine2SaltMixP", first, last, 3);
}

/// Number of the family's classes registered, counted from part 0 on.
inline int registeredParts() {
  int n = 0;
  while (DataTest::isRegistered(classNames(n, n)[0])) ++n;
  return n;
}

/// The family's registered classes in part order, whatever parts are
/// still to come between them.
inline std::vector<std::string> registeredClasses() { return DataTest::registeredOnly(classNames(0, 999)); }

/// The records a run of the family's classes may write: room for every
/// binary mixture of the load order (some 6,100 entries).
constexpr long MIXTURES_CAPACITY = 8000;

/// A run of the family's classes loaded once (on first use) at a fixed
/// index with the atomic weights.
class Mixtures : public RecordLookups<Mixtures> {
 public:
  Mixtures(int first, int last, long start = 0) : Mixtures(classNames(first, last), start) {}
  /// Exactly the classes named, in the order given.
  Mixtures(const std::vector<std::string>& classes, long start = 0) : classes_(classes), start_(start) {}

  const FXArray<Material>& materials() const {
    if (!loaded_) {
      loaded_ = std::make_shared<FXArray<Material>>();
      end_ = DataTest::load(*loaded_, classes_, start_, start_ + MIXTURES_CAPACITY, atomicWeights());
      // Only the entries up to the last record written and the one after it
      // (which shows nothing was written past them) are kept: a run of one
      // class would otherwise hold room for the whole family for as long as
      // the tests run.
      loaded_->no((FXint)end_ + 1);
    }
    return *loaded_;
  }
  long start() const { return start_; }
  /// The index after the last record the classes wrote.
  long end() const {
    materials();
    return end_;
  }
  long count() const { return end() - start_; }
  const Material& record(long i) const { return materials()[(FXint)(start_ + i)]; }

 private:
  std::vector<std::string> classes_;
  long start_;
  /// Shared by copies and freed with the last of them.
  mutable std::shared_ptr<FXArray<Material>> loaded_;
  mutable long end_ = 0;
};

inline bool isSeparator(const Material& m) { return m.getFullName() == Material::BREAK_STRING; }

// ---- The mixture of a name ----

/// One salt of a mixture name: its mol % and formula.
struct Salt {
  double molPercent;
  std::string formula;
};

/// The salts of a name "x A - y B (mol %)" (label markup CC( )CC removed);
/// empty when the name is not of that form.  With `unitOptional` the name
/// may end without " (mol %)", as the few whose composition holds the
/// atoms alone do.
inline std::vector<Salt> saltsOf(std::string name, bool unitOptional = false) {
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  const size_t unit = name.find(" (mol %)");
  if (unit == std::string::npos && !unitOptional) return {};
  name = name.substr(0, unit);
  std::vector<Salt> salts;
  size_t from = 0;
  while (true) {
    const size_t dash = name.find(" - ", from);
    std::istringstream part(name.substr(from, dash == std::string::npos ? std::string::npos : dash - from));
    Salt s{0, ""};
    if (!(part >> s.molPercent >> s.formula)) return {};
    salts.push_back(s);
    if (dash == std::string::npos) break;
    from = dash + 3;
  }
  return salts;
}

/// Element index (atomic number - 1) of a symbol; -1 when unknown.
inline int elementIndex(const std::string& symbol) {
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i)
    if (symbol == Elements::ELEMENT_SYMBOLS[i].text()) return i;
  return -1;
}

/// Atoms per formula unit by element index ("AgNO3": Ag 1, N 1, O 3; one
/// level of brackets, "Ca(NO2)2") as the formula is written; a failure for
/// an unknown symbol.
inline std::map<int, double> atomsAsWritten(const std::string& formula) {
  std::map<int, double> atoms, group;
  bool inGroup = false;
  for (size_t i = 0; i < formula.size();) {
    const char c = formula[i];
    if (c == '(' || c == ')') {
      ++i;
      if (c == '(') {
        inGroup = true;
        group.clear();
        continue;
      }
      inGroup = false;
      double times = 0;
      while (i < formula.size() && std::isdigit((unsigned char)formula[i])) times = times * 10 + (formula[i++] - '0');
      for (const auto& g : group) atoms[g.first] += g.second * (times > 0 ? times : 1);
      continue;
    }
    std::string symbol(1, c);
    ++i;
    while (i < formula.size() && std::islower((unsigned char)formula[i])) symbol += formula[i++];
    double n = 0;
    while (i < formula.size() && std::isdigit((unsigned char)formula[i])) n = n * 10 + (formula[i++] - '0');
    const int e = elementIndex(symbol);
    EXPECT_GE(e, 0) << formula << ": no element " << symbol;
    if (e >= 0) (inGroup ? group : atoms)[e] += n > 0 ? n : 1;
  }
  return atoms;
}

/// Atoms per formula unit of a salt: as written, but the barium sulfate
/// that the names write "Ba2SO4", as the salt list of the composition
/// search does, counts as the BaSO4 it is.
inline std::map<int, double> atomsOf(const std::string& formula) {
  return atomsAsWritten(formula == "Ba2SO4" ? "BaSO4" : formula);
}

/// The atoms in 100 formula units of the mixture the name gives.
inline std::map<int, double> mixtureAtoms(const std::vector<Salt>& salts) {
  std::map<int, double> atoms;
  for (const Salt& s : salts)
    for (const auto& a : atomsOf(s.formula)) atoms[a.first] += s.molPercent * a.second;
  return atoms;
}

/// Mean molecular weight of the mixture, with the element records' weights,
/// from the formulas as the name writes them (as the composition builder
/// takes them: "Ba2SO4" with two barium).
inline double meanMolecularWeight(const std::vector<Salt>& salts) {
  double mw = 0;
  for (const Salt& s : salts)
    for (const auto& a : atomsAsWritten(s.formula)) mw += s.molPercent / 100 * a.second * atomicWeights()[a.first];
  return mw;
}

/// The density of a melt of `salts` with the molar volumes of its molten
/// salts added, `densityOf(formula, T)` giving each molten salt's density.
template <class DensityOf>
inline double molarVolumesAddedDensity(const std::vector<Salt>& salts, double T, DensityOf densityOf) {
  double grams = 0, cm3 = 0;
  for (const Salt& s : salts) {
    const double g = s.molPercent / 100 * meanMolecularWeight({{100, s.formula}});
    grams += g;
    cm3 += g / densityOf(s.formula, T);
  }
  return grams / cm3;
}

/// The "amount symbol" items of the list that ends in `unit` in a
/// composition text ("... or 50 Ag, 45 Br, 5 Cl (at %), MW = ..."), a
/// formula without its label markup ("CC(Ag2Te)CC" is Ag2Te).
inline std::map<std::string, double> listBefore(const std::string& composition, const std::string& unit) {
  std::map<std::string, double> items;
  const size_t end = composition.find(unit);
  if (end == std::string::npos) return items;
  const size_t or_ = composition.rfind(" or ", end);
  const size_t begin = or_ == std::string::npos ? 0 : or_ + 4;
  std::string list = composition.substr(begin, end - begin);
  std::istringstream in(list);
  std::string amount, what;
  while (in >> amount >> what) {
    if (!what.empty() && what.back() == ',') what.pop_back();
    if (what.size() > 6 && what.compare(0, 3, "CC(") == 0 && what.compare(what.size() - 3, 3, ")CC") == 0)
      what = what.substr(3, what.size() - 6);
    items[what] = std::atof(amount.c_str());
  }
  return items;
}

/// The mol % of a name's salts as the composition gives them: as printed,
/// or in proportion where the printed ones do not make up 100 (the
/// composition rounds them to two decimals); the tolerance in `tolerance`.
inline double molPercentAsComposed(const std::vector<Salt>& salts, size_t i, double* tolerance) {
  double total = 0;
  for (const Salt& s : salts) total += s.molPercent;
  const bool whole = std::fabs(total - 100) < 1e-9;
  *tolerance = whole ? 1e-9 : 0.0051;
  return whole ? salts[i].molPercent : salts[i].molPercent * 100 / total;
}

/// The salts of a name but those it names at 0 mol %, which take no part in
/// the composition or the element family (25 CaCl2 - 0 LaCl3 - 75 NaCl,
/// 4072, zDefine3SaltMixP04).
inline std::vector<Salt> presentSalts(const std::vector<Salt>& salts) {
  std::vector<Salt> present;
  for (const Salt& s : salts)
    if (s.molPercent > 1e-5) present.push_back(s);
  return present;
}

/// Expects a composition text to be that of the mixture name: the name's
/// salts and mol % (molPercentAsComposed), the atom per cents of its
/// formulas, a molecular weight and no error.
inline void expectCompositionOf(const std::string& composition, const std::string& name,
                                const std::vector<Salt>* atomsCountedFrom = nullptr) {
  SCOPED_TRACE(composition);
  const std::vector<Salt> salts = presentSalts(saltsOf(name));
  ASSERT_FALSE(salts.empty()) << name;
  const std::map<int, double> atoms = mixtureAtoms(atomsCountedFrom ? *atomsCountedFrom : salts);
  const std::map<std::string, double> moles = listBefore(composition, " (mol %)");
  ASSERT_EQ(salts.size(), moles.size());
  for (size_t i = 0; i < salts.size(); ++i) {
    auto it = moles.find(salts[i].formula);
    ASSERT_NE(moles.end(), it) << salts[i].formula;
    double tolerance = 0;
    const double expected = molPercentAsComposed(salts, i, &tolerance);
    EXPECT_NEAR(expected, it->second, tolerance);
  }
  const std::map<std::string, double> atomPercent = listBefore(composition, " (at %)");
  ASSERT_EQ(atoms.size(), atomPercent.size());
  double total = 0;
  for (const auto& a : atoms) total += a.second;
  for (const auto& a : atoms) {
    auto it = atomPercent.find(Elements::ELEMENT_SYMBOLS[a.first].text());
    ASSERT_NE(atomPercent.end(), it);
    EXPECT_NEAR(100 * a.second / total, it->second, 0.0051 + 1e-3 * it->second);
  }
  EXPECT_NE(std::string::npos, composition.find(CompoStr::MW_LEAD_STR.text()));
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
}

/// Expects a mixture record to be what its name says: the element family
/// "SALTS" and the elements of its salts, the mole and atom per cents of the
/// composition those of the name and its formulas, and the molecular weight
/// the mean of the salts'.
inline void expectMixtureIdentity(const Material& m) {
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  EXPECT_GE(m.getUniqueID(), 0);
  const bool inMolPercent = !saltsOf(name).empty();
  const std::vector<Salt> salts = presentSalts(saltsOf(name, true));
  // Two salts, or three for the ternary melts (zDefine3SaltMixP00 on).
  ASSERT_GE(salts.size(), 2u) << "not a mixture name";
  double molPercentTotal = 0;
  for (const Salt& s : salts) molPercentTotal += s.molPercent;
  EXPECT_NEAR(100.0, molPercentTotal, 1e-9);
  std::istringstream family(str(m.getElementFamily()));
  std::string tag, symbol;
  family >> tag;
  EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag);
  std::set<std::string> named, expected;
  while (family >> symbol) named.insert(symbol);
  for (const auto& a : mixtureAtoms(salts)) expected.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  EXPECT_EQ(expected, named) << "element family " << str(m.getElementFamily());

  if (!inMolPercent) {
    // A name without its unit: the composition holds the atom list alone,
    // in weight and atom per cent, no compounds and no molecular weight.
    const std::string composition = str(m.getComposition());
    SCOPED_TRACE(composition);
    EXPECT_EQ(std::string::npos, composition.find("(mol %)"));
    EXPECT_EQ(std::string::npos, composition.find(CompoStr::MW_LEAD_STR.text()));
    EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
    const std::map<int, double> atoms = mixtureAtoms(salts);
    const std::map<std::string, double> atomPercent = listBefore(composition, " (at %)");
    ASSERT_EQ(atoms.size(), atomPercent.size());
    double total = 0;
    for (const auto& a : atoms) total += a.second;
    for (const auto& a : atoms) {
      auto it = atomPercent.find(Elements::ELEMENT_SYMBOLS[a.first].text());
      ASSERT_NE(atomPercent.end(), it);
      EXPECT_NEAR(100 * a.second / total, it->second, 0.0051 + 1e-3 * it->second);
    }
    EXPECT_EQ(0.0, m.getMolecularWeight());
    return;
  }
  std::vector<Salt> measured = salts;
  const auto rounded = roundedNames().find(m.getUniqueID());
  if (rounded != roundedNames().end()) measured = {{rounded->second, salts[0].formula}, {100 - rounded->second, salts[1].formula}};
  expectCompositionOf(str(m.getComposition()), name, &measured);
  EXPECT_NEAR(meanMolecularWeight(salts), m.getMolecularWeight(), 1e-3 * m.getMolecularWeight());
}

// ---- The melt data ----

inline double valueAt(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
inline double low(const BlockOfData& d) { return d.getTemperature(0); }
inline double high(const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); }

/// Whether a neighbour's name gives the record's own mol % (the source
/// names the record's own composition so where it measured on that).
inline bool namesOwnComposition(const Material& m, const std::string& tested) {
  const std::vector<Salt> own = saltsOf(str(m.getFullName()), true), other = saltsOf(tested);
  if (own.size() < 2 || own.size() != other.size()) return false;
  for (size_t i = 0; i < own.size(); ++i)
    if (own[i].molPercent != other[i].molPercent || own[i].formula != other[i].formula) return false;
  return true;
}

/// Expects a set measured on a neighbouring composition: its note starts
/// "data for " and names that melt, and it carries that melt's composition,
/// not the record's own (the same text where the note names the record's
/// own mol %).  The pair of 20 CaCl2 - 80 MgCl2 (4092) names the record's
/// own melt and carries no composition.
inline void expectMeasuredOnNeighbour(const Material& m, const BlockOfData& d) {
  const std::string lead = "data for ";
  const std::string note = str(d.getNote());
  ASSERT_EQ(0u, note.find(lead)) << note;
  const size_t unit = note.find(" (mol %)");
  ASSERT_NE(std::string::npos, unit) << note;
  const std::string tested = note.substr(lead.size(), unit + 8 - lead.size());
  // The surface tensions of 55.02 and 70.22 LaCl3 - NaCl (5194, 5195)
  // name the 55 and 70 mol % melts they were measured on and carry no
  // composition.
  if (str(d.getComposition()).empty() && (m.getUniqueID() == 5194 || m.getUniqueID() == 5195)) {
    EXPECT_FALSE(namesOwnComposition(m, tested)) << note;
    return;
  }
  if (str(d.getComposition()).empty()) {
    EXPECT_EQ(4092, m.getUniqueID()) << note;
    EXPECT_TRUE(namesOwnComposition(m, tested)) << note;
    return;
  }
  expectCompositionOf(str(d.getComposition()), tested);
  if (namesOwnComposition(m, tested)) {
    EXPECT_EQ(str(m.getComposition()), str(d.getComposition()));
  } else {
    EXPECT_NE(str(m.getComposition()), str(d.getComposition()));
  }
}

/// Expects a set whose note names only the method of measurement to carry
/// the composition of a neighbouring melt of the record's own two salts.
inline void expectOnUnnamedNeighbour(const Material& m, const BlockOfData& d) {
  const std::string composition = str(d.getComposition());
  SCOPED_TRACE(composition);
  const std::map<std::string, double> moles = listBefore(composition, " (mol %)");
  ASSERT_EQ(saltsOf(str(m.getFullName())).size(), moles.size());
  for (const Salt& s : saltsOf(str(m.getFullName()))) EXPECT_EQ(1u, moles.count(s.formula)) << s.formula;
  EXPECT_NE(str(m.getComposition()), composition);
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
}

/// Expects a set's reference and version to be those one of the family's
/// sources gives that property: the 1988 correlations (878; 990 where their
/// later revision estimated the set from the neighbouring melts, for two
/// conductances of that revision and for two calcium chloride - sodium
/// chloride melts of it; "878 952" for two viscosities edited
/// since; "878 990" for the densities and expansion of melts whose
/// compositions the correlations give reversed), the 1979 survey's vapour
/// pressures over the chloroaluminates and, cited with its authors, over
/// the calcium chloride - sodium chloride melts (990), the 1981
/// compilation's conductance polynomials, thermal conductivities and
/// vapour pressures of the fluoride melts (990, "878 990" where its pair
/// replaced an estimate; one thermal conductivity joins the
/// 2014 review's uncertainty to the reference; cited with its authors for
/// the calcium chloride - potassium chloride melts, and for the viscosity
/// polynomials of the calcium chloride - magnesium chloride melts, one of
/// them joined to the correlations), and the surface tensions
/// of the 1949 zinc borate study (992), the 1983 volume of the molten-salt
/// data series and the correlations cited twice for three calcium fluoride
/// - calcium oxide pairs (878), and FLiBe's (3997) thermal
/// conductivity and viscosity of the 2013 national-laboratory report (952).
inline bool fromReport2013(const std::string& ref) {
  return ref.find("national laboratory report") != std::string::npos && ref.find("(2013)") != std::string::npos;
}

inline void expectSourceAndVersion(const Material& m, int p, const BlockOfData& d) {
  const std::string ref = str(d.getReference()), version = str(d.getAddEditHistoryVersionStr());
  // The potassium fluoride melts from zDefine2SaltMixP204 on: thermal
  // conductivities of the 2014 molten-salt thermal conductivity model
  // (982), one of them joined to the 2024 NaF-KF melt study; that study's
  // specific heat (992), and the thermal diffusivity worked from the
  // conductivity, specific heat and density, citing their references (992).
  const std::string tcModel2014 = ReferencesInternationalJournalOfThermophysics::IJTP_2014_MOLTEN_SALT_TC_MODEL.text();
  const std::string nafKf2024 = ReferencesInternationalJournalOfThermophysics::IJTP_2024_NAF_KF_MELTS.text();
  if (ref == tcModel2014 || ref == tcModel2014 + NoteAndReference::getReferenceSeparator().text() + nafKf2024) {
    EXPECT_EQ(TC, p);
    EXPECT_EQ("982", version);
    return;
  }
  if (ref == nafKf2024) {
    EXPECT_EQ(SPH, p);
    EXPECT_EQ("992", version);
    return;
  }
  if (ref == ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY.text()) {
    EXPECT_EQ(DIFFUSIVITY, p);
    EXPECT_EQ("992", version);
    return;
  }
  if (fromReport2013(ref)) {
    EXPECT_EQ(3997, m.getUniqueID());
    EXPECT_TRUE(p == TC || p == VIS) << p;
    EXPECT_EQ("952", version);
    EXPECT_EQ(std::string::npos, ref.find("|||"));
    return;
  }
  const std::string compilation1981 = ReferencesSalts::NSRDS_61_PT_4_1981.text();
  const bool conductance = p == RES || p == SIGMA;
  if (ref.rfind(compilation1981, 0) == 0) {
    // The potassium nitrite - sodium nitrate melts of that revision (18381
    // to 18388) and the potassium nitrate - sodium nitrite melts (18389 to
    // 18394) take their densities, with the expansion worked from them,
    // from it too.
    // So do the potassium carbonate - lithium sulfate and - sodium chloride
    // melts and the potassium sulfate - lithium carbonate melts (18345 to
    // 18370, zDefine2SaltMixP235 on), by the Archimedean technique.
    // So does the 85 mol % KNO3 - NaNO2 melt (18395) of zDefine2SaltMixP221.
    // So does the lithium sulfide - sulfur melt Li2S3.9 (18397) of
    // zDefine2SaltMixP276, by the dilatometric technique.
    const long uid = m.getUniqueID();
    const bool revisedDensity = ((uid >= 18381 && uid <= 18395) || (uid >= 18345 && uid <= 18370)) &&
                                (p == RHO || p == DLL || p == MTE || p == CTE);
    const bool sulfideDensity = uid == 18397 && (p == RHO || p == DLL || p == MTE || p == CTE);
    // So do the ternary alumina - aluminium fluoride - cryolite melts (18402
    // to 18406, zDefine3SaltMixP02) for their viscosities.
    const bool cryoliteViscosity = uid >= 18402 && uid <= 18406 && p == VIS;
    EXPECT_TRUE(conductance || p == TC || p == VP || p == HCAP || p == SPH || revisedDensity || sulfideDensity ||
                cryoliteViscosity)
        << p;
    EXPECT_TRUE(version == "990" || (conductance && version == "878 990")) << version;
    if (ref != compilation1981) {
      EXPECT_EQ(TC, p);
      EXPECT_EQ(compilation1981 + NoteAndReference::getReferenceSeparator().text() +
                    ReferencesSalts::SEMSC_2014_TC_ERROR.text(),
                ref);
    }
    return;
  }
  // The calcium chloride - potassium chloride melts cite the same 1981
  // compilation with its authors, for their thermal conductivities and
  // vapour pressures, the calcium chloride - magnesium chloride melts for
  // their viscosities; from 80 mol % CaCl2 on (7062, 6213, 4096) the
  // viscosity joins the correlations to it.
  const std::string withAuthors = ReferencesSalts::ET_AL_NSRDS_61_PT_4_1981.text();
  if (ref == withAuthors) {
    EXPECT_TRUE(p == TC || p == VP || p == VIS) << p;
    EXPECT_EQ("990", version);
    return;
  }
  if (ref.rfind(withAuthors, 0) == 0) {
    EXPECT_TRUE(m.getUniqueID() == 7062 || m.getUniqueID() == 6213 || m.getUniqueID() == 4096) << m.getUniqueID();
    EXPECT_EQ(VIS, p);
    EXPECT_EQ(withAuthors + NoteAndReference::getReferenceSeparator().text() +
                  ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(),
              ref);
    EXPECT_EQ("990", version);
    return;
  }
  if (ref == ReferencesSalts::ZINC_BORATES_SURFACE_TENSION_1949.text()) {
    EXPECT_EQ(ST, p);
    EXPECT_EQ("992", version);
    return;
  }
  // The ternary potassium fluoride - aluminium fluoride electrolytes
  // (zDefine3SaltMixP10): densities of a 2015 metallurgical-transactions
  // article, with the expansion worked from them (978).
  if (ref == ReferencesSalts::MMT_2015.text()) {
    EXPECT_TRUE(p == RHO || p == DLL || p == MTE || p == CTE) << p;
    EXPECT_EQ("978", version);
    return;
  }
  // The ternary potassium chloride - sodium chloride - niobium chloride
  // melts (zDefine3SaltMixP09): conductance pairs of a 1988 book chapter on
  // molten salts (994).
  if (ref == ReferencesSalts::MOLTEN_SALTS_BOOK_CHAPTER_1988.text()) {
    EXPECT_TRUE(conductance) << p;
    EXPECT_EQ("994", version);
    return;
  }
  // The calcium fluoride - calcium oxide melts: one pair from the 1983
  // volume of the molten-salt data series, two estimated ones citing the
  // correlations twice.
  const std::string correlations = ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text();
  if (ref == ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_2_1983.text() ||
      ref == correlations + NoteAndReference::getReferenceSeparator().text() + correlations) {
    EXPECT_TRUE(conductance) << p;
    EXPECT_EQ("878", version);
    return;
  }
  // The 41.2 mol % KCl - LiCl melt (4667): a thermal conductivity measured
  // with a modified transient hot-wire probe, on 41.8 mol % KCl (2022, 980).
  if (ref == ReferencesInternationalJournalOfThermophysics::MOLTEN_SALTS_HOT_WIRE_IJTP_2022.text()) {
    EXPECT_EQ(TC, p);
    EXPECT_EQ("980", version);
    return;
  }
  // The potassium carbonate - lithium carbonate melts of
  // zDefine2SaltMixP234: densities of the 1980 article on additional
  // molten-salt systems with the expansion worked from them (980), and
  // those of the 1988 study of the molten alkali carbonates (980) with
  // that study's specific heats, thermal conductivities and thermal
  // diffusivities (878).
  const std::string carbonates1988 =
      ReferencesInternationalJournalOfThermophysics::IJTP_1988_ALKALINE_CARBONATES.text();
  if (ref == ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_1_1980.text() || ref == carbonates1988) {
    const bool densityOrExpansion = p == RHO || p == DLL || p == MTE || p == CTE;
    EXPECT_TRUE(densityOrExpansion || (ref == carbonates1988 && (p == SPH || p == TC || p == DIFFUSIVITY))) << p;
    EXPECT_EQ(densityOrExpansion ? "980" : "878", version);
    return;
  }
  // The potassium nitrate - sodium nitrate melts of zDefine2SaltMixP221:
  // the thermal conductivities of the 1982 hot-wire study (980); solar
  // salt's (3533) density with its expansion, thermal conductivity,
  // specific heat and thermal diffusivity from the 2012 overview of
  // molten-salt storage for solar thermal power plants, and its surface
  // tension by plate detachment from the 1979 survey (878).
  if (ref == ReferencesInternationalJournalOfThermophysics::NITRATE_MIXTURES_HOT_WIRE_IJTP_1982.text()) {
    EXPECT_EQ(TC, p);
    EXPECT_EQ("980", version);
    return;
  }
  if (m.getUniqueID() == 3533 && ref.find("solar thermal power plants)TT") != std::string::npos) {
    EXPECT_TRUE(p == RHO || p == DLL || p == MTE || p == CTE || p == TC || p == SPH || p == DIFFUSIVITY) << p;
    EXPECT_EQ("878", version);
    return;
  }
  // The potassium nitrate - sodium nitrate melt of zDefine2SaltMixP222 with
  // 56 mol % KNO3 (18862): every set from the review of the molten alkali
  // nitrates for solar central receivers, a chapter of the 1988 symposium
  // proceedings on molten salts, its citation followed by theirs (944).
  if (m.getUniqueID() == 18862) {
    const std::string proceedings = ReferencesSalts::MOLTEN_SALTS_SYMPOSIUM_1988.text();
    EXPECT_TRUE(ref.size() > proceedings.size() && ref.substr(ref.size() - proceedings.size()) == proceedings)
        << ref;
    EXPECT_EQ("944", version);
    return;
  }
  if (m.getUniqueID() == 3533 && p == ST) {
    EXPECT_EQ(ReferencesSalts::NSRDS_NBS_61_PT_2_1979.text(), ref);
    EXPECT_EQ("878", version);
    return;
  }
  // The potassium carbonate - sodium carbonate melts of
  // zDefine2SaltMixP235 on: densities of the 1979 energy-storage survey by
  // the Archimedean technique with the expansion worked from them, and
  // viscosities of that survey, one of them estimated and joined to the
  // correlations (990).
  const std::string survey1979 = ReferencesSalts::NSRDS_61_PT_2_1979.text();
  const std::string survey1979And1988 =
      survey1979 + NoteAndReference::getReferenceSeparator().text() + ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text();
  // The lithium carbonate - potassium carbonate melts from 40 mol % Li2CO3
  // (18286 to 18296, zDefine2SaltMixP274) take that survey's surface
  // tensions too.
  // So do those from 10 to 30 mol % Li2CO3 (18283 to 18285,
  // zDefine2SaltMixP273).
  const bool surveySurfaceTension =
      ref == survey1979 && p == ST && m.getUniqueID() >= 18283 && m.getUniqueID() <= 18296;
  if ((ref == survey1979 && p != VP) || ref == survey1979And1988) {
    EXPECT_TRUE(p == VIS || surveySurfaceTension ||
                (ref == survey1979 && (p == RHO || p == DLL || p == MTE || p == CTE)))
        << p;
    EXPECT_EQ("990", version);
    return;
  }
  if (p == VP) {
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_2_1979.text(), ref);
    EXPECT_EQ("990", version);
    return;
  }
  // The equimolar lithium carbonate - sodium carbonate melt (5383) of
  // zDefine2SaltMixP274: the thermal conductivity of the melt the 1970
  // article on the carbonates in their mixtures with magnesium oxide gives
  // (990).
  if (ref.find("carbonate - magnesium oxide mixtures)TT") != std::string::npos) {
    EXPECT_EQ(5383, m.getUniqueID());
    EXPECT_EQ(TC, p);
    EXPECT_EQ("990", version);
    return;
  }
  // The lithium fluoride - lithium sulfide eutectic (16497) of
  // zDefine2SaltMixP263: its density, with the expansion worked from it,
  // from the 1994 study of that eutectic's density at high temperature
  // (978).
  if (m.getUniqueID() == 16497) {
    EXPECT_TRUE(p == RHO || p == DLL || p == MTE || p == CTE) << p;
    EXPECT_NE(std::string::npos, ref.find("Lithium Fluoride/Lithium Sulfide Eutectic")) << ref;
    EXPECT_EQ("978", version);
    return;
  }
  EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(), ref);
  const long uid = m.getUniqueID();
  // Two calcium chloride - sodium chloride melts (22 and 47 mol %) of that
  // revision carry no note on their pair and viscosity.
  // The 89 mol % KNO3 - Mg(NO3)2 melt (18339) takes its density, with the
  // expansion worked from it, from that revision too.
  const bool revised = ((uid == 18371 || uid == 18372) && conductance) || uid == 18240 || uid == 18238 ||
                       (uid == 18339 && (p == RHO || p == DLL || p == MTE || p == CTE));
  const bool revisedEstimate =
      version == "990" && str(d.getNote()).find(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text()) !=
                              std::string::npos;
  // The viscosities of 6.98, 8 and 9.2 mol % NaCl - NaNO3 (5502, 5503,
  // 8245) were edited since as well, and that of the ternary 56.3
  // Ba(NO2)2 - 6.2 KNO2 - 37.5 NaNO2 (8599).
  const bool editedSince =
      (uid == 7045 || uid == 6877 || uid == 5502 || uid == 5503 || uid == 8245 || uid == 8599) && p == VIS;
  // A density whose compositions the correlations give reversed, with its
  // expansion, was taken up again in the later revision.
  const bool reversed =
      str(d.getNote()).find(ReferencesSalts::PHYS_CHEM_REF_DATA_1988_COMPOSITIONS_REVERSED.text()) != std::string::npos;
  EXPECT_EQ(revised || revisedEstimate ? "990" : editedSince ? "878 952" : reversed ? "878 990" : "878", version);
  if (reversed) {
    EXPECT_TRUE(p == RHO || p == DLL || p == MTE || p == CTE) << p;
  }
}

/// Expects a room-temperature density of the solid as the zinc borate study
/// states it: phase 0 "solid", the single value, its note and source.  The
/// potassium chloride - rubidium chloride melts carry instead the elastic
/// constants of their solid solutions as the 1970 study of those gives
/// them (elastic, shear and bulk modulus and Poisson's ratio, version 994):
/// one polynomial of T on 293-500 K each, the Voigt and Reuss bounds
/// averaged.
inline void expectSolidDensity(int p, int q, int r, const BlockOfData& d) {
  EXPECT_EQ(SOLID, q);
  EXPECT_EQ(-1, r);
  // The specific heat of the solid below the melting point the 1988 study
  // of the molten alkali carbonates gives the potassium carbonate -
  // lithium carbonate melts of zDefine2SaltMixP234 with: one polynomial of
  // T (878).
  if (p == SPH) {
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(ReferencesInternationalJournalOfThermophysics::IJTP_1988_ALKALINE_CARBONATES.text(),
              str(d.getReference()));
    EXPECT_EQ("878", str(d.getAddEditHistoryVersionStr()));
    return;
  }
  // The equimolar lithium carbonate - sodium carbonate melt (5383,
  // zDefine2SaltMixP274) carries the thermal conductivity of its solid the
  // 1970 article on the carbonates in their mixtures with magnesium oxide
  // gives: three segments over 400 to 750 K (990).
  if (p == TC && str(d.getReference()).find("carbonate - magnesium oxide mixtures)TT") != std::string::npos) {
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    return;
  }
  // The thermal conductivity of the solid below the melting point the 1981
  // compilation gives 37 LiCl - 63 LiOH (18344, zDefine2SaltMixP252) with
  // beside the melt's: one polynomial of T, +/- 15 % (990).
  if (p == TC) {
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    return;
  }
  if (p != RHO) {
    const std::set<int> elastic = {DefinePropNames::ELASTIC_MODULUS, DefinePropNames::SHEAR_MODULUS,
                                   DefinePropNames::POISSONS_RATIO, DefinePropNames::BULK_MODULUS};
    EXPECT_EQ(1u, elastic.count(p)) << p;
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(500.0, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(ReferencesSalts::SPJ_1970.text(), str(d.getReference()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_VOIGT_REUSS_BOUNDS.text(), str(d.getNote()));
    return;
  }
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(ReferencesSalts::ZINC_BORATES_SURFACE_TENSION_1949.text(), str(d.getReference()));
  EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u, str(d.getNote()).find("approximate value"));
}

/// Expects every set of a mixture record to be a liquid curve of the melt
/// correlations or of the compilations beside them: phase 1 "liquid", one
/// segment (two for the sets viscosityInTwoSegments and
/// conductanceInTwoSegments list), a source
/// and version as expectSourceAndVersion says, its own identifier, an
/// Arrhenius text for the conductance, viscosity and vapour pressure (the
/// conductance polynomials of the 1981 compilation and the pairs listed
/// excepted) and a polynomial otherwise, a reference
/// temperature only on dL/L and the mean coefficient; a composition only on
/// a set measured on a neighbouring melt.  A solid's density is the single
/// value of expectSolidDensity, or one of the elastic constants it admits.
inline void expectMeltSets(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const std::set<int> properties = {RES, SIGMA, RHO, DLL, MTE, CTE, VIS, ST, VP, TC, HCAP, SPH, DIFFUSIVITY};
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    char id[64];
    std::snprintf(id, sizeof id, "%ld|%d|%d|%d", m.getUniqueID(), p, q, r);
    EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr()));
    // The thallium halide crystals KRS-6 and KRS-5 (5972, 16268,
    // zDefine2SaltMixP349 and P350) carry the solid of the 1959 report on
    // optical materials for infrared instruments, with its refractive
    // index and transmission: their line's own test holds it
    // (SaltMix2P344_Support.h).
    if (q == SOLID && (m.getUniqueID() == 5972 || m.getUniqueID() == 16268)) return;
    if (q == SOLID) {
      // The zinc borates' density or the potassium chloride - rubidium
      // chloride solid solutions' elastic constants, labelled "solid".
      EXPECT_EQ(PhaseOrientationNames::SOLID_PHASE.text(), str(DataTest::phaseLabel(m, p, q)));
      // The ternary KCl - MgCl2 - NaCl eutectic (18332, zDefine3SaltMixP09):
      // the 1981 compilation's heat capacity and specific heat of the solid.
      if (m.getUniqueID() == 18332 && (p == HCAP || p == SPH)) {
        EXPECT_EQ(-1, r);
        expectSourceAndVersion(m, p, d);
        return;
      }
      expectSolidDensity(p, q, r, d);
      return;
    }
    EXPECT_EQ(1u, properties.count(p));
    EXPECT_EQ(LIQUID, q);
    EXPECT_EQ(-1, r);
    EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), str(DataTest::phaseLabel(m, p, q)));
    EXPECT_FALSE(d.isSinglePointData());
    const bool twoSegments = (p == VIS && viscosityInTwoSegments(m.getUniqueID())) ||
                             ((p == RES || p == SIGMA) && conductanceInTwoSegments(m.getUniqueID()));
    EXPECT_EQ(twoSegments ? 2 : 1, d.getNumOfEqu());
    expectSourceAndVersion(m, p, d);
    const bool conductance = p == RES || p == SIGMA;
    const bool arrhenius = conductance || p == VIS || p == VP;
    const bool compilation1981 = str(d.getReference()).rfind(ReferencesSalts::NSRDS_61_PT_4_1981.text(), 0) == 0;
    // The 1981 compilation cited with its authors gives viscosities as
    // polynomials of T.
    const bool viscosity1981 =
        p == VIS && str(d.getReference()).rfind(ReferencesSalts::ET_AL_NSRDS_61_PT_4_1981.text(), 0) == 0;
    // So does it, cited alone, for the alumina - aluminium fluoride -
    // cryolite melts (18402 to 18406, zDefine3SaltMixP02).
    const bool cryoliteViscosity1981 =
        p == VIS && compilation1981 && m.getUniqueID() >= 18402 && m.getUniqueID() <= 18406;
    // The 1979 survey gives the oscillating-sphere viscosities of the
    // lithium carbonate - potassium carbonate melts from 40 mol % Li2CO3
    // (18286 to 18296) as quadratics of T.
    // So does it for those from 10 to 30 mol % (18283 to 18285), the first
    // of them a line of T.
    const bool viscosity1979 = p == VIS && m.getUniqueID() >= 18283 && m.getUniqueID() <= 18296 &&
                               str(d.getReference()) == ReferencesSalts::NSRDS_61_PT_2_1979.text();
    // The viscosity of 56 KNO3 - 44 NaNO3 (18862), a quadratic of ln y in
    // T as the review of the molten alkali nitrates fits it.
    const bool lnViscosity = p == VIS && m.getUniqueID() == 18862;
    // The correlations fit the viscosities of 75 and 76.1 mol % NaPO3 -
    // Na4P2O7 (5761, 8902) as cubics of T.
    const bool viscosityCubic = p == VIS && (m.getUniqueID() == 5761 || m.getUniqueID() == 8902);
    if (lnViscosity) {
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    } else if (conductance && conductanceFittedAsPolynomial(m.getUniqueID())) {
      EXPECT_TRUE(d.getEquationType() == EquationTypeEnums::POLYNOMINAL ||
                  d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y);
    } else {
      const bool polynomial =
          !arrhenius || (conductance && compilation1981) || viscosity1981 || cryoliteViscosity1981 || viscosity1979 ||
          viscosityCubic;
      EXPECT_EQ(polynomial ? EquationTypeEnums::POLYNOMINAL : EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                d.getEquationType());
    }
    EXPECT_EQ(p == DLL || p == MTE ? low(d) : 0.0, d.getRefTemperatureK());
    const bool onNeighbour = str(d.getNote()).rfind("data for ", 0) == 0;
    if (onNeighbour) {
      expectMeasuredOnNeighbour(m, d);
    } else if (!str(d.getComposition()).empty()) {
      expectOnUnnamedNeighbour(m, d);
    }
  });
}

/// Expects the resistivity and conductivity to come in pairs stored from one
/// curve: same breakpoints, text, composition; the resistivity's note the
/// conductivity's with the reciprocal remark.
inline void expectConductancePair(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* rho = DataTest::dataSet(m, RES, LIQUID);
  const BlockOfData* sigma = DataTest::dataSet(m, SIGMA, LIQUID);
  ASSERT_EQ(rho == nullptr, sigma == nullptr);
  if (!rho) return;
  ElementTest::expectSameSegments(*rho, *sigma);
  EXPECT_EQ(str(rho->getComposition()), str(sigma->getComposition()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES, sigma->getNote())),
            str(rho->getNote()));
}

/// The report the notes of the melts carry whose density the correlations
/// give rising with temperature (the sodium metaborate - sodium
/// metaphosphate melts).
inline const std::string& risingDensityReport() {
  static const std::string report = "an increase in the density with temperature was reported";
  return report;
}

/// Expects the density and its three expansion curves to come together on
/// one range, the expansion noted as calculated from the density, and to
/// hold: dL/L = (rho(x0) / rho)^(1/3) - 1, mean coefficient = dL/L / (T - x0),
/// coefficient = d(dL/L)/dT (each within 1 % of its largest value).
inline void expectExpansionFromDensity(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* rho = DataTest::dataSet(m, RHO, LIQUID);
  const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, LIQUID);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, LIQUID);
  ASSERT_EQ(rho == nullptr, dll == nullptr);
  ASSERT_EQ(rho == nullptr, mte == nullptr);
  ASSERT_EQ(rho == nullptr, cte == nullptr);
  if (!rho) return;
  // 12.2 KPO3 - 87.8 Zn(PO3)2 (5102): the expansion on the wider range the
  // correlations give it (1170 to 1370 K), computed from the density line
  // of 1222.2 to 1353.6 K carried on there.
  const bool ownRange = m.getUniqueID() == 5102;
  const double x0 = ownRange ? low(*dll) : low(*rho), x1 = ownRange ? high(*dll) : high(*rho);
  for (const BlockOfData* d : {dll, mte, cte}) {
    EXPECT_EQ(x0, low(*d));
    EXPECT_EQ(x1, high(*d));
    // Calculated from the density, joined with the estimate of a density
    // estimated from the neighbouring melts in either order, or after the
    // note of a density whose compositions were reversed.
    const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
    const std::string estimated = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
    const std::string reversed = ReferencesSalts::PHYS_CHEM_REF_DATA_1988_COMPOSITIONS_REVERSED.text();
    const std::string note = str(d->getNote());
    const std::string& risingDensity = risingDensityReport();
    // 80 KF - 20 NaF (17169) notes its estimated density's expansion as
    // estimated alone, as it notes the density.
    EXPECT_TRUE(note == calculated || note == estimated + ", " + calculated || note == calculated + ", " + estimated ||
                (str(rho->getNote()) == reversed && note == calculated + ", " + reversed) ||
                (m.getUniqueID() == 17169 && note == estimated && str(rho->getNote()) == estimated) ||
                // So do 75, 85 and 95 Li2CO3 - K2CO3 (18292, 18294, 18296),
                // as the 1979 survey notes them.
                ((m.getUniqueID() == 18292 || m.getUniqueID() == 18294 || m.getUniqueID() == 18296) &&
                 note == estimated && str(rho->getNote()) == estimated) ||
                // 56 KNO3 - 44 NaNO3 (18862) after its density's note, the
                // extrapolation below 300 C.
                (m.getUniqueID() == 18862 && note == str(rho->getNote()) + ", " + calculated) ||
                // The sodium metaborate - sodium metaphosphate melts whose
                // density the correlations report rising with temperature
                // (5465, 8869, 6010, 8870, 6011 and on), after that report.
                (str(rho->getNote()).find(risingDensity) != std::string::npos &&
                 note == calculated + ", " + risingDensity))
        << note;
  }
  const double l1 = valueAt(*dll, DLL, x1), a1 = valueAt(*cte, CTE, x1);
  // Solar salt's (3533) coefficient, as the 2012 overview prints it, lies
  // 11 % to 13 % below the derivative of its dL/L: held within 15 % here,
  // the source's own (SaltMix2P221_P221Test.cpp).
  const double slopeTolerance = m.getUniqueID() == 3533 ? 0.15 : 0.01;
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, x0), 1e-6);
  for (int k = 1; k <= 10; ++k) {
    const double T = x0 + (x1 - x0) * k / 10;
    const double fromDensity = std::cbrt(valueAt(*rho, RHO, x0) / valueAt(*rho, RHO, T)) - 1;
    // (Magnitudes: a density rising with temperature gives a negative
    // expansion.)
    EXPECT_NEAR(fromDensity, valueAt(*dll, DLL, T), 0.01 * std::fabs(l1)) << T << " K";
    EXPECT_NEAR(valueAt(*dll, DLL, T) / (T - x0), valueAt(*mte, MTE, T), 0.01 * std::fabs(a1)) << T << " K";
    const double h = 0.5;
    const double slope = (valueAt(*dll, DLL, T + h) - valueAt(*dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, CTE, T), slopeTolerance * std::fabs(a1)) << T << " K";
  }
}

/// Expects every curve of a melt positive over its range, and the density,
/// surface tension, resistivity and viscosity falling and dL/L and the
/// vapour pressure rising with temperature (61 samples).  The surface
/// tension of the zinc borates (1949) runs as boron oxide melts' does,
/// rising with temperature where boron oxide is rich and passing through a
/// minimum between; it keeps its sign only.  A single value has no trend.  The resistivity
/// of 66.7 AlBr3 - 33.3 NaBr (3759), a sextic in T, passes through a
/// minimum near 1100 K (0.00976 ohm-m) and rises to 0.01031 at 1275 K: the
/// conductance maximum the compilation gives for that melt, kept as quoted.
/// So do the sextic resistivities of calcium fluoride with 20 and 5 mol %
/// titanium dioxide (4155, 4156): a minimum of 0.00185 ohm-m near 1760 K,
/// rising 6 % and 10 % to 1870 K, the compilation's fits, kept as quoted.
/// The sextic of ln y of 69.3 Cu2S - 30.7 Ni3S2 (7455) rises to a maximum
/// of 7.7e-6 ohm-m near 1570 K and falls to 2.2e-6 at 1770 K, the
/// compilation's fit, kept as quoted.  The sextic of ln y of 15.5 GaI -
/// 84.5 GaI3 (7518) passes through a minimum of 0.1437 ohm-m near 640 K,
/// rising 2.6 % to 670 K.  The mercury bromide - mercury iodide melts
/// conduct less as they heat: the resistivities of 11 to 34 mol % HgBr2
/// (7543 to 7545) rise from 0.42 - 0.67 ohm-m at 550 K to 1.4 - 2.4 at
/// 800 K, that of 51 mol % (7546) falls to a minimum of 1.26 ohm-m near
/// 578 K and rises to 2.65; those of 59 to 99 mol % HgBr2 (4530, 7547 to
/// 7553) pass through a minimum between 500 and 800 K; the compilation's
/// fits, kept as quoted.  The sextic of ln y of 90 KPO3 - 10 WO3 (5097)
/// passes through a minimum of 0.01504 ohm-m near 1210 K and rises 0.4 %
/// to 1220 K, the compilation's fit, kept as quoted.  So does the sextic of
/// ln y of 80 NaPO3 - 20 WO3 (8381) rise 0.9 % from 970 K to a maximum of
/// 0.02509 ohm-m near 988 K before it falls to 0.00972 at 1210 K.
inline void expectMeltTrends(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    if (d.isSinglePointData()) {
      EXPECT_GT(valueAt(d, p, low(d)), 0) << str(m.getFullName()) << ", property " << p;
      return;
    }
    const long uid = m.getUniqueID();
    const bool conductanceMaximum = (uid == 3759 || uid == 4155 || uid == 4156 || uid == 7455 || uid == 7518 ||
                                     uid == 4530 || (uid >= 7543 && uid <= 7553) || uid == 7630 || uid == 7632 ||
                                     uid == 7633 || (uid >= 7678 && uid <= 7685) ||
                                    uid == 5097 || uid == 8381) &&
                                    (p == RES || p == SIGMA);
    const bool zincBorate = str(d.getReference()) == ReferencesSalts::ZINC_BORATES_SURFACE_TENSION_1949.text();
    // The zinc metaphosphate - zinc oxide melts from 37.6 mol % Zn(PO3)2
    // (6667 to 6671, zDefine2SaltMixP353) hold more surface tension as they
    // heat, as the correlations give it and note it.
    const bool risingTension = p == ST && str(d.getNote()) == "increases with temperature";
    const int direction = p == DLL || p == VP || risingTension ? 1
                          : conductanceMaximum || zincBorate ? 0
                          : p == RHO || p == ST || p == RES || p == VIS ? -1 : 0;
    double before = 0;
    for (int k = 0; k <= 60; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 60;
      const double v = valueAt(d, p, T);
      if (p != DLL || k > 0) {
        EXPECT_GT(v, 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K";
      }
      if (k > 0 && direction != 0) {
        EXPECT_GT(direction * (v - before), 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K";
      }
      before = v;
    }
  });
}

/// Expects a melt's specific heat to come with its heat capacity, on the
/// same range, and to be the heat capacity per gram of the record's own
/// composition (its molecular weight, also where the heat capacity was
/// measured on a neighbouring melt).
inline void expectSpecificHeatFromHeatCapacity(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* hc = DataTest::dataSet(m, HCAP, LIQUID);
  const BlockOfData* sh = DataTest::dataSet(m, SPH, LIQUID);
  if (!hc || !sh) {
    EXPECT_TRUE(hc == nullptr || sh != nullptr) << "a heat capacity without its specific heat";
    return;
  }
  EXPECT_EQ(low(*hc), low(*sh));
  EXPECT_EQ(high(*hc), high(*sh));
  EXPECT_EQ(str(hc->getComposition()), str(sh->getComposition()));
  // The molecular weight of the salts' atomic weights, not the record's
  // (rounded to two decimals in its composition text).
  const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
  const double mw = salts.empty() ? m.getMolecularWeight() : meanMolecularWeight(salts);
  // The review of the molten alkali nitrates takes 56 KNO3 - 44 NaNO3
  // (18862) per mole of 94.014 g, 1.4e-5 below these atomic weights'; the
  // 1981 compilation the ternary 51.4 CaCl2 - 5.8 KCl - 42.8 NaCl (18331)
  // per mole of 86.3813 g, 2.3e-5 below.  Its heat capacity and specific
  // heat of 55 NaNO2 - 45 NaNO3 (18380, zDefine2SaltMixP310) imply
  // 76.211 g/mol, 2.1e-4 above the salts' 76.195.
  const double tolerance = m.getUniqueID() == 18862 ? 2e-5
                           : m.getUniqueID() == 18331 ? 3e-5
                           : m.getUniqueID() == 18380 ? 2.5e-4
                                                      : 1e-5;
  for (int k = 0; k <= 4; ++k) {
    const double T = low(*hc) + (high(*hc) - low(*hc)) * k / 4;
    const double perGram = valueAt(*hc, HCAP, T) / mw;
    EXPECT_NEAR(perGram, valueAt(*sh, SPH, T), tolerance * perGram) << T << " K";
  }
}

/// All the family checks of one record, a mixture or a separator (no unique
/// ID, no composition, no data, an element family after the SALTS tag, or
/// the tag alone).  A eutectic melt carries its melting point, below the
/// range of every liquid set, and says so in its note: the eutectic
/// composition, or one close to it.  The heat capacities of the 1981
/// compilation (with their specific heats) are given below the melting
/// point (41.2 KCl - 58.8 MgCl2: 608-700 K, melting at 743 K): kept as
/// the compilation gives them.
inline void expectFamilyRecord(const Material& m) {
  if (isSeparator(m)) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    const std::string family = str(m.getElementFamily());
    EXPECT_TRUE(family == CompoStr::SALTS_FAMILY.text() ||
                family.find(std::string(CompoStr::SALTS_FAMILY.text()) + " ") == 0)
        << family;
    return;
  }
  // The lithium sulfide - sulfur melt of 25.6 mol % Li2S (18397,
  // zDefine2SaltMixP276) is composed of the atoms of its other name, the
  // formula Li2S3.9, and its element family names the two elements without
  // the SALTS tag.
  if (m.getUniqueID() == 18397) {
    EXPECT_EQ("Li S", str(m.getElementFamily()));
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("(mol %)"));
    EXPECT_EQ(std::string::npos, str(m.getComposition()).find(CompoStr::COMPO_ERROR.text()));
    EXPECT_GT(m.getMolecularWeight(), 0.0);
  } else if (m.getUniqueID() == 8167) {
    // 75 LiNO3 - 25 NaNO3 (8167, zDefine2SaltMixP271) is named rounded to
    // whole mol % while its composition was built from the 74.7 mol % LiNO3
    // its data were measured on: its composition is held to those amounts
    // (its line's own test holds the atoms, SaltMix2P269_P271Test.cpp).
    const std::string name = str(m.getFullName());
    SCOPED_TRACE(name);
    const std::vector<Salt> salts = saltsOf(name);
    ASSERT_EQ(2u, salts.size());
    const std::vector<Salt> measured = {{74.7, salts[0].formula}, {25.3, salts[1].formula}};
    expectCompositionOf(str(m.getComposition()), name, &measured);
    EXPECT_NEAR(meanMolecularWeight(salts), m.getMolecularWeight(), 1e-3 * m.getMolecularWeight());
  } else if (m.getUniqueID() == 8197) {
    // 98.2 MgCl2 - 1.8 MgO (8197, zDefine2SaltMixP282): its element family
    // names magnesium and chlorine alone, as the correlations give it; its
    // composition holds the oxygen.
    EXPECT_EQ("SALTS Mg Cl", str(m.getElementFamily()));
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()), &salts);
    EXPECT_NEAR(meanMolecularWeight(salts), m.getMolecularWeight(), 1e-3 * m.getMolecularWeight());
  } else if (str(m.getFullName()).find(" (wt %)") != std::string::npos) {
    // The ternary potassium fluoride - aluminium fluoride electrolytes
    // with alumina or aluminium phosphate (16752 to 16784,
    // zDefine3SaltMixP10) are named in wt %: their composition holds the
    // compounds named above 0 wt % in wt % (as named, in proportion where
    // they add up to 99.9 or 100.1) and in mol %, and their element family
    // names K, F and Al alone, as the class writes it.
    const std::string name = str(m.getFullName());
    SCOPED_TRACE(name);
    EXPECT_TRUE(m.getUniqueID() >= 16752 && m.getUniqueID() <= 16784) << m.getUniqueID();
    EXPECT_EQ("SALTS K F Al", str(m.getElementFamily()));
    const std::vector<Salt> salts = presentSalts(saltsOf(name.substr(0, name.find(" (wt %)")) + " (mol %)"));
    const std::string composition = str(m.getComposition());
    const std::map<std::string, double> wt = listBefore(composition, " (wt %)");
    ASSERT_EQ(salts.size(), wt.size()) << composition;
    double total = 0;
    for (const Salt& s : salts) total += s.molPercent;
    for (const Salt& s : salts) {
      ASSERT_EQ(1u, wt.count(s.formula)) << s.formula;
      EXPECT_NEAR(s.molPercent * 100 / total, wt.at(s.formula), 0.006) << s.formula;
    }
    EXPECT_EQ(salts.size(), listBefore(composition, " (mol %)").size()) << composition;
    EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
    EXPECT_GT(m.getMolecularWeight(), 0.0);
  } else {
    expectMixtureIdentity(m);
  }
  expectMeltSets(m);
  expectConductancePair(m);
  expectExpansionFromDensity(m);
  expectSpecificHeatFromHeatCapacity(m);
  // The sodium metaborate - sodium metaphosphate melts whose density the
  // correlations report rising with temperature (5465, 8869, 6010, 8870,
  // 6011 and on): their density rises and their expansion is negative, so
  // their line's own audit holds their trends
  // (SaltMix2P285_HandbookValuesTest.cpp).
  const BlockOfData* density = DataTest::dataSet(m, RHO, LIQUID);
  if (!density ||
      str(density->getNote()).find(risingDensityReport()) == std::string::npos)
    expectMeltTrends(m);
  // 34 BeF2 - 66 LiF (3997) is known by another name, and so is 35.9 KNO3 -
  // 64.1 NaNO3 (3533), solar salt; 40 TlBr - 60 TlCl (5972) is the crystal
  // KRS-6 and 42 TlBr - 58 TlI (16268) KRS-5.
  EXPECT_EQ(m.getUniqueID() == 3997   ? "FLiBe"
            : m.getUniqueID() == 3533 ? "solar salt"
            : m.getUniqueID() == 18397 ? "Li2S3.9"
            : m.getUniqueID() == 5972  ? "KRS-6"
            : m.getUniqueID() == 16268 ? "KRS-5 TlBrI"
                                       : "",
            str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getChemicalCompoundName()));
  if (m.getTmp() == 0.0) {
    // 62.5 Li3AlF6 - 37.5 Na3AlF6 (8196, zDefine2SaltMixP281) carries no
    // melting point, only the note that it lies close to the eutectic at
    // 36 mol % Na3AlF6.
    EXPECT_EQ(m.getUniqueID() == 8196 ? "close to the eutectic composition at 36 mol % CC(Na3AlF6)CC" : "",
              str(m.getMaterialNote()));
    return;
  }
  const std::string note = str(m.getMaterialNote());
  // 41.2 KCl - 58.8 LiCl (4667) carries its melting point, 630.15 K, with
  // no note.  So do the potassium carbonate - lithium carbonate melts with
  // 38, 50 and 57.3 mol % K2CO3 (17089, 6485, 7953: 761, 778 and 771 K),
  // whose melting points the 1988 alkali carbonate study measured.
  // So does 56 KNO3 - 44 NaNO3 (18862), melting at 238 C (511.15 K) by the
  // review of the molten alkali nitrates, whose density group starts at
  // 511 K, 0.15 K below it.
  // So does the lithium fluoride - lithium sulfide eutectic (16497),
  // melting at 1065 K by the 1994 study of its density, where its density
  // range begins.
  const long uid = m.getUniqueID();
  // Li2S3.9 (18397) melts at 364 C (637.15 K) close to the monotectic
  // composition, by the 1981 compilation, whose density starts at 637 K,
  // 0.15 K below it.
  // So do the crystals KRS-6 and KRS-5 (5972, 16268), melting at 423.5 and
  // 414.5 C by the 1959 report on optical materials for infrared
  // instruments, and the ternary 51.4 CaCl2 - 5.8 KCl - 42.8 NaCl (18331,
  // zDefine3SaltMixP04), melting at 504 C (777.15 K) by the 1981
  // compilation.
  const bool meltingPointAlone = uid == 4667 || uid == 17089 || uid == 6485 || uid == 7953 || uid == 18862 ||
                                 uid == 16497 || uid == 5972 || uid == 16268 || uid == 18331;
  EXPECT_TRUE((meltingPointAlone && note.empty()) || note == eutecticNote() || note == closeToEutecticNote() ||
              note.find(std::string(" ") + eutecticNote() + " at ") != std::string::npos ||
              (uid == 18397 && note == "close to the monotectic composition at 64 at % S") ||
              // The magnesium chloride - sodium chloride melts of 35.8 and
              // 46.9 mol % MgCl2 (18320, 18319, zDefine2SaltMixP283) melt at
              // the two peritectics of that system.
              ((uid == 18320 || uid == 18319) && note == "peritectic composition"))
      << note;
  // The 60 mol % LiNO2 - NaNO2 melt (18341, zDefine2SaltMixP269), close
  // to the eutectic, melts at 226 C (499.15 K) by the 1981 compilation,
  // whose conductance pair of it runs on from 470 K, 29.15 K below: the
  // compilation's own, kept as quoted.
  // The 50 mol % NaNO2 - NaNO3 eutectic (5648, zDefine2SaltMixP310) melts
  // at 235 C (508.15 K); the correlations' density of it runs from 505 K,
  // 3.15 K below, as that of the 40 mol % melt beside it does: the
  // correlations' own, kept as quoted.
  const double belowMeltingPoint = uid == 18862 || uid == 18397 ? 0.15 + 1e-9
                                   : uid == 18341               ? 29.15 + 1e-9
                                   : uid == 5648                ? 3.15 + 1e-9
                                                                : 0.0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (q == LIQUID && p != HCAP && p != SPH) {
      EXPECT_LE(m.getTmp(), low(d) + belowMeltingPoint) << str(m.getFullName()) << ", property " << p;
    }
  });
}

/// A class's table of counts: its records in order as "data sets per record"
/// (-1 for a separator), and the index growing by their number when the
/// class is loaded alone at an index away from 0.
inline void expectClassCounts(int part, const std::vector<int>& setsPerRecord);

/// The same for a run already loaded: its records in order as "data sets
/// per record" (-1 for a separator) and nothing written past them.
inline void expectRunCounts(const Mixtures& one, const std::vector<int>& setsPerRecord) {
  ASSERT_EQ((long)setsPerRecord.size(), one.count());
  for (size_t i = 0; i < setsPerRecord.size(); ++i) {
    const Material& m = one.record((long)i);
    SCOPED_TRACE(testing::Message() << "record " << i << ": " << str(m.getFullName()));
    EXPECT_EQ(setsPerRecord[i] < 0, isSeparator(m));
    EXPECT_EQ(setsPerRecord[i] < 0 ? 0 : setsPerRecord[i], DataTest::countDataSets(m));
  }
  EXPECT_EQ(-1, one.materials()[(FXint)one.end()].getUniqueID());
  EXPECT_EQ("", str(one.materials()[(FXint)one.end()].getFullName()));
}

inline void expectClassCounts(int part, const std::vector<int>& setsPerRecord) {
  expectRunCounts(Mixtures(part, part, 37), setsPerRecord);
}

}  // namespace SaltMix2Test
