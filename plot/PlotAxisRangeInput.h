// The four limits typed into the axis range dialog: shown in each axis's
// own label format, read with the checked reading of typed numbers, checked
// against what the axis can draw, and handed on.  A field left empty keeps
// the limit the dialog showed.
#pragma once

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

class PlotAxisRangeInput {
public:
  enum Field { MIN_X = 0, MAX_X, MIN_Y, MAX_Y, NUM_FIELDS };

  /// A label in fixed notation shows no more of a number than a double's 15
  /// digits, and no label is told from the next below a step of its last
  /// decimal: a fixed-notation axis takes limits up to this size and this
  /// far apart at least (unless it shows larger ones already).
  static constexpr double LARGEST_FIXED_LIMIT = 1e15;
  static constexpr double SMALLEST_FIXED_SPAN = 1e-12;
  /// An axis in exponent notation, or a logarithmic one, takes any limit
  /// whose span stays finite; a logarithmic one only limits above 0.
  static constexpr double LARGEST_LIMIT = 1e300;
  static constexpr double SMALLEST_LOG_LIMIT = 1e-300;

  /// What an axis can draw.
  struct Axis {
    TypedNumber::Range limits;
    double smallestSpan;
  };
  /// The axis of a label format ("%.2lf" fixed, "%.2lE" exponent notation),
  /// on a logarithmic scale or not, that now shows the limits low to high.
  static Axis axis(const FXString& labelFormat, bool logarithmic, double low, double high);

  /// A limit as the dialog shows it: in the axis's label format; a
  /// logarithmic axis's limit (a power of ten) in the shortest form.
  static FXString shown(const FXString& labelFormat, bool logarithmic, double value);

  /// The refusal message of the typed texts ("Check your min/max X values."
  /// or the same for Y; X is checked first), empty when they pass.  An
  /// empty text stands for the text the dialog showed; a text that is no
  /// number, a minimum not below its maximum and limits the axis cannot
  /// draw (with a line that says which it can) are refused.
  static FXString refusal(const FXString texts[NUM_FIELDS], const FXString shownTexts[NUM_FIELDS],
                          const Axis axes[2]);
  /// Each trimmed, non-empty text read as a number into its value; the
  /// others leave their value alone.
  static void read(const FXString texts[NUM_FIELDS], double values[NUM_FIELDS]);
};
