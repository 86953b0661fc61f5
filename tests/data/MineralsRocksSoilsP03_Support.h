// The minerals, rocks and soils line from zDefineMineralsRocksSoilsP03 on, for
// its tests: a run of the classes loaded once with the atomic weights of
// the element records, and the family's record checks (kept general for
// every class of the family): the identity of a rock, mineral or building
// material record and of a separator, and the relations the sample-by-sample
// data keep (an average curve the mean of its samples, a property derived
// from three others by k = 4.184 a cp density).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/MineralsRocksSoilsP00_Support.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace min03 {

using BoridesTest::MaterialRow;
using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names and runs (see min00).
using min00::classNames;
using Minerals = min00::Rocks;

/// zDefineMineralsRocksSoilsP03 alone, loaded at an index away from 0.
inline const Minerals& p03() {
  static const Minerals m(3, 3, 40, 21);
  return m;
}

/// zDefineMineralsRocksSoilsP04 alone, loaded at an index away from 0.
inline const Minerals& p04() {
  static const Minerals m(4, 4, 40, 17);
  return m;
}

/// Expects every word of an element family to be an element symbol or the
/// complex-oxides tag.
inline void expectElementFamily(const Material& m) {
  std::set<std::string> symbols = {str(CompoStr::COMPLEX_OXIDES_FAMILY)};
  for (int j = 0; j < ElementTest::NUM_ELEMENTS; ++j) symbols.insert(Elements::ELEMENT_SYMBOLS[j].text());
  std::istringstream words(str(m.getElementFamily()));
  std::string w;
  int n = 0;
  while (words >> w) {
    ++n;
    EXPECT_TRUE(symbols.count(w)) << str(m.getFullName()) << ": \"" << w << "\" in its element family";
  }
  EXPECT_GT(n, 0) << str(m.getFullName()) << ": no element family";
}

/// The family's check of one record: a separator carries the break name,
/// at most the tag "Si" and nothing else; a material has its unique ID, a
/// name, an element family of symbols, and, where its composition states a
/// molecular weight, that weight.
inline void expectMineralRecord(const Material& r, bool separator) {
  if (separator) {
    const std::string family = str(r.getElementFamily());
    EXPECT_TRUE(family.empty() || family == "Si") << family;
    SimpleOxidesTest::expectSeparator(r, family);
    return;
  }
  EXPECT_GT(r.getUniqueID(), 0);
  EXPECT_FALSE(str(r.getFullName()).empty());
  expectElementFamily(r);
  const std::string compo = str(r.getComposition());
  if (compo.find("MW =") != std::string::npos) {
    EXPECT_GT(r.getMolecularWeight(), 0.0) << str(r.getFullName());
  } else {
    EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
  }
}

/// Expects the composition a formula's atoms give (atom per cent from
/// CompoStr), followed by " (nominal)".
inline void expectNominalFormula(const Material& m, std::vector<int> elements, std::vector<double> atoms,
                                 bool withWeight) {
  int count = (int)elements.size();
  const FXString made = withWeight ? CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, elements.data(), atoms.data())
                                   : CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements.data(), atoms.data());
  EXPECT_EQ(str(made) + " (nominal)", str(m.getComposition())) << str(m.getFullName());
  EXPECT_EQ(0, count);
}

/// Expects an average set to be the mean of its samples' sets over its
/// range (within `tolerance` of the mean), the samples' ranges reaching
/// over it to within `reach` K.
inline void expectMeanOf(const BlockOfData& average, const std::vector<const BlockOfData*>& samples, int property,
                         double tolerance = 0.002, double reach = 20) {
  ASSERT_FALSE(samples.empty());
  const double lo = average.getTemperature(0), hi = average.getTemperature(average.getNumOfEqu());
  for (const BlockOfData* s : samples) {
    ASSERT_NE(nullptr, s);
    EXPECT_LE(s->getTemperature(0), lo + reach);
    EXPECT_GE(s->getTemperature(s->getNumOfEqu()), hi - reach);
  }
  for (int i = 0; i <= 10; ++i) {
    const double x = lo + (hi - lo) * i / 10;
    double mean = 0;
    for (const BlockOfData* s : samples) mean += valueAt(*s, property, x);
    mean /= samples.size();
    EXPECT_NEAR(mean, valueAt(average, property, x), tolerance * mean) << x;
  }
}

/// The thermal-conductivity triple k = 4.184 a cp density (W/cm-K, cm2/s,
/// cal/g-K, g/cm3), each a set or, for the density, a constant when `rho`
/// is null: expects it to hold over [lo, hi] within `tolerance`.
inline void expectConductivityTriple(const BlockOfData& k, const BlockOfData& a, const BlockOfData& cp,
                                     const BlockOfData* rho, double density, double lo, double hi,
                                     double tolerance) {
  for (int i = 0; i <= 20; ++i) {
    const double x = lo + (hi - lo) * i / 20;
    const double d = rho ? valueAt(*rho, P::DENSITY, x) : density;
    const double product = 4.184 * valueAt(a, P::THERMAL_DIFFUSIVITY, x) * valueAt(cp, P::SPECIFIC_HEAT, x) * d;
    const double kv = valueAt(k, P::THERMAL_CONDUCTIVITY, x);
    EXPECT_NEAR(kv, product, tolerance * kv) << x << " K";
  }
}

}  // namespace min03
