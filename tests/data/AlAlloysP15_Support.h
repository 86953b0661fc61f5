// Aluminium alloy 2218 (zDefineAlAlloysP15) for its tests: the class loaded
// once, the alloy's unique ID and the short names of the properties its
// tests read.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2218 {

using AlAlloysTest::FSN;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 2218 (unique ID 39), loaded at index 560, and its sets by key.
constexpr long UID = 39;
inline const AlAlloysTest::SingleAlloy& the2218() {
  static const AlAlloysTest::SingleAlloy a(15, 560, UID);
  return a;
}
inline const AlAlloysTest::Grades& records() { return the2218().grades(); }
inline const Material& alloy() { return the2218().record(); }
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the2218().set(property, phase, orientation);
}
inline const BlockOfData* find(int property, int phase, int orientation = -1) {
  return the2218().find(property, phase, orientation);
}

}  // namespace AlAlloy2218
