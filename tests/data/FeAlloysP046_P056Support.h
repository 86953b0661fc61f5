// The boiler-tube, duplex, cast stainless and ultra-high-strength steels
// (zDefineFeAlloysP046 to P056) for their tests: each class loaded alone,
// once, with its records and data sets by unique ID.  Header only.
#pragma once

#include <map>

#include "data/FeAlloysTestSupport.h"

namespace FeAlloysP046_P056 {

/// Number of records each class appends, materials and separators.
inline const std::map<int, int>& recordsOfClass() {
  static const std::map<int, int> n = {{46, 5}, {47, 6}, {48, 4}, {49, 5}, {50, 2}, {51, 3},
                                       {52, 6}, {53, 9}, {54, 2}, {55, 1}, {56, 2}};
  return n;
}

/// The class zDefineFeAlloysP0<part>, loaded alone at index 500.
inline const FeAlloysTest::Steels& steelClass(int part) {
  static std::map<int, FeAlloysTest::Steels*> loaded;
  FeAlloysTest::Steels*& s = loaded[part];
  if (!s) s = new FeAlloysTest::Steels(part, part, 500, recordsOfClass().at(part));
  return *s;
}

}  // namespace FeAlloysP046_P056
