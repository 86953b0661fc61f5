// The chromium and creep-resistant austenitic stainless steels of
// zDefineFeAlloysP093 onwards, for their tests: each class loaded once on its
// own, with the unique IDs of its records.  Header only.
#pragma once

#include <set>
#include <string>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

namespace FeAlloysP093Test {

using namespace FeAlloysP062Test;

/// zDefineFeAlloysP093: P558 to Crucible HNM, a separator and 403.
inline const Steels& austeniticAnd403() {
  static const Steels s(93, 93, 4400, 7);
  return s;
}

constexpr long P558 = 17459, CR15NI15 = 10329, W14970 = 1273, ESSHETE = 10293, HNM = 14902, T403 = 996;

/// zDefineFeAlloysP094: 403Nb, 405, 409 and the three 409HP grades.
inline const Steels& types405And409() {
  static const Steels s(94, 94, 4500, 6);
  return s;
}

constexpr long T403NB = 10218, T405 = 997, T409 = 998, HP40910 = 8965, HP40920 = 8966, HP40930 = 999;

/// zDefineFeAlloysP095: type 410.
inline const Steels& type410() {
  static const Steels s(95, 95, 4600, 1);
  return s;
}

constexpr long T410 = 1000;

/// zDefineFeAlloysP096: 410S, 414, 416 and S42030.
inline const Steels& types414And416() {
  static const Steels s(96, 96, 4700, 4);
  return s;
}

constexpr long T410S = 8967, T414 = 1001, T416 = 1002, S42030 = 3110;

/// zDefineFeAlloysP097: 420, 420 mod and the 10% chromium rotor steel.
inline const Steels& type420() {
  static const Steels s(97, 97, 4800, 3);
  return s;
}

constexpr long T420 = 1003, T420MOD = 2968, ROTOR10CR = 3287;

/// The data-set identifiers ("uid|property|phase|orientation") of the
/// loaded records.
inline std::set<std::string> identifiers(const Steels& s) {
  std::set<std::string> ids;
  s.forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { ids.insert(str(d.getDatasetUniqueIdentifierStr())); });
  return ids;
}

}  // namespace FeAlloysP093Test
