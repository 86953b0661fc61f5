// 440A to Boehler N690 of zDefineFeAlloysP102, for their tests: the class
// loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include "data/FeAlloysP098_P100Support.h"

namespace FeAlloysP102Test {

using namespace FeAlloysP098Test;

/// zDefineFeAlloysP102: the high-carbon and nitrogen martensitic grades.
inline const Steels& martensitic440() {
  static const Steels s(102, 102, 5300, 7);
  return s;
}

constexpr long T440A = 11681, T440B = 11664, T440C = 1013, CRONIDUR30 = 3294, M314 = 17512, N685 = 1014,
               N690 = 1015;

}  // namespace FeAlloysP102Test
