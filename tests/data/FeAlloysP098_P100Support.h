// The 12% chromium turbine steels 422 and 422M and the ferritic type 430 of
// zDefineFeAlloysP098 onwards, for their tests: each class loaded once on its
// own, with the unique IDs of its records.  Header only.
#pragma once

#include <set>
#include <string>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

namespace FeAlloysP098Test {

using namespace FeAlloysP062Test;

/// zDefineFeAlloysP098: 422 and 422M.
inline const Steels& types422() {
  static const Steels s(98, 98, 4900, 2);
  return s;
}

constexpr long T422 = 1004, T422M = 8981;

/// zDefineFeAlloysP099: type 430.
inline const Steels& type430() {
  static const Steels s(99, 99, 5000, 1);
  return s;
}

constexpr long T430 = 1005;

/// The data-set identifiers ("uid|property|phase|orientation") of the
/// loaded records.
inline std::set<std::string> identifiers(const Steels& s) {
  std::set<std::string> ids;
  s.forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { ids.insert(str(d.getDatasetUniqueIdentifierStr())); });
  return ids;
}

/// The orientation indices property p holds on phase q of record uid.
inline std::set<int> orientations(const Steels& s, long uid, int p, int q) {
  std::set<int> o;
  s.forEachSet([&](const Material& m, int pp, int qq, int r, const BlockOfData&) {
    if (m.getUniqueID() == uid && pp == p && qq == q && r >= 0) o.insert(r);
  });
  return o;
}

}  // namespace FeAlloysP098Test
