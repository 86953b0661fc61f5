// Aluminium alloy 2011 (zDefineAlAlloysP04) for its tests: the class loaded
// once, the alloy's unique ID, its test temperatures and the short names of
// the properties its tests read.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2011 {

/// The separator and alloy 2011, loaded at index 440.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(4, 4, 440, 2);
  return g;
}

constexpr long UID = 27;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The five test temperatures of the rupture and creep sets, in kelvin, in
/// the order of their orientations (creep strength, rupture) and phases
/// (isochronous curves): 75 F, 100 C, 300 F, 350 F, 400 F.
inline double testTemperature(int i) {
  switch (i) {
    case 0: return TempConversion::convertFtoK(75);
    case 1: return TempConversion::convertCtoK(100);
    case 2: return TempConversion::convertFtoK(300);
    case 3: return TempConversion::convertFtoK(350);
    default: return TempConversion::convertFtoK(400);
  }
}

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

}  // namespace AlAlloy2011
