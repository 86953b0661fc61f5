// The checks every single or complex salt record must pass whatever its
// class: the element family names the elements of the formula its name
// gives, each once; the composition holds those elements in the formula's
// proportions and the molecular weight of the formula; a boiling point lies
// above the melting point; and the melt sets hang together (the
// resistivity and conductivity one stored curve, the expansion computed
// from the density on the density's range, each specific heat the heat
// capacity of its phase over the molecular weight); a doped series' sets
// each carry their crystal's composition.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/SaltMix2TestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace multirecords {

using SaltMix2Test::atomicWeights;
using SaltMix2Test::str;
using SaltMix2Test::valueAt;
using SaltMix2Test::low;
using SaltMix2Test::high;

/// The formula of a record's full name without its label markup and
/// without what follows it ("CC(CaCO3)CC (calcite)" is CaCO3).
inline std::string formulaOf(const Material& m) {
  std::string name = str(m.getFullName());
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  const size_t blank = name.find(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

/// The symbols of the element family text, each as written.
inline std::set<std::string> familySymbols(const Material& m) {
  std::set<std::string> symbols;
  std::istringstream in(str(m.getElementFamily()));
  for (std::string s; in >> s;) symbols.insert(s);
  return symbols;
}

/// Molecular weight of a formula with the element records' weights.
inline double formulaWeight(const std::string& formula) {
  double mw = 0;
  for (const auto& a : SaltMix2Test::atomsAsWritten(formula)) mw += a.second * atomicWeights()[a.first];
  return mw;
}

/// The element family lists exactly the formula's elements.
inline void expectFamilyOfFormula(const Material& m) {
  std::set<std::string> elements;
  for (const auto& a : SaltMix2Test::atomsAsWritten(formulaOf(m)))
    elements.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  EXPECT_EQ(elements, familySymbols(m)) << str(m.getFullName());
}

/// The composition's atom per cent are the formula's proportions (to the
/// two decimals printed), and the molecular weight is the formula's (to
/// the rounding of the text, 0.01 g/mol).
inline void expectCompositionOfFormula(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const std::map<int, double> atoms = SaltMix2Test::atomsAsWritten(formulaOf(m));
  ASSERT_FALSE(atoms.empty());
  double total = 0;
  for (const auto& a : atoms) total += a.second;
  const std::map<std::string, double> atPercent = SaltMix2Test::listBefore(str(m.getComposition()), " (at %)");
  EXPECT_EQ(atoms.size(), atPercent.size());
  for (const auto& a : atoms) {
    const std::string symbol = Elements::ELEMENT_SYMBOLS[a.first].text();
    ASSERT_EQ(1u, atPercent.count(symbol)) << symbol;
    EXPECT_NEAR(100 * a.second / total, atPercent.at(symbol), 0.006) << symbol;
  }
  EXPECT_NEAR(formulaWeight(formulaOf(m)), m.getMolecularWeight(), 0.01);
}

/// Where both are given, the salt boils above its melting point.
inline void expectMeltingBelowBoiling(const Material& m) {
  if (m.getTmp() > 0 && m.getTbp() > 0) {
    EXPECT_LT(m.getTmp(), m.getTbp()) << str(m.getFullName());
  }
  EXPECT_GE(m.getTmp(), 0.0);
  EXPECT_GE(m.getTbp(), 0.0);
}

/// Every specific heat is the heat capacity of its phase over the record's
/// molecular weight, on the same breakpoints (a heat-capacity equation
/// carries the weight as its fifth number, which the evaluator divides by).
/// A record whose source gives the specific heat alone (a salt mixture, an
/// apparent value) has no heat capacity at all.  A pair of room-temperature
/// values may take the source's rounded weight (KClO3: 23.96 over 122.5
/// g/mol, 4e-4 from the atomic weights').
inline void expectSpecificHeatsPerGram(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  bool anyHeatCapacity = false;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) {
    anyHeatCapacity = anyHeatCapacity || p == DefinePropNames::HEAT_CAPACITY;
  });
  for (int phase = 0; phase < 4; ++phase) {
    const BlockOfData* hc = DataTest::dataSet(m, DefinePropNames::HEAT_CAPACITY, phase);
    const BlockOfData* sh = DataTest::dataSet(m, DefinePropNames::SPECIFIC_HEAT, phase);
    if (anyHeatCapacity) {
      EXPECT_EQ(hc == nullptr, sh == nullptr) << "phase " << phase;
    }
    if (!hc || !sh) continue;
    ASSERT_EQ(hc->getNumOfEqu(), sh->getNumOfEqu());
    for (int k = 0; k <= hc->getNumOfEqu(); ++k) EXPECT_EQ(hc->getTemperature(k), sh->getTemperature(k));
    EXPECT_EQ(str(hc->getNote()), str(sh->getNote()));
    EXPECT_EQ(str(hc->getReference()), str(sh->getReference()));
    const double tolerance = hc->isSinglePointData() ? 5e-4 : 1e-4;
    for (int k = 0; k <= 20; ++k) {
      const double T = low(*hc) + (high(*hc) - low(*hc)) * k / 20;
      const double perGram = valueAt(*hc, DefinePropNames::HEAT_CAPACITY, T) / m.getMolecularWeight();
      EXPECT_NEAR(perGram, valueAt(*sh, DefinePropNames::SPECIFIC_HEAT, T), tolerance * std::fabs(perGram))
          << "phase " << phase << " at " << T << " K";
    }
  }
}

/// A melt's expansion computed from its density curve: dL/L, the mean
/// coefficient and the coefficient on the density's range, noted as
/// calculated from the density (after a note of the melt measured, where
/// there is one), with the density's first breakpoint x0 as reference
/// temperature (0 for the coefficient), and holding dL/L = (rho(x0) /
/// rho)^(1/3) - 1, mean coefficient = dL/L / (T - x0), coefficient =
/// d(dL/L)/dT, each within 1 % of its largest value.
inline void expectExpansionOfDensity(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  using P = DefinePropNames;
  const BlockOfData* rho = DataTest::dataSet(m, P::DENSITY, 1);
  const BlockOfData* dll = DataTest::dataSet(m, P::DL_L, 1);
  const BlockOfData* mte = DataTest::dataSet(m, P::MTE, 1);
  const BlockOfData* cte = DataTest::dataSet(m, P::CTE, 1);
  ASSERT_EQ(rho == nullptr, dll == nullptr);
  if (!rho) return;
  ASSERT_TRUE(mte && cte);
  const double x0 = low(*rho), x1 = high(*rho);
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (const BlockOfData* d : {dll, mte, cte}) {
    EXPECT_EQ(x0, low(*d));
    EXPECT_EQ(x1, high(*d));
    EXPECT_NE(std::string::npos, str(d->getNote()).find(calculated)) << str(d->getNote());
    EXPECT_EQ(str(rho->getReference()), str(d->getReference()));
  }
  EXPECT_EQ(x0, dll->getRefTemperatureK());
  EXPECT_EQ(x0, mte->getRefTemperatureK());
  EXPECT_EQ(0.0, cte->getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(*dll, P::DL_L, x0), 1e-9);
  const double l1 = std::fabs(valueAt(*dll, P::DL_L, x1)), a1 = std::fabs(valueAt(*cte, P::CTE, x1));
  for (int k = 1; k <= 10; ++k) {
    const double T = x0 + (x1 - x0) * k / 10, h = 0.5;
    const double e = std::cbrt(valueAt(*rho, P::DENSITY, x0) / valueAt(*rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, valueAt(*dll, P::DL_L, T), 0.01 * l1) << T << " K";
    EXPECT_NEAR(valueAt(*dll, P::DL_L, T) / (T - x0), valueAt(*mte, P::MTE, T), 0.01 * a1) << T << " K";
    const double slope = (valueAt(*dll, P::DL_L, T + h) - valueAt(*dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, P::CTE, T), 0.01 * a1) << T << " K";
  }
}

/// The melt sets: the conductance pair, the expansion from the density
/// curve (a liquid density given as one room-temperature value, as for a
/// salt liquid at room temperature, has none).
inline void expectMeltSets(const Material& m) {
  SaltMix2Test::expectConductancePair(m);
  const BlockOfData* rho = DataTest::dataSet(m, DefinePropNames::DENSITY, 1);
  if (!rho || !rho->isSinglePointData()) expectExpansionOfDensity(m);
}

/// A record of a doped series has no composition of its own: each of its
/// sets carries the composition of its crystal, made of the elements of
/// the family text, and the record's molecular weight stays 0.
inline void expectSeriesCompositions(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  const std::set<std::string> family = familySymbols(m);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
    ++sets;
    const std::map<std::string, double> atoms = SaltMix2Test::listBefore(str(d.getComposition()), " (at %)");
    EXPECT_FALSE(atoms.empty()) << str(d.getComposition());
    for (const auto& a : atoms) EXPECT_EQ(1u, family.count(a.first)) << a.first;
  });
  EXPECT_GT(sets, 0);
}

/// All the checks of one record of a salt family's count table; a
/// separator has no unique ID, composition or data.
inline void expectSaltRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    return;
  }
  if (str(m.getComposition()).empty()) {
    expectSeriesCompositions(m);
    return;
  }
  if (str(m.getElementFamily()).compare(0, 5, "SALTS") == 0) {
    // A salt mixture: its composition lists the salts by weight and by
    // mole per cent with their mean molecular weight.
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("(wt %)"));
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("(mol %)"));
    EXPECT_GT(m.getMolecularWeight(), 0.0);
    expectMeltingBelowBoiling(m);
    expectSpecificHeatsPerGram(m);
    expectMeltSets(m);
    return;
  }
  expectFamilyOfFormula(m);
  expectCompositionOfFormula(m);
  expectMeltingBelowBoiling(m);
  expectSpecificHeatsPerGram(m);
  expectMeltSets(m);
}

}  // namespace multirecords
