// Haynes 25 (zDefineCobaltAlloysP02) for its tests: the class loaded once
// away from index 0, its sets by property, phase and orientation, and the
// value of a set or of one of its segments as the program shows it.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "data/CobaltAlloysTestSupport.h"

namespace Haynes25Test {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

inline const Alloys &haynes25() {
  static const Alloys run(2, 2, 80, 1);
  return run;
}

constexpr long H25 = 472;

/// The mechanical properties of the record's later sets.
constexpr int SSC = P::TRUE_STRESS_TRUE_STRAIN, FSN = P::FATIGUE_S_N_CURVE, CRS = P::CREEP_STRENGTH,
              CRR = P::CREEP_RATE, IC = P::ISOCHRONOUS_CREEP, SR = P::STRESS_RUPTURE;

/// A Fahrenheit test temperature in kelvin, as the class converts it.
inline double fToK(double f) { return (f - 32) / 1.8 + 273.15; }

/// The record's set of the property, phase and orientation (-1: the
/// phase-level set); a failure when there is none.
inline const BlockOfData &set(int property, int phase, int orientation = -1) {
  return haynes25().at(H25, property, phase, orientation);
}

/// The value of the set at x.
inline double at(int property, int phase, double x, int orientation = -1) {
  return valueAt(set(property, phase, orientation), property, x);
}

/// The value of one segment of a set at x, as the program evaluates it
/// (ln x, ln y or both by the set's fit type).
inline double value(const BlockOfData &d, int property, int segment, double x) {
  FormattedEquation f;
  f.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(segment), false, 1.0);
  return f.value(x);
}

/// Expects the segments of a set to meet at every inner breakpoint within
/// `tolerance` of the value there.
inline void expectSegmentsMeet(const BlockOfData &d, int property, double tolerance) {
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    const double x = d.getTemperature(i), left = value(d, property, i - 1, x);
    EXPECT_NEAR(left, value(d, property, i, x), tolerance * std::fabs(left)) << x;
  }
}

/// Number of orientation-level sets in a phase of a property, and whether
/// the phase holds a phase-level set.
inline int orientationSets(int property, int phase, bool *phaseLevel = nullptr) {
  if (phaseLevel) *phaseLevel = haynes25().find(H25, property, phase) != nullptr;
  int n = 0;
  for (int o = 0; o < 64; ++o)
    if (haynes25().find(H25, property, phase, o)) ++n;
  return n;
}

/// Expects n orientation-level sets in a phase of a property and no
/// phase-level set.
inline void expectOrientationSets(int property, int phase, int n) {
  bool phaseLevel = true;
  EXPECT_EQ(n, orientationSets(property, phase, &phaseLevel));
  EXPECT_FALSE(phaseLevel);
}

}  // namespace Haynes25Test
