// The line-pipe, welding-wire and 3140 to 4140 steels (classes P012 to P017),
// loaded once at index START for their tests, with lookups by unique ID.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataChecker.h"
#include "data/ElementData.h"
#include "support/DataTestSupport.h"

namespace FeP012 {

constexpr long START = 300;
constexpr long RECORDS = 22;

inline std::vector<std::string> classes() { return DataTest::range("zDefineFeAlloysP", 12, 17, 3); }

inline const FXArray<Material>& steels() {
  static FXArray<Material>* materials = nullptr;
  if (!materials) {
    materials = new FXArray<Material>;
    DataTest::load(*materials, classes(), START, START + RECORDS + 10);
  }
  return *materials;
}

inline const Material& byId(long uid) {
  const FXArray<Material>& m = steels();
  for (long i = START; i < START + RECORDS; ++i)
    if (m[(FXint)i].getUniqueID() == uid) return m[(FXint)i];
  ADD_FAILURE() << "no record with unique ID " << uid;
  return m[0];
}

/// The set at (property, phase, orientation) of the record, orientation -1
/// for a phase-level set; a failure and an empty set when there is none.
inline const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  static BlockOfData none;
  const BlockOfData* d = ElementData::dataSet(byId(uid), property, phase, orientation);
  if (!d) {
    ADD_FAILURE() << "no data set " << uid << "|" << property << "|" << phase << "|" << orientation;
    return none;
  }
  return *d;
}

/// The value of a set's curve at x as the program evaluates it (the
/// equation type and the property's own reading, 1/f for conductivity).
inline double valueAt(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

inline std::string s(const FXString& t) { return t.text() ? t.text() : ""; }

}  // namespace FeP012
