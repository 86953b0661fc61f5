// 430F, 430 Ti and 431 of zDefineFeAlloysP100, for their tests: the class
// loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include "data/FeAlloysP098_P100Support.h"

namespace FeAlloysP100Test {

using namespace FeAlloysP098Test;

/// zDefineFeAlloysP100: 430F, 430 Ti and 431.
inline const Steels& types430FTo431() {
  static const Steels s(100, 100, 5100, 3);
  return s;
}

constexpr long T430F = 1006, T430TI = 11688, T431 = 1007;

}  // namespace FeAlloysP100Test
