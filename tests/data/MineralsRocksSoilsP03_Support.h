// The minerals, rocks and soils line from zDefineMineralsRocksSoilsP03 on, for
// its tests: its classes loaded once with the atomic weights of the element
// records, the family's class names, runs and record checks (from the
// family header), and the relations the sample-by-sample data keep (an
// average curve the mean of its samples, a property derived from three
// others by k = 4.184 a cp density).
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
#include "data/MineralsRocksSoilsTestSupport.h"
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

/// The family's class names and runs (see MineralsRocksSoilsTest).
using MineralsRocksSoilsTest::classNames;
using Minerals = MineralsRocksSoilsTest::Rocks;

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

/// The family's record checks (see MineralsRocksSoilsTest).
using MineralsRocksSoilsTest::expectElementFamily;
using MineralsRocksSoilsTest::expectMineralRecord;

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
