// Aluminium alloy 2017 (zDefineAlAlloysP06) for its tests: the class loaded
// once, the alloy's unique ID and the short names of the properties its
// tests read.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2017 {

/// Alloy 2017, loaded at index 460.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(6, 6, 460, 1);
  return g;
}

constexpr long UID = 29;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

}  // namespace AlAlloy2017
