// The sulfide salts, zDefineSaltsSulfidesP00 onwards, for their tests: a run
// of the classes loaded once with the element records' atomic weights, and
// the checks every single-salt record passes whatever its anion: the
// element family and the composition are those of the formula the name
// writes, the molecular weight is the formula's, the specific heat is the
// heat capacity with that weight appended, and the melting and boiling
// points lie where a salt's do.  The melt sets (expansion from density,
// resistivity and conductivity pairs) are the binary mixtures' checks.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SaltMix2TestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace sulfides00 {

using ElementTest::atomicWeights;
using ElementTest::str;
using SaltMix2Test::elementIndex;
using SaltMix2Test::high;
using SaltMix2Test::low;
using SaltMix2Test::valueAt;

constexpr int SOLID = 0;
constexpr int LIQUID = 1;
constexpr int RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
constexpr int SIGMA = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int RHO = DefinePropNames::DENSITY;
constexpr int HCAP = DefinePropNames::HEAT_CAPACITY;
constexpr int SPH = DefinePropNames::SPECIFIC_HEAT;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int TC = DefinePropNames::THERMAL_CONDUCTIVITY;

/// Names of a family's classes first to last ("zDefineSaltsSulfidesP00" ...).
inline std::vector<std::string> classNames(const std::string& prefix, int first, int last) {
  return DataTest::range(prefix, first, last, 2);
}

/// A run of the sulfide classes, first to last (see WeightedClassRun).
class Sulfides : public WeightedClassRun {
 public:
  Sulfides(int first, int last, long start, int records)
      : WeightedClassRun(classNames("zDefineSaltsSulfidesP", first, last), start, records) {}
};

/// The formula of a full name: the label markup CC( )CC removed.
inline std::string formulaOf(const std::string& name) {
  if (name.size() > 6 && name.compare(0, 3, "CC(") == 0 && name.compare(name.size() - 3, 3, ")CC") == 0)
    return name.substr(3, name.size() - 6);
  return name;
}

/// Element symbols and atoms per formula unit in the order written, with
/// decimal amounts ("Na2S3.4": Na 2, S 3.4; "Li2WO4": Li 2, W 1, O 4).
inline std::vector<std::pair<std::string, double>> atomsInOrder(const std::string& formula) {
  std::vector<std::pair<std::string, double>> atoms;
  for (size_t i = 0; i < formula.size();) {
    std::string symbol(1, formula[i++]);
    while (i < formula.size() && std::islower((unsigned char)formula[i])) symbol += formula[i++];
    size_t j = i;
    while (j < formula.size() && (std::isdigit((unsigned char)formula[j]) || formula[j] == '.')) ++j;
    atoms.push_back({symbol, j > i ? std::atof(formula.substr(i, j - i).c_str()) : 1.0});
    i = j;
  }
  return atoms;
}

/// The molecular weight of a formula with the element records' weights.
inline double formulaWeight(const std::string& formula) {
  double mw = 0;
  for (const auto& a : atomsInOrder(formula)) {
    const int e = elementIndex(a.first);
    EXPECT_GE(e, 0) << formula << ": no element " << a.first;
    if (e >= 0) mw += a.second * atomicWeights()[e];
  }
  return mw;
}

/// Expects a single salt's identity to be its formula's: the element family
/// its element symbols in order, joined by blanks (`family`, when given,
/// instead); the composition naming every element with its atom per cent;
/// the molecular weight that of the formula (`formula` when the name
/// writes none).
inline void expectCompoundIdentity(const Material& m, const std::string& family = "",
                                   const std::string& formula = "") {
  const std::string f = formula.empty() ? formulaOf(str(m.getFullName())) : formula;
  SCOPED_TRACE(f);
  const auto atoms = atomsInOrder(f);
  std::string symbols;
  double total = 0;
  for (const auto& a : atoms) {
    symbols += (symbols.empty() ? "" : " ") + a.first;
    total += a.second;
  }
  EXPECT_EQ(family.empty() ? symbols : family, str(m.getElementFamily()));
  if (str(m.getComposition()).find("MW = ") == std::string::npos)
    EXPECT_EQ(0.0, m.getMolecularWeight());
  else
    EXPECT_NEAR(formulaWeight(f), m.getMolecularWeight(), 1e-3 * formulaWeight(f));
  const auto listed = SaltMix2Test::listBefore(str(m.getComposition()), "(at %)");
  for (const auto& a : atoms) {
    ASSERT_TRUE(listed.count(a.first)) << str(m.getComposition());
    EXPECT_NEAR(100 * a.second / total, listed.at(a.first), 0.06) << a.first;
  }
}

/// Expects every specific heat of the heat-capacity equation type to be a
/// heat capacity's text with the record's molecular weight appended, on the
/// same breakpoints, note, reference and version (the pairs one loop
/// stores), and every specific heat to be its heat capacity over the
/// molecular weight wherever the record gives both, but on the phase
/// `ownPhase` (none if -1), whose specific heat is its source's own.
/// Returns the pairs.
inline int expectHeatCapacityPairs(const Material& m, int ownPhase = -1) {
  SCOPED_TRACE(str(m.getFullName()));
  int pairs = 0;
  const std::string mw = str(m.getMolecularWeightStr());
  DataTest::forEachDataSet(m, [&](int p, int ph, int o, const BlockOfData& sh) {
    if (p != SPH || sh.isSinglePointData()) return;
    const BlockOfData* hc = DataTest::dataSet(m, HCAP, ph, o);
    ASSERT_NE(nullptr, hc) << "phase " << ph;
    ASSERT_EQ(hc->getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k <= sh.getNumOfEqu(); ++k) EXPECT_EQ(hc->getTemperature(k), sh.getTemperature(k));
    if (sh.getEquationType() == EquationTypeEnums::HEAT_CAPACITY) {
      for (int k = 0; k < sh.getNumOfEqu(); ++k) EXPECT_EQ(str(hc->getEquation(k)) + mw, str(sh.getEquation(k)));
      EXPECT_EQ(str(hc->getNote()), str(sh.getNote()));
      EXPECT_EQ(str(hc->getReference()), str(sh.getReference()));
      EXPECT_EQ(str(hc->getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
    }
    for (int k = 0; k <= 10 && ph != ownPhase; ++k) {
      const double T = low(sh) + (high(sh) - low(sh)) * k / 10;
      const double c = valueAt(*hc, HCAP, T) / m.getMolecularWeight();
      EXPECT_NEAR(c, valueAt(sh, SPH, T), 2e-3 * c) << "phase " << ph << " at " << T << " K";
    }
    ++pairs;
  });
  return pairs;
}

/// Expects every curve of a record positive over its range (21 samples).
inline void expectCurvesPositive(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  DataTest::forEachDataSet(m, [&](int p, int ph, int, const BlockOfData& d) {
    if (d.isSinglePointData()) {
      EXPECT_GT(valueAt(d, p, 293.15), 0) << p << " phase " << ph;
      return;
    }
    if (p == DefinePropNames::DL_L) return;  // zero at its reference temperature
    for (int k = 0; k <= 20; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 20;
      EXPECT_GT(valueAt(d, p, T), 0) << p << " phase " << ph << " at " << T << " K";
    }
  });
}

/// Expects a resistivity and conductivity pair of one phase stored from one
/// curve or value: the same breakpoints and texts (or value), reference and
/// version; the notes as the note builder gives them for each property with
/// `extra` (getResistivityFromConductivityNote for conductivity data,
/// getConductivityFromResistivityNote where `fromResistivity`).
inline void expectResistivityPair(const Material& m, int phase, const std::string& extra,
                                  bool fromResistivity = false) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* rho = DataTest::dataSet(m, RES, phase);
  const BlockOfData* sigma = DataTest::dataSet(m, SIGMA, phase);
  ASSERT_NE(nullptr, rho);
  ASSERT_NE(nullptr, sigma);
  if (rho->isSinglePointData()) {
    EXPECT_TRUE(sigma->isSinglePointData());
    EXPECT_EQ(valueAt(*rho, RES, 293.15), valueAt(*sigma, RES, 293.15));
  } else {
    ElementTest::expectSameSegments(*rho, *sigma);
    EXPECT_NEAR(1.0, valueAt(*rho, RES, low(*rho)) * valueAt(*sigma, SIGMA, low(*rho)), 1e-9);
  }
  EXPECT_EQ(str(rho->getReference()), str(sigma->getReference()));
  EXPECT_EQ(str(rho->getAddEditHistoryVersionStr()), str(sigma->getAddEditHistoryVersionStr()));
  // (The stored notes, before a single value's room-temperature remark.)
  for (int p : {RES, SIGMA}) {
    const FXString expected = fromResistivity
                                  ? ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, extra.c_str())
                                  : ConstantsForEstimatedFrom::getResistivityFromConductivityNote(p, extra.c_str());
    EXPECT_EQ(str(expected), str((p == RES ? rho : sigma)->note)) << p;
  }
}

/// Expects every resistivity of a record to come with its conductivity as
/// expectResistivityPair says, phase by phase: from conductivity data with
/// the conductivity's note as the extra text, or from resistivity data
/// (an empty resistivity note).  Returns the phases paired.
inline int expectEveryResistivityPair(const Material& m) {
  int pairs = 0;
  for (int phase = 0; phase < 4; ++phase) {
    const BlockOfData* rho = DataTest::dataSet(m, RES, phase);
    const BlockOfData* sigma = DataTest::dataSet(m, SIGMA, phase);
    EXPECT_EQ(rho == nullptr, sigma == nullptr) << str(m.getFullName()) << " phase " << phase;
    if (!rho || !sigma) continue;
    const bool fromResistivity = str(rho->note).empty();
    expectResistivityPair(m, phase, fromResistivity ? "" : str(sigma->note), fromResistivity);
    ++pairs;
  }
  return pairs;
}

/// Expects a salt's melting point below its boiling point, both where a
/// salt's lie (100 to 4000 K), when set.
inline void expectTransitionTemperatures(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const double tm = m.getTmp(), tb = m.getTbp();
  if (tm > 0) {
    EXPECT_GT(tm, 100);
    EXPECT_LT(tm, 4000);
  }
  if (tb > 0) {
    EXPECT_GT(tb, tm);
    EXPECT_LT(tb, 4000);
  }
}

}  // namespace sulfides00
