// The complex-oxide family, zDefineComplexOxidesP00 onwards, for its tests: a
// run of its classes loaded once with the atomic weights of the element
// records, the record table of a class, and the relations its expansion,
// diffusivity and elastic sets follow.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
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

}  // namespace ComplexOxidesTest
