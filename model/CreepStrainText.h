// The strain of a creep curve as notes and plots write it ("0.2% strain").
#pragma once

#include "base/FoxCompat.h"

class CreepStrainText {
public:
  /// The strain in percent with at most three decimals, trailing zeros
  /// dropped, followed by "% strain" or by "% " and the kind of strain.
  static FXString getCreepStrainString(double strainPercent, FXString strainKind);
};
