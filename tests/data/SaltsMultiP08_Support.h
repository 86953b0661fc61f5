// The complex salts of zDefineSaltsMultiP08 on (nitrites, nitrates,
// hydroxides, phosphates, sulfates, vanadates and tungstates), for their
// tests: a run of their classes loaded with the element records' atomic
// weights, and the checks every salt record must pass whatever the class:
// the element family, composition and molecular weight of the formula its
// name gives, the melting point against the ranges of the melt's sets, the
// melt sets as the binary salt mixtures' (one stored resistivity and
// conductivity curve, expansion following the density, the trends of a
// melt), and every specific heat the heat capacity per gram.  The run and
// the melt checks are the binary salt mixtures' (SaltMix2TestSupport.h).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P200_Support.h"
#include "data/SaltMix2TestSupport.h"

namespace multi08 {

using namespace SaltMix2Test;
using SaltMix2P200Test::MeltAudit;

/// Names of the complex salt classes first to last ("zDefineSaltsMultiP08" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSaltsMultiP", first, last, 2);
}

/// The classes of this line (P08 to P15) registered so far, in part order.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(8, 15));
  return names;
}

/// A run of the landed classes of this line, loaded once on first use.
inline const Mixtures& run() {
  static const Mixtures r(landedParts());
  return r;
}

/// The formula of a salt's full name: the label markup removed
/// ("CC(Ba(NO3)2)CC" is Ba(NO3)2); a hydrate's two marked parts joined by
/// "-" stay joined ("(NH4)2Mg(SO4)2-6H2O").
inline std::string formulaOf(std::string name) {
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  return name;
}

/// Atoms per formula unit of one part of a formula: symbols with integer
/// or decimal counts ("Ca0.25Na0.5Zr2(PO4)3"), brackets one level deep
/// ("(Ca0.9Li0.1)Zr4(PO4)6", "Ca5(PO4)3(OH)"); a failure for an unknown
/// symbol.
inline std::map<int, double> atomsOfPart(const std::string& part) {
  std::map<int, double> atoms, group;
  bool inGroup = false;
  const auto count = [&](size_t& i) {
    const size_t from = i;
    while (i < part.size() && (std::isdigit((unsigned char)part[i]) || part[i] == '.')) ++i;
    return i > from ? std::atof(part.substr(from, i - from).c_str()) : 1.0;
  };
  for (size_t i = 0; i < part.size();) {
    const char c = part[i];
    if (c == '(') {
      inGroup = true;
      group.clear();
      ++i;
    } else if (c == ')') {
      inGroup = false;
      ++i;
      const double times = count(i);
      for (const auto& g : group) atoms[g.first] += g.second * times;
    } else {
      std::string symbol(1, c);
      ++i;
      while (i < part.size() && std::islower((unsigned char)part[i])) symbol += part[i++];
      const double n = count(i);
      const int e = elementIndex(symbol);
      EXPECT_GE(e, 0) << part << ": no element " << symbol;
      if (e >= 0) (inGroup ? group : atoms)[e] += n;
    }
  }
  return atoms;
}

/// Atoms per formula unit of a formula with its parts joined by "-", each
/// part led by the number of its units ("6H2O").
inline std::map<int, double> atomsOfFormula(const std::string& formula) {
  std::map<int, double> atoms;
  std::stringstream parts(formula);
  for (std::string part; std::getline(parts, part, '-');) {
    size_t i = 0;
    double units = 0;
    while (i < part.size() && std::isdigit((unsigned char)part[i])) units = units * 10 + (part[i++] - '0');
    for (const auto& a : atomsOfPart(part.substr(i))) atoms[a.first] += a.second * (units > 0 ? units : 1);
  }
  return atoms;
}

/// The element symbols of a formula in the order it names them, each once.
inline std::vector<std::string> symbolsInOrder(const std::string& formula) {
  std::vector<std::string> symbols;
  for (size_t i = 0; i < formula.size(); ++i) {
    if (!std::isupper((unsigned char)formula[i])) continue;
    std::string s(1, formula[i]);
    while (i + 1 < formula.size() && std::islower((unsigned char)formula[i + 1])) s += formula[++i];
    bool seen = false;
    for (const std::string& t : symbols) seen = seen || t == s;
    if (!seen) symbols.push_back(s);
  }
  return symbols;
}

/// Molecular weight of a formula with the element records' weights.
inline double molecularWeightOf(const std::string& formula) {
  double mw = 0;
  for (const auto& a : atomsOfFormula(formula)) mw += a.second * atomicWeights()[a.first];
  return mw;
}

/// Expects the record's element family to name the formula's elements,
/// its cation first, its composition to hold the formula's atoms (at %) and its
/// molecular weight to be the formula's (as the composition rounds it, to
/// two decimals), or none where the composition leaves it out.
inline void expectIdentityOfFormula(const Material& m) {
  const std::string formula = formulaOf(str(m.getFullName()));
  SCOPED_TRACE(formula);
  // The family names the formula's elements, the cation first; the
  // others stand in the order of the composition (oxygen mostly last).
  const std::vector<std::string> symbols = symbolsInOrder(formula);
  std::vector<std::string> family;
  std::istringstream in(str(m.getElementFamily()));
  for (std::string s; in >> s;) family.push_back(s);
  ASSERT_FALSE(family.empty());
  EXPECT_EQ(symbols.front(), family.front());
  EXPECT_EQ(std::set<std::string>(symbols.begin(), symbols.end()), std::set<std::string>(family.begin(), family.end()));
  EXPECT_EQ(symbols.size(), family.size());
  const std::map<int, double> atoms = atomsOfFormula(formula);
  double total = 0;
  for (const auto& a : atoms) total += a.second;
  const std::map<std::string, double> atPercent = listBefore(str(m.getComposition()), "(at %)");
  ASSERT_EQ(atoms.size(), atPercent.size()) << str(m.getComposition());
  for (const auto& a : atoms) {
    const std::string symbol = Elements::ELEMENT_SYMBOLS[a.first].text();
    ASSERT_EQ(1u, atPercent.count(symbol)) << symbol;
    EXPECT_NEAR(100 * a.second / total, atPercent.at(symbol), 0.01) << symbol;
  }
  // The non-stoichiometric phosphates are composed without the molecular
  // weight: it stays 0.
  if (str(m.getComposition()).find("MW =") == std::string::npos) {
    EXPECT_EQ(0.0, m.getMolecularWeight());
  } else {
    EXPECT_NEAR(molecularWeightOf(formula), m.getMolecularWeight(), 0.005 + 1e-9);
  }
}

/// Expects every specific-heat set of a phase to come with the heat
/// capacity of that phase on the same breakpoints and to be it per gram:
/// a heat-capacity-form text is the heat capacity's followed by the
/// record's molecular weight as Material::getMolecularWeightStr writes it;
/// a polynomial, the heat capacity divided by the molecular weight rounded
/// to one decimal (within 5e-4).
inline void expectSpecificHeatsPerGram(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& sh) {
    if (p != SPH) return;
    const BlockOfData* hc = DataTest::dataSet(m, HCAP, q, r);
    ASSERT_NE(nullptr, hc) << "a specific heat without its heat capacity, phase " << q;
    ASSERT_EQ(hc->getNumOfEqu(), sh.getNumOfEqu());
    for (int i = 0; i <= sh.getNumOfEqu(); ++i) EXPECT_EQ(hc->getTemperature(i), sh.getTemperature(i)) << i;
    EXPECT_EQ(str(hc->getNote()), str(sh.getNote()));
    EXPECT_EQ(str(hc->getReference()), str(sh.getReference()));
    EXPECT_EQ(str(hc->getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
    EXPECT_EQ(hc->getEquationType(), sh.getEquationType());
    const bool heatCapacityForm = sh.getEquationType() == EquationTypeEnums::HEAT_CAPACITY;
    for (int i = 0; i < sh.getNumOfEqu(); ++i) {
      if (heatCapacityForm) {
        EXPECT_EQ(str(hc->getEquation(i)) + str(m.getMolecularWeightStr()), str(sh.getEquation(i))) << i;
      }
      for (int k = 0; k <= 4; ++k) {
        const double T = sh.getTemperature(i) + (sh.getTemperature(i + 1) - sh.getTemperature(i)) * k / 4;
        const double perGram = valueAt(*hc, HCAP, T) / m.getMolecularWeight();
        EXPECT_NEAR(perGram, valueAt(sh, SPH, T), (heatCapacityForm ? 1e-9 : 5e-4) * perGram) << T << " K";
      }
    }
  });
}

/// True for a set of the melt: phase 1 labelled "liquid" (a second solid
/// form, "cubic" or "beta", also takes phase 1).
inline bool isMelt(const Material& m, int p, int q) {
  return q == LIQUID && str(DataTest::phaseLabel(m, p, q)) == PhaseOrientationNames::LIQUID_PHASE.text();
}

/// Expects the record's melting point, where it has one, to lie at most
/// `slack` K above the start of each of its melt's sets (the refractive
/// indices' phases are rays of the crystal, not the melt).
inline void expectMeltSetsFromTheMeltingPoint(const Material& m, double slack) {
  if (m.getTmp() == 0.0) return;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (isMelt(m, p, q) && p != DefinePropNames::REFRACTIVE_INDEX_VS_WL) {
      EXPECT_LE(m.getTmp(), low(d) + slack) << str(m.getFullName()) << ", property " << p;
    }
  });
}

/// The melts whose tension the compilation gives rising with temperature:
/// silver metaphosphate (3494), a glass-forming melt.
inline bool tensionRisesWithTemperature(long uid) { return uid == 3494; }

/// Expects every curve of a record positive over its range (61 samples; a
/// dL/L from its zero on; the expansion of a solid, which may shrink as it
/// warms, left to its sign) and the density, surface tension, resistivity
/// and viscosity of the melt falling and its dL/L and vapour pressure
/// rising with temperature; the tensions of tensionRisesWithTemperature
/// rising.
inline void expectSaltTrends(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (d.isSinglePointData()) {
      EXPECT_GT(valueAt(d, p, low(d)), 0) << str(m.getFullName()) << ", property " << p;
      return;
    }
    const int falls = p == ST && tensionRisesWithTemperature(m.getUniqueID()) ? 1 : -1;
    const int direction = !isMelt(m, p, q) || p == DefinePropNames::REFRACTIVE_INDEX_VS_WL ? 0
                          : p == DLL || p == VP ? 1
                          : p == RHO || p == ST || p == RES || p == VIS ? falls
                                                                         : 0;
    double before = 0;
    for (int k = 0; k <= 60; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 60;
      const double v = valueAt(d, p, T);
      const bool solidExpansion = !isMelt(m, p, q) && (p == DLL || p == MTE || p == CTE);
      if ((p != DLL || k > 0) && !solidExpansion) {
        EXPECT_GT(v, 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K";
      }
      if (k > 0 && direction != 0) {
        EXPECT_GT(direction * (v - before), 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K";
      }
      before = v;
    }
  });
}

/// All the checks of one record of these classes, a salt or a separator
/// (full name "-----", no unique ID, element family, other names,
/// composition or data).  `meltSlack`: how far below the melting point the
/// sources start a melt's range.
inline void expectSaltRecord(const Material& m, double meltSlack) {
  if (isSeparator(m)) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_LE(m.getUniqueID(), 18994);
  expectIdentityOfFormula(m);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    char id[64];
    std::snprintf(id, sizeof id, "%ld|%d|%d|%d", m.getUniqueID(), p, q, r);
    EXPECT_EQ(std::string(id), str(d.getDatasetUniqueIdentifierStr()));
    if (d.isSinglePointData()) return;
    for (int i = 0; i < d.getNumOfEqu(); ++i) EXPECT_LT(d.getTemperature(i), d.getTemperature(i + 1)) << id;
  });
  expectMeltSetsFromTheMeltingPoint(m, meltSlack);
  expectConductancePair(m);
  // A second solid form in phase 1 ("cubic") keeps its own expansion.
  const bool secondSolid = (DataTest::dataSet(m, RHO, LIQUID) && !isMelt(m, RHO, LIQUID)) ||
                           (DataTest::dataSet(m, DLL, LIQUID) && !isMelt(m, DLL, LIQUID));
  if (!secondSolid) expectExpansionFromDensity(m);
  expectSaltTrends(m);
  expectSpecificHeatsPerGram(m);
}

/// A class's table of counts: its records in order as "data sets per
/// record" (-1 for a separator), and the index growing by their number when
/// the class is loaded alone at an index away from 0.
inline void expectClassCounts(const std::string& className, const std::vector<int>& setsPerRecord) {
  SaltMix2Test::expectRunCounts(Mixtures(std::vector<std::string>{className}, 37), setsPerRecord);
}

}  // namespace multi08
