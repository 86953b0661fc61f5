// The 316LN to 348 stainless steels of zDefineFeAlloysP086 to
// zDefineFeAlloysP092, for their tests: each class loaded once on its own,
// neighbouring classes loaded together for the sets they share, and the unique
// IDs of the records.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <map>
#include <utility>

#include "data/FeAlloysP062_P069Support.h"
#include "support/LarsonMillerCheck.h"

namespace FeAlloysP086Test {

using namespace FeAlloysP062Test;

constexpr long S316LN = 1261, S316LVM = 10313, S316NG = 1262, S316TI = 11684, D9 = 1263, CF8M = 1264,
               S317 = 1265, S317L = 1266, S321 = 1267, S321H = 10317, S32053 = 1268, S329 = 1269, S334 = 1270,
               S347 = 1271, S348 = 1272;

/// Classes `first` to `last` loaded together; each run at an index of its own.
inline const Steels& classes(int first, int last) {
  static std::map<std::pair<int, int>, Steels*> loaded;
  Steels*& s = loaded[{first, last}];
  if (!s) {
    static const int records[] = {2, 4, 2, 1, 4, 1, 1};  // records of classes 86 to 92
    int n = 0;
    for (int c = first; c <= last; ++c) n += records[c - 86];
    s = new Steels(first, last, 3400 + 200 * (long)loaded.size(), n);
  }
  return *s;
}

/// One class loaded alone.
inline const Steels& only(int part) { return classes(part, part); }

inline double fToK(double f) { return (f - 32) / 1.8 + 273.15; }

/// Expects every curve at one temperature in the phase to lie within
/// `spread` (relative) of the phase's Larson-Miller master curve with
/// constant `c`, at both ends of the curve: a slipped coefficient in either
/// shows.
inline void expectOnMasterCurve(const Steels& s, long uid, int property, int phase, int master, double c,
                                double spread) {
  const BlockOfData& m = s.at(uid, property, phase, master);
  for (int o = 0; o < master; ++o) {
    const BlockOfData* d = s.find(uid, property, phase, o);
    if (!d) continue;
    SCOPED_TRACE(testing::Message() << uid << " " << property << " " << phase << " " << o);
    LarsonMillerCheck::expectOnMaster(*d, property, m, d->getRefTemperatureK(), c, LarsonMillerCheck::logTimes(*d, 1),
                                      spread, LarsonMillerCheck::RelativeTo::CURVE);
  }
}

}  // namespace FeAlloysP086Test
