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
  /// follow, without it an identifier that would start with a digit gets
  /// "a_" in front, an empty one is "a" (function names).
  static FXString getSubFunctionName(const FXString& name, const FXString& prefix,
                                     int matNameOrPropertyFirst, bool fullName,
                                     const FXString& phaseOrientLabel, const FXString& suffix);
  /// Longest routine name: Fortran takes no longer names.
  static constexpr int MAX_ROUTINE_NAME_LENGTH = 63;
  /// The name of a generated routine: the function name (without the
  /// suffix) and the phase/orientation label.  It starts with a letter and
  /// holds only ASCII letters, digits and "_", so it is a name in C, C#,
  /// Fortran and Python alike; a longer one than MAX_ROUTINE_NAME_LENGTH
  /// keeps its start, a checksum of the whole name and the label.
  static FXString routineName(const FXString& name, const FXString& prefix,
                              int matNameOrPropertyFirst, const FXString& phaseOrientLabel);
  /// Every character but ASCII letters and digits becomes a blank, runs of
  /// blanks one, the ends are trimmed and the blanks left become "_".
  static FXString toIdentifier(const FXString& text);
};
