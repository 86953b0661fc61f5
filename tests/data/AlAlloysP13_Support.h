// Aluminium alloy 2124 (zDefineAlAlloysP13) for its tests: the class loaded
// once, the alloy's unique ID, its plate thicknesses and the short names of
// the properties its tests read.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"

namespace AlAlloy2124 {

using AlAlloysTest::str;

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 2124 (unique ID 38), loaded at index 540.
constexpr long UID = 38;
inline const AlAlloysTest::Grades& records() {
  static const AlAlloysTest::Grades g(13, 13, 540, 1);
  return g;
}

inline const Material& alloy() { return records().byId(UID); }

/// The set at (property, phase, orientation) of the alloy, or null.
inline const BlockOfData* find(int property, int phase, int orientation = -1) {
  return DataTest::dataSet(alloy(), property, phase, orientation);
}

/// The set at (property, phase, orientation) of the alloy.
inline const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(UID, property, phase, orientation);
}

/// The thickness texts of the four plate ranges.
inline const char* thickness(int block) {
  static const char* texts[] = {"1.5 inch to 2 inch", "2 inch to 3 inch", "3 inch to 4 inch", "4 inch to 5 inch"};
  return texts[block];
}

/// The equation texts of a set, joined.
inline std::string equations(const BlockOfData& d) {
  std::string s;
  for (int k = 0; k < d.getNumOfEqu(); ++k) s += str(d.getEquation(k)) + ";";
  return s;
}

}  // namespace AlAlloy2124
