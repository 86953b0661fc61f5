// Aluminium alloys 2139, 2198 and 2214 and the separator before 2214
// (zDefineAlAlloysP14) for their tests: the class loaded once, the records'
// unique IDs and the short names of the properties their tests read.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloysP14 {

using AlAlloysTest::FSN;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH;

/// The unique IDs of the three alloys.
constexpr long A2139 = 18895, A2198 = 10239, A2214 = 8993;

/// The four records, loaded at index 550.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(14, 14, 550, 4);
  return g;
}

/// The set at (property, phase, orientation) of the record of that ID.
inline const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

/// The set at that key of the record, or null.
inline const BlockOfData* find(long uid, int property, int phase, int orientation = -1) {
  return DataTest::dataSet(records().byId(uid), property, phase, orientation);
}

/// The value of a set at the end of its range.
inline double lastValue(const BlockOfData& d, int property) {
  return valueAt(d, property, d.getTemperature(d.getNumOfEqu()));
}

/// Expects the set's last segment to be a constant: the curve at its inner
/// breakpoint, its end and midway between (in log cycles) all equal.
inline void expectLevelEnd(const BlockOfData& d, int property) {
  const int n = d.getNumOfEqu();
  const double a = d.getTemperature(n - 1), b = d.getTemperature(n);
  const double level = valueAt(d, property, a);
  EXPECT_NEAR(level, valueAt(d, property, std::sqrt(a * b)), 1e-6 * level);
  EXPECT_NEAR(level, valueAt(d, property, b), 1e-6 * level);
}

}  // namespace AlAlloysP14
