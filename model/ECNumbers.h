// EC numbers of the substances whose data carry one, stored on a material as
// designation 12 ("EC"); several numbers of one substance are joined by " / ".
#pragma once

#include "base/TextConstant.h"

class ECNumbers {
public:
#define X(name, cas, ec) static constexpr TextConstant name{ec};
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
