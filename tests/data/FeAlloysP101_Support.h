// 433, 434, 436S, 439 and 439HP of zDefineFeAlloysP101, for their tests: the
// class loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include "data/FeAlloysP098_P100Support.h"

namespace FeAlloysP101Test {

using namespace FeAlloysP098Test;

/// zDefineFeAlloysP101: the ferritic grades 433 to 439HP.
inline const Steels& types433To439HP() {
  static const Steels s(101, 101, 5200, 5);
  return s;
}

constexpr long T433 = 1008, T434 = 1009, T436S = 1010, T439 = 1011, T439HP = 1012;

}  // namespace FeAlloysP101Test
