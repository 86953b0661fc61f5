// The nitride and beryllide family, zDefineNitridesBeryllidesP00 onwards,
// for its tests: a run of its classes loaded with the atomic weights of the
// element records, and the checks several of its classes share (a
// polycrystal's expansion as the mean of its axes', a density from the
// polycrystal's expansion, a diffusivity as the conductivity over heat
// capacity and density) and the handbook audit of a class's records.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace NitridesBeryllidesTest {

using BoridesTest::expectRecords;
using BoridesTest::expectSpecificHeatOfFit;
using BoridesTest::MaterialRow;
using CarbidesTest::expectSpecificHeatOfCurve;
using ElementTest::str;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineNitridesBeryllidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineNitridesBeryllidesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class NitridesBeryllides : public WeightedClassRun {
 public:
  NitridesBeryllides(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the polycrystal's coefficient (orientation 0) of each expansion
/// property to be the mean of the axes' (orientations 1 to `axes`, the
/// a-axis counted `aWeight` times: 2 for a hexagonal cell) at the
/// temperatures given.
inline void expectPolycrystalIsAxisMean(const WeightedClassRun& run, long uid, int axes, int aWeight,
                                        const std::vector<double>& temperatures) {
  for (int p : {DefinePropNames::CTE, DefinePropNames::MTE})
    for (double T : temperatures) {
      double sum = aWeight * valueAt(run.at(uid, p, 0, 1), p, T);
      for (int o = 2; o <= axes; ++o) sum += valueAt(run.at(uid, p, 0, o), p, T);
      const double poly = valueAt(run.at(uid, p, 0, 0), p, T);
      EXPECT_NEAR(poly, sum / (aWeight + axes - 1), 1e-3 * std::fabs(poly) + 1e-12) << uid << " " << p << " " << T;
    }
}

/// Expects the phase-level density to be its value at 293 K over (1 +
/// dL/L)^3 of the polycrystal (orientation 0) at the temperatures given.
inline void expectDensityFromPolycrystalExpansion(const WeightedClassRun& run, long uid,
                                                  const std::vector<double>& temperatures) {
  using P = DefinePropNames;
  const double rho293 = valueAt(run.at(uid, P::DENSITY, 0), P::DENSITY, 293.0);
  for (double T : temperatures) {
    const double e = valueAt(run.at(uid, P::DL_L, 0, 0), P::DL_L, T);
    EXPECT_NEAR(rho293, valueAt(run.at(uid, P::DENSITY, 0), P::DENSITY, T) * std::pow(1 + e, 3), 1e-4 * rho293)
        << uid << " " << T;
  }
}

/// Expects the diffusivity of an orientation to be the conductivity of the
/// same orientation over 4.184 times the phase's specific heat and density,
/// within `tolerance`, at the temperatures given.
inline void expectDiffusivityFromConductivity(const WeightedClassRun& run, long uid, int kOrientation,
                                              int diffusivityOrientation, const std::vector<double>& temperatures,
                                              double tolerance) {
  using P = DefinePropNames;
  for (double T : temperatures) {
    const double k = valueAt(run.at(uid, P::THERMAL_CONDUCTIVITY, 0, kOrientation), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double rho = valueAt(run.at(uid, P::DENSITY, 0), P::DENSITY, T);
    const double a = valueAt(run.at(uid, P::THERMAL_DIFFUSIVITY, 0, diffusivityOrientation), P::THERMAL_DIFFUSIVITY, T);
    EXPECT_NEAR(k / (4.184 * cp * rho), a, tolerance * a) << uid << " " << kOrientation << " " << T;
  }
}

/// The records of the family's class `part` for the handbook audits,
/// loaded once per class and looked up by unique ID.
inline const HandbookCheck::Family& handbookRun(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> runs;
  std::unique_ptr<HandbookCheck::Family>& run = runs[part];
  if (!run) run.reset(new HandbookCheck::Family(classNames(part, part), 40, HandbookCheck::Family::BY_UNIQUE_ID));
  return *run;
}

/// Short names the family's handbook audits write their rows with, beside
/// HandbookCheck::Shorthand.
namespace Shorthand {
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
}  // namespace Shorthand

/// Expects the curves the class `part` supplies (neither quoted nor single
/// values) of the `positive` properties to stay non-negative, its specific
/// heats to rise and its densities and the `falling` properties to fall on
/// heating, up to `upTo` K.
inline void expectSuppliedCurvesKeepSignAndTrend(int part, const std::vector<int>& positive, double upTo,
                                                 const std::vector<int>& falling = {}) {
  const HandbookCheck::Family& run = handbookRun(part);
  run.expectNonNegative(positive);
  run.expectTrend(DefinePropNames::SPECIFIC_HEAT, 1, 0.002, upTo);
  run.expectTrend(DefinePropNames::DENSITY, -1, 0.0005, upTo);
  for (int p : falling) run.expectTrend(p, -1, 0.002, upTo);
}

/// The value of a run's set at a temperature (orientation -1: phase level).
inline double valueOf(const WeightedClassRun& run, long uid, int property, double T, int phase = 0,
                      int orientation = -1) {
  return valueAt(run.at(uid, property, phase, orientation), property, T);
}

/// Expects every case to agree with the records of the family's class
/// `part`.
inline void expectHandbookCasesAgree(int part, const std::vector<HandbookCheck::Case>& cases) {
  const HandbookCheck::Family& run = handbookRun(part);
  int checked = 0;
  for (const HandbookCheck::Case& c : cases)
    if (run.expectAgrees(c)) ++checked;
  EXPECT_EQ((int)cases.size(), checked);
}

}  // namespace NitridesBeryllidesTest
