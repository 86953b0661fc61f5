// Aluminium alloy 1100 (zDefineAlAlloysP01) for its tests: the class loaded
// once, the alloy's unique ID and the short names of the properties its
// tests read.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy1100 {

/// The separator and alloy 1100, loaded at index 400.
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(1, 1, 400, 2);
  return g;
}

constexpr long UID = 23;

constexpr int DLL = DefinePropNames::DL_L, CTE = DefinePropNames::CTE, MTE = DefinePropNames::MTE,
              RHO = DefinePropNames::DENSITY, CP = DefinePropNames::SPECIFIC_HEAT,
              K = DefinePropNames::THERMAL_CONDUCTIVITY, DIF = DefinePropNames::THERMAL_DIFFUSIVITY,
              E = DefinePropNames::ELASTIC_MODULUS, G = DefinePropNames::SHEAR_MODULUS,
              NU = DefinePropNames::POISSONS_RATIO, B = DefinePropNames::BULK_MODULUS,
              RES = DefinePropNames::ELECTRICAL_RESISTIVITY, SIG = DefinePropNames::ELECTRICAL_CONDUCTIVITY,
              UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

}  // namespace AlAlloy1100
