// The thermal barrier coating class, zDefineThermalBarrierCoatingsP00, for
// its tests: a run of the class with the atomic weights, the composition a
// coating alloy's atom per cent give, and the expansion relations its
// dL/L, mean and instantaneous coefficients follow.  The family record
// checks are the insulators' (ins00).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/ThermalInsulatorsP00_Support.h"
#include "model/CompoStr.h"

namespace tbc00 {

using ins00::across;
using ins00::expectRows;
using ins00::expectVersion;
using ins00::Row;
using ins00::P;
using ins00::str;
using ins00::valueAt;

/// Names of the coating classes first to last ("zDefineThermalBarrierCoatingsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineThermalBarrierCoatingsP", first, last, 2);
}

/// A run of the coating classes, first to last (see WeightedClassRun).
class Coatings : public WeightedClassRun {
 public:
  Coatings(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The composition text of an alloy given as (element index, atom per
/// cent) pairs, the first 0 for the balance, with the element records'
/// weights.
inline std::string atomPercentComposition(std::vector<std::pair<int, double>> amounts) {
  std::vector<int> elements;
  std::vector<double> atoms;
  for (const auto& a : amounts) {
    elements.push_back(a.first);
    atoms.push_back(a.second);
  }
  int count = (int)amounts.size();
  return str(CompoStr::getCompoStr_from_at(ElementTest::atomicWeights(), &count, elements.data(), atoms.data()));
}

/// Expects a mean coefficient to be dL/L / (T - Tref) and, where given, an
/// instantaneous one the slope of dL/L, over the expansion's range (the
/// mean away from Tref, where the ratio is ill-conditioned); `tolerance`
/// of the largest mean coefficient.
inline void expectExpansionCoefficients(const BlockOfData& dll, const BlockOfData& mte, const BlockOfData* cte,
                                        double tolerance) {
  const double ref = dll.getRefTemperatureK(), lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, ref), 1e-9);
  double scale = 0;
  for (double x : across(lo, hi, 24)) scale = std::fmax(scale, std::fabs(valueAt(mte, P::MTE, x)));
  for (double x : across(lo, hi, 24)) {
    if (std::fabs(x - ref) > 25) {
      EXPECT_NEAR(valueAt(dll, P::DL_L, x) / (x - ref), valueAt(mte, P::MTE, x), tolerance * scale) << x << " K";
    }
    if (cte) {
      const double h = 0.01, a = std::fmax(lo, x - h), b = std::fmin(hi, x + h);
      EXPECT_NEAR((valueAt(dll, P::DL_L, b) - valueAt(dll, P::DL_L, a)) / (b - a), valueAt(*cte, P::CTE, x),
                  tolerance * scale)
          << x << " K";
    }
  }
}

}  // namespace tbc00
