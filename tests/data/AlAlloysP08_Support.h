// Aluminium-lithium alloy 2020 (zDefineAlAlloysP08) for its tests: the class
// loaded once, the alloy's unique ID, its test temperatures and the short
// names of the properties its tests read.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2020 {

/// Alloy 2020, loaded at index 480.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(8, 8, 480, 1);
  return g;
}

constexpr long UID = 31;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

/// The six test temperatures of the rupture, creep and isochronous sets (K):
/// 75 F, 100 C, 300 F, 350 F, 400 F, 500 F.
inline double testTemperature(int i) {
  const double f[] = {75, 0, 300, 350, 400, 500};
  return i == 1 ? TempConversion::convertCtoK(100) : TempConversion::convertFtoK(f[i]);
}

}  // namespace AlAlloy2020
