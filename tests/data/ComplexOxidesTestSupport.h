// The complex-oxide family, zDefineComplexOxidesP00 onwards, for its tests: a
// run of its classes loaded once with the atomic weights of the element
// records, the record table of a class, and the relations its expansion,
// diffusivity and elastic sets follow.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "model/RawData.h"
#include "support/DataTestSupport.h"

namespace ComplexOxidesTest {

using ElementTest::atomicWeights;
using ElementTest::str;

/// Names of the family's classes first to last ("zDefineComplexOxidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineComplexOxidesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Oxides : public WeightedClassRun {
 public:
  Oxides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}

  /// The value of a set at x (orientation -1: the phase-level set).
  double value(long uid, int property, int phase, int orientation, double x) const {
    return FeAlloysTest::valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// The run of zDefineComplexOxidesP<part> alone, loaded on first use at
/// `start` (an index away from 0).
inline const Oxides& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<Oxides>> runs;
  std::unique_ptr<Oxides>& r = runs[part];
  if (!r) r.reset(new Oxides(part, part, start, records));
  return *r;
}

/// A material of a class's record table: its position, what it says of
/// itself and how many curves and single values it holds.
struct MaterialRow {
  int position;
  long uid;
  const char* fullName;
  std::string family;
  std::string composition;  // the text the record's builder gives
  int curves, singles;
  double meltingK = 0;  // 0: not given
};

/// The composition text and molecular weight a compound of that formula
/// gets from the atomic weights.
inline std::string formula(const std::vector<SimpleOxidesTest::Atoms>& atoms) {
  return SimpleOxidesTest::formulaComposition(atoms);
}

/// A formula's element indices and amounts as the composition builders take
/// them.
struct AtomArrays {
  std::vector<int> elements;
  std::vector<double> amounts;
  int count;
  explicit AtomArrays(const std::vector<SimpleOxidesTest::Atoms>& atoms) : count((int)atoms.size()) {
    for (const SimpleOxidesTest::Atoms& a : atoms) {
      elements.push_back(a.element);
      amounts.push_back(a.atoms);
    }
  }
};

/// The composition text of a formula in atom counts without the molecular
/// weight (getCompoStr_from_at).
inline std::string atomic(const std::vector<SimpleOxidesTest::Atoms>& atoms) {
  AtomArrays a(atoms);
  return str(CompoStr::getCompoStr_from_at(atomicWeights(), &a.count, a.elements.data(), a.amounts.data()));
}

/// The composition text of a mixture of compounds named as in its full name
/// ("85 CC(CeO2)CC - 15 CC(Gd2O3)CC (wt %)").
inline std::string compounds(const char* name) {
  return str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), name));
}

/// The composition text of a mixture named by its compounds and given by
/// its atoms (getCompoStrForSaltMixesCompoundsAndAtoms).
inline std::string compoundsAndAtoms(const char* name, const std::vector<SimpleOxidesTest::Atoms>& atoms) {
  AtomArrays a(atoms);
  return str(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(atomicWeights(), &a.count, a.elements.data(),
                                                                a.amounts.data(), name));
}

/// Expects each material of the table at its position, with its molecular
/// weight where the composition states one and its melting point.
template <std::size_t M>
void expectMaterials(const Oxides& run, const MaterialRow (&materials)[M]) {
  for (const MaterialRow& m : materials) {
    const Material& r = run.record(m.position);
    EXPECT_EQ(m.uid, r.getUniqueID());
    EXPECT_EQ(m.fullName, str(r.getFullName()));
    EXPECT_EQ(m.family, str(r.getElementFamily())) << m.fullName;
    EXPECT_EQ(m.composition, str(r.getComposition())) << m.fullName;
    EXPECT_EQ(m.composition.find("MW =") != std::string::npos, r.getMolecularWeight() > 1.0) << m.fullName;
    EXPECT_EQ(m.curves, FeAlloysTest::countSets(r).curves) << m.fullName;
    EXPECT_EQ(m.singles, FeAlloysTest::countSets(r).singles) << m.fullName;
    EXPECT_DOUBLE_EQ(m.meltingK, r.getTmp()) << m.fullName;
  }
}

/// Expects the run to hold exactly these separators (by position) and
/// materials.
template <std::size_t S, std::size_t M>
void expectRecords(const Oxides& run, const int (&separators)[S], const MaterialRow (&materials)[M]) {
  EXPECT_EQ(run.start() + (long)(S + M), run.end());
  for (int s : separators) SimpleOxidesTest::expectSeparator(run.record(s), "O");
  expectMaterials(run, materials);
}

/// Expects a phase-level density to be its value at 293 K over the cube of
/// 1 + dL/L of the given expansion set, within `tolerance` (relative).
inline void expectDensityFollowsExpansion(const BlockOfData& density, const BlockOfData& dll, double tolerance) {
  const double lo = std::fmax(density.getTemperature(0), dll.getTemperature(0));
  const double hi = std::fmin(density.getTemperature(density.getNumOfEqu()), dll.getTemperature(dll.getNumOfEqu()));
  const double rho293 = FeAlloysTest::valueAt(density, DefinePropNames::DENSITY, 293);
  for (int i = 0; i <= 20; ++i) {
    const double x = lo + (hi - lo) * i / 20;
    const double e = FeAlloysTest::valueAt(dll, DefinePropNames::DL_L, x);
    EXPECT_NEAR(1.0, FeAlloysTest::valueAt(density, DefinePropNames::DENSITY, x) * std::pow(1 + e, 3) / rho293,
                tolerance)
        << x;
  }
}

/// Expects the loop-made specific heat of one slot (orientation -1: the
/// phase-level set) to be its heat capacity's text with the record's
/// molecular-weight text after each segment, both of the four-coefficient
/// form.
inline void expectHeatPairCarriesTheMolecularWeight(const Oxides& run, long uid, int phase, int orientation) {
  const Material& m = run.byId(uid);
  const BlockOfData& hc = run.at(uid, DefinePropNames::HEAT_CAPACITY, phase, orientation);
  const BlockOfData& sh = run.at(uid, DefinePropNames::SPECIFIC_HEAT, phase, orientation);
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu()) << uid;
  for (int k = 0; k < hc.getNumOfEqu(); ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(m.getMolecularWeightStr()), str(sh.getEquation(k))) << uid << " " << k;
  EXPECT_EQ(4, hc.getEquationType()) << uid;
  EXPECT_EQ(4, sh.getEquationType()) << uid;
}

/// Expects the loop-made heat pair of one slot to be one data set written
/// twice: the specific heat carries the molecular weight (as above) and
/// repeats the heat capacity's breakpoints, labels, note, reference and
/// version history.
inline void expectLoopedHeatPair(const Oxides& run, long uid, int phase, int orientation) {
  expectHeatPairCarriesTheMolecularWeight(run, uid, phase, orientation);
  const BlockOfData& hc = run.at(uid, DefinePropNames::HEAT_CAPACITY, phase, orientation);
  const BlockOfData& sh = run.at(uid, DefinePropNames::SPECIFIC_HEAT, phase, orientation);
  for (int k = 0; k <= hc.getNumOfEqu() && k <= sh.getNumOfEqu(); ++k)
    EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k)) << uid << " breakpoint " << k;
  EXPECT_EQ(str(hc.note), str(sh.note)) << uid;
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference())) << uid;
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr())) << uid;
  EXPECT_EQ(run.phaseLabel(uid, DefinePropNames::HEAT_CAPACITY, phase),
            run.phaseLabel(uid, DefinePropNames::SPECIFIC_HEAT, phase))
      << uid;
  if (orientation >= 0) {
    EXPECT_EQ(run.orientationLabel(uid, DefinePropNames::HEAT_CAPACITY, phase, orientation),
              run.orientationLabel(uid, DefinePropNames::SPECIFIC_HEAT, phase, orientation))
        << uid;
  }
}

/// The same for the phase-level pair of each record.
inline void expectHeatPairsCarryTheMolecularWeight(const Oxides& run, const std::vector<long>& uids) {
  for (long uid : uids) expectHeatPairCarriesTheMolecularWeight(run, uid, 0, -1);
}

/// Expects a polynomial heat capacity and specific heat of one phase to
/// differ by the record's molecular weight over the sets' range, within
/// `tolerance` (relative).
inline void expectSpecificHeatPerMolarMass(const Oxides& run, long uid, int phase, double tolerance) {
  const BlockOfData& hc = run.at(uid, DefinePropNames::HEAT_CAPACITY, phase);
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  const double mw = run.byId(uid).getMolecularWeight();
  for (int i = 0; i <= 40; ++i) {
    const double x = lo * std::pow(hi / lo, i / 40.0);
    EXPECT_NEAR(mw,
                run.value(uid, DefinePropNames::HEAT_CAPACITY, phase, -1, x) /
                    run.value(uid, DefinePropNames::SPECIFIC_HEAT, phase, -1, x),
                tolerance * mw)
        << uid << " at " << x;
  }
}

/// Expects E, G, Poisson's ratio and the bulk modulus of one slot to be one
/// isotropic solid, E = 2G (1 + v) and B = E / 3 (1 - 2v), within
/// `tolerance` (relative), over [lo, hi].
inline void expectIsotropicModuli(const Oxides& run, long uid, double lo, double hi, double tolerance) {
  using P = DefinePropNames;
  for (int i = 0; i <= 20; ++i) {
    const double x = lo + (hi - lo) * i / 20;
    const double e = run.value(uid, P::ELASTIC_MODULUS, 0, -1, x), g = run.value(uid, P::SHEAR_MODULUS, 0, -1, x);
    const double v = run.value(uid, P::POISSONS_RATIO, 0, -1, x), b = run.value(uid, P::BULK_MODULUS, 0, -1, x);
    EXPECT_NEAR(1.0, 2 * g * (1 + v) / e, tolerance) << uid << " at " << x;
    EXPECT_NEAR(1.0, e / (3 * (1 - 2 * v)) / b, tolerance) << uid << " at " << x;
  }
}

/// Expects a melt (phase 1) to expand from its melting point `from` with the
/// constant coefficient `cte`: dL/L and the MTE referred to `from`, dL/L 0
/// there, CTE and MTE the constant, the density falling with (1 + dL/L)^3.
inline void expectMeltExpansion(const Oxides& run, long uid, double from, double cte) {
  using P = DefinePropNames;
  EXPECT_DOUBLE_EQ(from, run.at(uid, P::DL_L, 1).getRefTemperatureK()) << uid;
  EXPECT_DOUBLE_EQ(from, run.at(uid, P::MTE, 1).getRefTemperatureK()) << uid;
  EXPECT_NEAR(0, run.value(uid, P::DL_L, 1, -1, from), 1e-9) << uid;
  const BlockOfData& dll = run.at(uid, P::DL_L, 1);
  const double to = dll.getTemperature(dll.getNumOfEqu());
  const double rho = run.value(uid, P::DENSITY, 1, -1, from);
  for (int i = 0; i <= 10; ++i) {
    const double x = from + (to - from) * i / 10;
    for (int p : {P::CTE, P::MTE}) EXPECT_NEAR(cte, run.value(uid, p, 1, -1, x), 1e-14) << uid << " " << p << " " << x;
    EXPECT_NEAR(1.0, run.value(uid, P::DENSITY, 1, -1, x) * std::pow(1 + run.value(uid, P::DL_L, 1, -1, x), 3) / rho,
                1e-4)
        << uid << " at " << x;
  }
}

/// Expects a record's single room-temperature E, G, Poisson's ratio and bulk
/// modulus to be one isotropic solid, E = 2G (1 + v) and B = E / 3 (1 - 2v),
/// within `tolerance` (relative).
inline void expectIsotropicSingleModuli(const Oxides& run, long uid, double tolerance) {
  using P = DefinePropNames;
  const double e = run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
               g = run.value(uid, P::SHEAR_MODULUS, 0, -1, 293.15);
  const double v = run.value(uid, P::POISSONS_RATIO, 0, -1, 293.15), b = run.value(uid, P::BULK_MODULUS, 0, -1, 293.15);
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_TRUE(run.at(uid, p, 0).isSinglePointData()) << uid << " " << p;
  EXPECT_NEAR(1.0, 2 * g * (1 + v) / e, tolerance) << uid;
  EXPECT_NEAR(1.0, e / (3 * (1 - 2 * v)) / b, tolerance) << uid;
}

/// Expects a creep-rate curve (stress over minimum creep rate) of one slot to
/// run through each of its measured points ("rate stress") within
/// `tolerance` of the stress (relative), and returns the number of points.
inline int expectCreepThroughItsPoints(const Oxides& run, long uid, int phase, int orientation, double tolerance) {
  const RawData raw = run.orientation(uid, DefinePropNames::CREEP_RATE, phase, orientation)->getRawData();
  for (const FXString& text : raw.getDataPoints()) {
    const std::string point = str(text);
    const double rate = std::strtod(point.c_str(), nullptr);
    const double stress = std::strtod(point.c_str() + point.find(' '), nullptr);
    EXPECT_NEAR(1.0, run.value(uid, DefinePropNames::CREEP_RATE, phase, orientation, rate) / stress, tolerance)
        << uid << " " << phase << " " << orientation << " " << point;
  }
  return raw.getNumDataPoints();
}

/// Expects every data set of the run's first `records` records to carry the
/// version history `expected(uid, property, phase, orientation)` names.
template <class Expected>
void expectHistories(const Oxides& run, int records, Expected expected) {
  for (int i = 0; i < records; ++i) {
    const long uid = run.record(i).getUniqueID();
    DataTest::forEachDataSet(run.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(expected(uid, p, q, o), str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << q << " " << o;
    });
  }
}

/// Expects the handbook cases of a class: each row without a source agrees
/// with the data (`agreeing` of them compared), each source's own row stays
/// recorded as the source's.
template <std::size_t N>
void expectHandbookCases(const HandbookCheck::Family& f, const HandbookCheck::Case (&cases)[N], int agreeing) {
  int checked = 0;
  for (const HandbookCheck::Case& c : cases) {
    if (c.source != HandbookCheck::Source::NONE)
      f.expectSourcesOwn(c);
    else if (f.expectAgrees(c))
      ++checked;
  }
  EXPECT_EQ(agreeing, checked);
}

}  // namespace ComplexOxidesTest
