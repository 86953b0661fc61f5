// CAS registry numbers of the substances whose data carry one, stored on a
// material as designation 11 ("CAS").
#pragma once

#include "base/TextConstant.h"

class CASNumbers {
public:
#define X(name, cas, ec) static constexpr TextConstant name{cas};
#include "model/SubstanceNumbers.def"
#undef X

  /// All numbers, in the order of the list.
  static constexpr TextConstant ALL[] = {
#define X(name, cas, ec) name,
#include "model/SubstanceNumbers.def"
#undef X
  };
  static constexpr int COUNT = sizeof(ALL) / sizeof(ALL[0]);
};
