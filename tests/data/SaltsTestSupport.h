// The single and complex salt families (zDefineSaltsBromidesP00,
// zDefineSaltsChloridesP00, ... zDefineSaltsMultiP00 ...), for their tests:
// a run of a family's classes loaded once with the element records' atomic
// weights, and the checks every salt record must pass whatever the class:
// its element family and composition are those of its formula, its
// molecular weight the formula's, its melting point below its boiling point
// and below the liquid sets, and the liquid sets of its melt hold together
// as the binary mixtures' do (one stored conductance curve, the expansion
// computed from the density, the specific heat the heat capacity per gram)
// and run as a melt's do.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/FeAlloysTestSupport.h"
#include "data/SaltMix2TestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace SaltsTest {

using ElementTest::str;
using SaltMix2Test::high;
using SaltMix2Test::low;
using SaltMix2Test::valueAt;

constexpr int SOLID = 0;
constexpr int LIQUID = 1;
constexpr int GAS = 2;

/// Names of a family's classes first to last ("zDefineSaltsBromidesP00" for
/// the prefix "zDefineSaltsBromidesP" and part 0).
inline std::vector<std::string> classNames(const std::string& prefix, int first, int last) {
  return DataTest::range(prefix, first, last, 2);
}

/// A run of a family's classes, first to last (see WeightedClassRun).
class Salts : public WeightedClassRun {
 public:
  Salts(const std::string& prefix, int first, int last, long start, int records)
      : WeightedClassRun(classNames(prefix, first, last), start, records) {}
};

inline bool isSeparator(const Material& m) { return SaltMix2Test::isSeparator(m); }

/// A record of a class's table: its unique ID, curves and single values,
/// melting and boiling points (0 where none is given).
struct RecordRow {
  long uid;
  int curves, singles;
  double tmp, tbp;
};

/// Expects the run to hold exactly the records of `rows`, in order, each
/// with its sets and transition points (those given in C converted at load).
inline void expectRecordsInOrder(const Salts& r, const std::vector<RecordRow>& rows) {
  EXPECT_EQ(r.start() + (long)rows.size(), r.end());
  for (size_t i = 0; i < rows.size() && r.start() + (long)i < r.end(); ++i) {
    const Material& m = r.record((long)i);
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].curves, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(rows[i].singles, FeAlloysTest::countSets(m).singles);
    EXPECT_NEAR(rows[i].tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(rows[i].tbp, m.getTbp(), 1e-9);
  }
}

/// The formula of a salt's full name, the label markup CC( )CC removed
/// ("CC(AlBr3)CC" gives "AlBr3").
inline std::string formulaOf(std::string name) {
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  return name;
}

/// The element symbols of a formula in the order it writes them ("AlBr3":
/// "Al Br").
inline std::string elementFamilyOf(const std::string& formula) {
  std::string family;
  std::set<std::string> seen;
  for (size_t i = 0; i < formula.size(); ++i) {
    if (!std::isupper((unsigned char)formula[i])) continue;
    std::string symbol(1, formula[i]);
    while (i + 1 < formula.size() && std::islower((unsigned char)formula[i + 1])) symbol += formula[++i];
    if (seen.insert(symbol).second) family += (family.empty() ? "" : " ") + symbol;
  }
  return family;
}

/// The molecular weight of a formula with the element records' weights.
inline double molecularWeightOf(const std::string& formula) {
  return SaltMix2Test::meanMolecularWeight({{100, formula}});
}

/// Expects a salt record to be what its formula says: a unique ID, the
/// element family the formula's symbols in its order, the composition in
/// weight and atom per cent of the formula's atoms with its molecular
/// weight, which the record takes.  `formula` is the name's formula unless
/// given (a solution names its solute and solvent).
inline void expectSaltIdentity(const Material& m, std::string formula = "") {
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  if (formula.empty()) formula = formulaOf(name);
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_EQ(elementFamilyOf(formula), str(m.getElementFamily()));
  const std::string composition = str(m.getComposition());
  SCOPED_TRACE(composition);
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
  EXPECT_NE(std::string::npos, composition.find(CompoStr::MW_LEAD_STR.text()));
  const std::map<int, double> atoms = SaltMix2Test::atomsAsWritten(formula);
  const std::map<std::string, double> atomPercent = SaltMix2Test::listBefore(composition, " (at %)");
  const std::map<std::string, double> weightPercent = SaltMix2Test::listBefore(composition, " (wt %)");
  ASSERT_EQ(atoms.size(), atomPercent.size());
  ASSERT_EQ(atoms.size(), weightPercent.size());
  const double mw = molecularWeightOf(formula);
  double total = 0;
  for (const auto& a : atoms) total += a.second;
  for (const auto& a : atoms) {
    const std::string symbol = Elements::ELEMENT_SYMBOLS[a.first].text();
    ASSERT_EQ(1u, atomPercent.count(symbol)) << symbol;
    EXPECT_NEAR(100 * a.second / total, atomPercent.at(symbol), 0.0051 + 1e-3 * atomPercent.at(symbol)) << symbol;
    const double wt = 100 * a.second * ElementTest::atomicWeights()[a.first] / mw;
    EXPECT_NEAR(wt, weightPercent.at(symbol), 0.0051 + 1e-3 * wt) << symbol;
  }
  EXPECT_NEAR(mw, m.getMolecularWeight(), 1e-4 * mw);
}

/// The salts whose source gives liquid sets from below the melting point,
/// and by how much (K): copper(I) bromide's conductance from 764 K (melting
/// at 765 K), gallium(III) bromide's melt data from 392 K (melting at 395 K,
/// the supercooled melt), potassium bromide's surface tension from 973 K
/// (1008.15 K), lanthanum bromide's conductance from 1050 K (1056 K),
/// lithium bromide's density and conductance from 760 K (823 K), sodium
/// bromide's viscosity from 1020 K (1023.15 K), aluminum chloride's melt
/// data from 465 K (465.65 K), silver chloride's viscosity from 723 K
/// (728.15 K), barium chloride's density from 980 K (1235.15 K), calcium
/// chloride's viscosity and surface tension from 980 K (1055.15 K),
/// cadmium chloride's conductance from 823 K (841.15 K), cerium chloride's
/// density from 1075 K (1090 K), potassium chloride's surface tension from
/// 873 K (1043.15 K), lanthanum chloride's melt data from 1075 K (1131 K),
/// lithium chloride's conductance from 710 K (883.15 K); the sources' own,
/// kept.
inline double liquidBelowMeltingPoint(long uid) {
  static const std::map<long, double> below = {{7422, 1.0}, {3465, 3.0}, {2440, 35.15}, {5180, 6.0}, {2441, 63.0}, {2442, 3.15}, {3435, 0.65}, {2445, 5.15},
                                               {3436, 255.15}, {3437, 75.15}, {3457, 18.15}, {3459, 15.0},
                                               {2447, 170.15}, {3442, 56.0}, {2448, 173.15}};
  const auto it = below.find(uid);
  return (it == below.end() ? 0.15 : it->second) + 1e-9;
}

/// The salts whose source gives the resistivity of the melt passing through
/// a minimum (a conductance maximum): mercury(II) bromide (3484), whose
/// cubic of the 1979 compilation falls from 0.050 ohm-m at 550 K to 0.0245
/// near 725 K and rises to 0.0286 at 800 K, as the mercury halide melts
/// conduct less as they heat; kept as quoted.  Indium trichloride (4534),
/// whose 1988 Arrhenius line has a negative slope in 1/T: its resistivity
/// rises from 0.0231 ohm-m at 859 K to 0.0298 at 967 K, the correlations'
/// own.
inline const std::set<long>& conductanceMaximum() {
  static const std::set<long> ids = {3484, 4534};
  return ids;
}

/// Expects the melting point below the boiling point where both are given,
/// and every liquid set but the heat capacities (given from a rounded
/// melting point) to start no lower than 0.15 K under the melting point
/// (a melting point in C whose source rounds the range to whole kelvins),
/// or by what liquidBelowMeltingPoint gives.
inline void expectTransitions(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const double belowMeltingPoint = liquidBelowMeltingPoint(m.getUniqueID());
  if (m.getTmp() > 0.1 && m.getTbp() > 0.1) {
    EXPECT_LT(m.getTmp(), m.getTbp());
  }
  if (m.getTmp() <= 0.1) return;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (q == LIQUID && p != DefinePropNames::HEAT_CAPACITY && p != DefinePropNames::SPECIFIC_HEAT) {
      EXPECT_LE(m.getTmp(), low(d) + belowMeltingPoint) << "property " << p;
    }
  });
}

/// How closely a salt's specific heat is its heat capacity over the
/// record's molecular weight: within 5e-5 (the sources divide by molecular
/// weights of their own, within a few 1e-5 of the element records'), and
/// within 1.2e-4 for strontium bromide (5967), whose bulletin divides by
/// 247.40 g/mol for the record's 247.428, cadmium chloride (3457), divided
/// by 183.30 for 183.317, within 3e-4 for boron chloride (2154), divided
/// by 117.2 for 117.17, and within 4e-4 for iron(II) chloride (4515), whose
/// melt's specific heat the bulletin divides by 126.80 for 126.753; the
/// sources' own.
inline double specificHeatTolerance(long uid) {
  return uid == 5967 || uid == 3457 ? 1.2e-4 : uid == 2154 ? 3e-4 : uid == 4515 ? 4e-4 : 5e-5;
}

/// Expects the specific heat of every phase that gives both to be its heat
/// capacity per gram of the record's molecular weight, on the same range:
/// within `tolerance` (the sources divide by a molecular weight of their
/// own, within a few 1e-5 of the element records').
inline void expectSpecificHeatsPerGram(const Material& m, double tolerance = 5e-5) {
  SCOPED_TRACE(str(m.getFullName()));
  for (int q : {SOLID, LIQUID, GAS}) {
    const BlockOfData* hc = DataTest::dataSet(m, DefinePropNames::HEAT_CAPACITY, q);
    const BlockOfData* sh = DataTest::dataSet(m, DefinePropNames::SPECIFIC_HEAT, q);
    EXPECT_EQ(hc == nullptr, sh == nullptr) << "phase " << q;
    if (!hc || !sh) continue;
    EXPECT_EQ(low(*hc), low(*sh));
    EXPECT_EQ(high(*hc), high(*sh));
    for (int k = 0; k <= 8; ++k) {
      const double T = low(*hc) + (high(*hc) - low(*hc)) * k / 8;
      const double perGram = valueAt(*hc, DefinePropNames::HEAT_CAPACITY, T) / m.getMolecularWeight();
      EXPECT_NEAR(perGram, valueAt(*sh, DefinePropNames::SPECIFIC_HEAT, T), tolerance * std::fabs(perGram))
          << "phase " << q << " at " << T << " K";
    }
  }
}

/// Expects every liquid curve positive over its range (dL/L past its
/// reference temperature), and the density, surface tension, viscosity and
/// resistivity falling and dL/L and the vapour pressure rising with
/// temperature (61 samples); the resistivities of conductanceMaximum() keep
/// their sign only.
inline void expectLiquidTrends(const Material& m) {
  using P = DefinePropNames;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (q != LIQUID || d.isSinglePointData()) return;
    SCOPED_TRACE(testing::Message() << str(m.getFullName()) << ", property " << p << ", orientation " << r);
    const bool pair = p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY;
    const int direction = p == P::DL_L || p == P::VAPOR_PRESSURE ? 1
                          : pair && conductanceMaximum().count(m.getUniqueID()) ? 0
                          : p == P::DENSITY || p == P::SURFACE_TENSION || p == P::VISCOSITY ||
                                  p == P::ELECTRICAL_RESISTIVITY
                              ? -1
                              : 0;
    double before = 0;
    for (int k = 0; k <= 60; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 60;
      const double v = valueAt(d, p, T);
      if (p != P::DL_L || k > 0) {
        EXPECT_GT(v, 0) << T << " K";
      }
      if (k > 0 && direction != 0) {
        EXPECT_GT(direction * (v - before), 0) << T << " K";
      }
      before = v;
    }
  });
}

/// The salt of a solutions record's name ("LiBr - CC(H2O)CC solutions"
/// gives "LiBr"); empty for any other name.
inline std::string solutionSaltOf(const std::string& name) {
  const std::string water = " - CC(H2O)CC solutions";
  if (name.size() <= water.size() || name.compare(name.size() - water.size(), water.size(), water) != 0) return "";
  return name.substr(0, name.size() - water.size());
}

/// Expects a record of a salt dissolved in water to hold no composition,
/// molecular weight or transition temperature of its own, the element
/// family "H O" and the salt's symbols, and every set under a liquid phase
/// with the composition it was measured on: w wt % of the salt (its
/// orientation "<w> wt% <salt>", or its phase "liquid, <w> wt% <salt>") as
/// mol % with the element records' weights, and its atoms.
inline void expectSolutionRecord(const Material& m) {
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  const std::string salt = solutionSaltOf(name);
  ASSERT_FALSE(salt.empty());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getChemicalCompoundName()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
  EXPECT_EQ("H O " + elementFamilyOf(salt), str(m.getElementFamily()));
  const double mSalt = molecularWeightOf(salt), mWater = molecularWeightOf("H2O");
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    ASSERT_GE(r, 0);
    const std::string phase = str(DataTest::phaseLabel(m, p, q));
    const std::string liquid = PhaseOrientationNames::LIQUID_PHASE.text();
    EXPECT_EQ(0u, phase.find(liquid)) << phase;
    const std::string orientation = str(DataTest::orientationLabel(m, p, q, r));
    std::istringstream label(orientation.find(" wt% ") != std::string::npos ? orientation
                                                                             : phase.substr(phase.find(", ") + 2));
    double w = 0;
    std::string unit, named;
    label >> w >> unit >> named;
    EXPECT_EQ("wt%", unit);
    EXPECT_EQ(salt, named);
    const double x = (100 * w / mSalt) / (w / mSalt + (100 - w) / mWater);
    const std::string composition = str(d.getComposition());
    const std::map<std::string, double> moles = SaltMix2Test::listBefore(composition, " (mol %)");
    ASSERT_EQ(2u, moles.size()) << composition;
    EXPECT_NEAR(x, moles.at(salt), 0.006) << composition;
    EXPECT_NEAR(100 - x, moles.at("H2O"), 0.006) << composition;
    EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
  });
}

/// The family checks of one salt record: its identity, transitions, the
/// liquid sets of its melt (the conductance pair and the expansion from the
/// density, as the binary mixtures' hold), its specific heats and the
/// liquid trends.  A separator has no unique ID, composition or data; a
/// solutions record is checked as expectSolutionRecord says.
/// Records in `ownExpansion` carry expansion curves the source gives apart
/// from the density (their class test holds them).
inline void expectSaltRecord(const Material& m, const std::set<long>& ownExpansion = {}) {
  if (isSeparator(m)) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  if (!solutionSaltOf(str(m.getFullName())).empty()) {
    expectSolutionRecord(m);
    expectLiquidTrends(m);
    return;
  }
  expectSaltIdentity(m);
  expectTransitions(m);
  SaltMix2Test::expectConductancePair(m);
  // (A melt's density given as a single value, germanium chloride's, comes
  // without expansion curves.)
  const BlockOfData* meltDensity = DataTest::dataSet(m, DefinePropNames::DENSITY, LIQUID);
  if (!ownExpansion.count(m.getUniqueID()) && !(meltDensity && meltDensity->isSinglePointData()))
    SaltMix2Test::expectExpansionFromDensity(m);
  expectSpecificHeatsPerGram(m, specificHeatTolerance(m.getUniqueID()));
  expectLiquidTrends(m);
}

}  // namespace SaltsTest
