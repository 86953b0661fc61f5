// Identifiers made from a material and a property: default file names of
// the data sheet and the Larson-Miller form, and function names of
// generated code ("Alloy_1_hard_cte_0_1_cpp").
#pragma once

#include "base/FoxCompat.h"

class DataSheetNames {
public:
  /// "_%d_%d" with phase and orientation when the phase has orientations,
  /// else "_%d" with the phase.
  static FXString getPhaseOrientLabel(int phase, int orientation, bool phaseHasOrientations);
  /// File-name suffix of an output format ("_cpp", "_data", ...); empty for
  /// the formats that write no table or code of their own.
  static FXString formatSuffix(int outputFormat);
  /// Name and property prefix in the order of matNameOrPropertyFirst (0 name
  /// first); with fullName the phase/orientation label and the suffix
  /// follow, without it a leading digit gets an "a" (function names).
  static FXString getSubFunctionName(const FXString& name, const FXString& prefix,
                                     int matNameOrPropertyFirst, bool fullName,
                                     const FXString& phaseOrientLabel, const FXString& suffix);
  /// Every character but ASCII letters and digits becomes a blank, runs of
  /// blanks one, the ends are trimmed and the blanks left become "_".
  static FXString toIdentifier(const FXString& text);
};
