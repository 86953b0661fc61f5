// Aluminium alloy 2021 (zDefineAlAlloysP09) for its tests: the class loaded
// once, the alloy's unique ID, its test temperatures and the short names of
// the properties its tests read.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace AlAlloy2021 {

/// Alloy 2021, loaded at index 490.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(9, 9, 490, 1);
  return g;
}

constexpr long UID = 32;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

/// The creep strength of total-strain level q by its master curve (which
/// carries its own constant) at T (K) and t (h).
inline double masterCreepStrength(int q, double T, double hours) {
  const BlockOfData& m = set(CS, q, 8);
  return DataChecker::value(m, CS, LarsonMillerCheck::parameter(T, m.getLMP_Constant(), hours));
}

}  // namespace AlAlloy2021
