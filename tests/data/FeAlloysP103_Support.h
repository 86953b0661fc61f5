// 441, 441 HP, 443, 444 and 446 of zDefineFeAlloysP103, for their tests: the
// class loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include "data/FeAlloysP098_P100Support.h"

namespace FeAlloysP103Test {

using namespace FeAlloysP098Test;

/// zDefineFeAlloysP103: 441, 441 HP, 443, 444 and 446.
inline const Steels& ferritic441To446() {
  static const Steels s(103, 103, 5400, 5);
  return s;
}

constexpr long T441 = 1016, T441HP = 1017, T443 = 1018, T444 = 1019, T446 = 1020;

}  // namespace FeAlloysP103Test
