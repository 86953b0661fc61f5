// Aluminium alloy 2014 (zDefineAlAlloysP05) for its tests: the class loaded
// once, the alloy's unique ID, its test temperatures and the short names of
// the properties its tests read.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace AlAlloy2014 {

/// Alloy 2014, loaded at index 450.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(5, 5, 450, 1);
  return g;
}

constexpr long UID = 28;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, CYS = DefinePropNames::COMP_YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FEN = DefinePropNames::FATIGUE_E_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

/// Larson-Miller parameter / 1000 of T (K) and t (h) for the constant C.
inline double lmp(double c, double T, double hours) { return LarsonMillerCheck::parameter(T, c, hours); }

/// The creep strength of total-strain level q (0.1, 0.2, 0.5, 1 %) by its
/// master curve at T and t.
inline double masterCreepStrength(int q, double T, double hours) {
  return DataChecker::value(set(CS, q, 5), CS, lmp(24, T, hours));
}

}  // namespace AlAlloy2014
