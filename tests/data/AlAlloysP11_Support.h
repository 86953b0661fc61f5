// Aluminium alloys 2025, 2036, 2043, 2048 and 2050 (zDefineAlAlloysP11) for
// their tests: the class loaded once, the records' unique IDs and the short
// names of the properties their tests read.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloysP11 {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH;

/// The unique IDs of the five records, in load order.
constexpr long A2025 = 34, A2036 = 35, A2043 = 18897, A2048 = 8994, A2050 = 18896;

/// The five records, loaded at index 520.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(11, 11, 520, 5);
  return g;
}

/// The set at (property, phase, orientation) of the record of that ID.
inline const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

}  // namespace AlAlloysP11
