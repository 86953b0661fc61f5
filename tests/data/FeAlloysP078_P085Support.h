// The 300-series stainless steels of zDefineFeAlloysP078 to zDefineFeAlloysP085,
// for their tests: each class loaded once on its own, the unique IDs of its
// records and the checks the classes' tests share.  Header only.
#pragma once

#include <cmath>
#include <set>

#include "data/FeAlloysP062_P069Support.h"
#include "support/LarsonMillerCheck.h"

namespace FeAlloysP078Test {

using namespace FeAlloysP062Test;

/// zDefineFeAlloysP078: 304LN and 304H.
inline const Steels& types304() {
  static const Steels s(78, 78, 4000, 2);
  return s;
}

constexpr long T304LN = 1252, T304H = 10316;

/// zDefineFeAlloysP079: Super 304H, 305 and 308.
inline const Steels& types305() {
  static const Steels s(79, 79, 4100, 3);
  return s;
}

/// zDefineFeAlloysP078 and P079 together, to compare their shared data.
inline const Steels& types304And305() {
  static const Steels s(78, 79, 4200, 5);
  return s;
}

constexpr long SUPER304H = 3213, T305 = 1253, T308 = 1254;

/// zDefineFeAlloysP080 to P082: 309, 310, 310S and 314.
inline const Steels& types309To314() {
  static const Steels s(80, 82, 4300, 4);
  return s;
}

constexpr long T309 = 1255, T310 = 1256, T310S = 1257, T314 = 1258;

/// zDefineFeAlloysP083: 316.
inline const Steels& type316() {
  static const Steels s(83, 83, 4400, 1);
  return s;
}

constexpr long T316 = 1259;

/// zDefineFeAlloysP083 and P084: 316 and 316H, to compare their shared data.
inline const Steels& types316And316H() {
  static const Steels s(83, 84, 4500, 2);
  return s;
}

constexpr long T316H = 12277;

/// Number of properties a record holds data for.
inline int propertyCount(const Material& m) {
  std::set<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { properties.insert(p); });
  return (int)properties.size();
}

/// Expects each isothermal line of a Larson-Miller family to follow its
/// master curve at the line's test temperature, within `tolerance` (relative),
/// at both ends and, unless the lines are chords through the ends, the middle
/// (in ln t) of the line.
inline void expectLinesFollowMaster(const Steels& s, long uid, int property, int phase,
                                    const std::vector<int>& orientations, int masterOrientation, double C,
                                    double tolerance, bool chords = false) {
  const BlockOfData& master = s.at(uid, property, phase, masterOrientation);
  for (int o : orientations) {
    SCOPED_TRACE(testing::Message() << uid << "|" << property << "|" << phase << "|" << o);
    const BlockOfData& d = s.at(uid, property, phase, o);
    LarsonMillerCheck::expectOnMaster(d, property, master, d.getRefTemperatureK(), C,
                                      LarsonMillerCheck::logTimes(d, chords ? 1 : 2), tolerance);
  }
}

}  // namespace FeAlloysP078Test
