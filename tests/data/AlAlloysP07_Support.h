// Aluminium alloy 2018 (zDefineAlAlloysP07) for its tests: the class loaded
// once, with 2017 in front of it for the data the two share; the alloy's
// unique ID and the short names of the properties its tests read.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2018 {

/// Alloys 2017 and 2018, loaded at index 470.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(6, 7, 470, 2);
  return g;
}

constexpr long UID = 30, UID_2017 = 29;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

}  // namespace AlAlloy2018
