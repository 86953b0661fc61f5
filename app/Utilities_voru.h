// Application-wide helpers of VORU: themed message boxes, texts for plots
// and notes, value grids, orderings of search results, data-set identifier
// tests.  All members are static and keep no state between calls.
#pragma once

#include "widgets/FoxCompat.h"

class Utilities_voru {
public:
  Utilities_voru() {}
  ~Utilities_voru() {}

  /// Text naming a strain level, such as "0.2% creep strain": the strain in
  /// per cent with the fewest of 3 to 0 decimals that drops no non-zero
  /// digit of its three-decimal form, then "% " and the kind ("strain" when
  /// the kind is empty).
  static FXString getCreepStrainString(double strainPercent, FXString strainKind);
};
