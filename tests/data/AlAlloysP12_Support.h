// Aluminium alloys 2090 and 2117 and the separator between them
// (zDefineAlAlloysP12) for their tests: the class loaded once, the records'
// unique IDs and the short names of the properties their tests read.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloysP12 {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, CRR = DefinePropNames::CREEP_RATE;

/// The unique IDs of the two alloys.
constexpr long A2090 = 36, A2117 = 37;

/// The three records, loaded at index 530.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(12, 12, 530, 3);
  return g;
}

/// The set at (property, phase, orientation) of the record of that ID.
inline const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

/// The set at that key of the record, or null.
inline const BlockOfData* find(long uid, int property, int phase, int orientation) {
  return DataTest::dataSet(records().byId(uid), property, phase, orientation);
}

}  // namespace AlAlloysP12
