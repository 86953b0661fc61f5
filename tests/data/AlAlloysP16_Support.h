// Aluminium alloy 2219 (zDefineAlAlloysP16) for its tests: the class loaded
// once, the alloy's unique ID and the short names of the properties its
// tests read.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2219 {

using AlAlloysTest::str;
using AlAlloysTest::valueAt;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION;

/// Alloy 2219 (unique ID 40), loaded at index 580, and its sets by key.
constexpr long UID = 40;
inline const AlAlloysTest::SingleAlloy& the2219() {
  static const AlAlloysTest::SingleAlloy a(16, 580, UID);
  return a;
}
inline const AlAlloysTest::Grades& records() { return the2219().grades(); }
inline const Material& alloy() { return the2219().record(); }
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the2219().set(property, phase, orientation);
}
inline const BlockOfData* find(int property, int phase, int orientation = -1) {
  return the2219().find(property, phase, orientation);
}

}  // namespace AlAlloy2219
