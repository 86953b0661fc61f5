// The user-material file holds a segment as seven coefficients, x^0 to
// x^6.  A built-in curve may be given in a higher power (a degree-7
// stress-strain curve): copied to User Materials, such a segment becomes
// pieces of degree 6 that follow it within PRECISION, so that the copy
// holds the curve the built-in material shows and the file can hold it.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class UserMatSegmentPowers {
public:
  /// The highest power of x a segment of the file holds.
  static constexpr int HIGHEST_POWER = 6;
  /// How far the pieces may lie from the curve as the file writes them,
  /// thirteen digits to a coefficient, relative to the largest value of
  /// its segment (for the types whose polynomial gives ln y: in ln y
  /// itself, a relative change of y).
  static constexpr double PRECISION = 1e-11;

  /// Whether a polynomial segment text holds a power above HIGHEST_POWER.
  static bool tooHigh(const FXString& text);

  /// The segments of a data set of equation type `type` (n segments over
  /// the n + 1 break points x), each one too high given as pieces of
  /// degree HIGHEST_POWER within PRECISION as written; false when
  /// `maxSegments` are too few to reach it (or a segment does not read),
  /// the outputs then unspecified.
  static bool fitted(int type, int n, const double* x, const FXString* texts, int maxSegments,
                     std::vector<double>* xOut, std::vector<FXString>* textsOut);
};
