// What the iteration dialog offers for one data set: the name of its x, the
// increment member it edits, the value table its arrows walk, the allowed
// range with its number format, the range text and the sample output.
//
// Plain logic without widgets, so the rules are tested without a display.
#pragma once

#include "numeric/IterationOptions.h"
#include "base/FoxCompat.h"

class IterationIncrementRules {
public:
  /// The member of IterationOptions the increment field edits.
  enum Member {
    LMP_INCREMENT, POINTS_PER_DECADE, WAVELENGTH_INCREMENT, CREEP_INCREMENT,
    STRAIN_INCREMENT, TEMPERATURE_INCREMENT
  };

  /// lo and hi are the data set's x range as stored (kelvin for
  /// temperature); xScale turns a magnetic x into its display unit, and
  /// temperatureUnit is the program-wide unit (UnitsNamesEnums).
  IterationIncrementRules(int property, int equationType, double lo, double hi, double xScale,
                          int temperatureUnit);

  /// "LMP", "Strain", "Temperature", ...
  FXString xName() const { return name; }
  bool perDecade() const { return decades; }
  Member member() const { return edited; }
  /// The arrows' table and its size.
  const double* table(int* size) const;
  double minimum() const { return lowest; }
  double maximum() const { return highest; }
  /// printf format of the increment field ("%.2lf", "%.2lE", ...).
  const char* numberFormat() const { return format; }
  /// "Available ... range:\n... to ..."; the decimal comma when asked; a
  /// bound that rounds to zero shows no minus sign.
  FXString rangeText(bool decimalComma) const;
  /// The shown form of a value in the number format.
  FXString formatValue(double value) const;

  /// The member's value, or 10 (per decade) or the maximum when it lies
  /// outside the limits (as a damaged settings file may leave it).
  double shownValue(const IterationOptions& options) const;
  void store(IterationOptions* options, double value) const;
  /// Index of the table entry that matches the value, 0 when none does.
  int tableIndexOf(double value) const;
  /// One arrow step from *index: the new shown value, or the old one (with
  /// the index kept) when the next entry lies above the maximum.
  double stepArrow(int* index, bool up, double shown) const;

  /// What OK answers to the field's value.
  enum Check { ACCEPTED = 0, BELOW_MINIMUM = -1, ABOVE_MAXIMUM = 1, NOT_WHOLE = 2 };
  /// Checked by OK: ACCEPTED, BELOW_MINIMUM, or ABOVE_MAXIMUM for a value
  /// above 1.01 times the maximum.  The creep, rupture and fatigue
  /// properties only need a positive number; the per-decade field of every
  /// property takes whole numbers from 10 to 100 alone (NOT_WHOLE for one
  /// between them), as it keeps no other; the raw data format is not
  /// checked.  A number too large for a double (+infinity) is above every
  /// maximum, and a text that is no number below every minimum.
  int checkValue(double value, int outputFormat) const;
  /// The message of a refused value ("The minimum allowed value is 10").
  FXString refusal(int check) const;
  /// What the field shows after a refusal: the limit passed, or the text
  /// as typed for a number between them that is not whole.
  FXString shownAfterRefusal(int check, const FXString& typed) const;
  /// The increment field's text as a number: +infinity or -infinity for a
  /// number too large for a double ("1e999", ten thousand digits), NaN for
  /// a text that is no number.
  static double readValue(const FXString& text);

  /// The Poisson's ratio after one of its arrows: the field's number (it
  /// is read-only and shows the dialog's own "%.2f"), or `kept` when it
  /// holds none of IterationOptions::POISSONS_RATIO_RANGE, moved by `step`,
  /// held to that range and rounded to the hundredths the field shows.
  static double steppedPoissonsRatio(const FXString& shown, double kept, double step);

  /// The step a table is written with when the increment gives fewer rows
  /// than a table has at least (GetNumericData::MIN_TABLE_POINTS) or more
  /// than it has at most (GetNumericData::MAX_LINEAR_POINTS); 0 when the
  /// increment stands (also per decade, where rows are counted otherwise).
  double shrunkIncrement(double value) const;
  /// What the dialog tells about a shrunk increment ("" when it stands);
  /// the unit letter follows temperatures, with its degree sign when asked.
  FXString shrunkIncrementNote(double value, bool degreeSign) const;
  /// For a table whose blocks keep the rows the increment gives, however
  /// few (as plot sampling does): the widest block runs from lo to hi (as
  /// stored), and only the most rows a block takes can shrink the step.
  void keepFewRows(double lo, double hi);

  /// The sample line of the dialog: x then value or the reverse.
  static FXString sampleOutput(int property, const FXString& separator, bool valueFirst,
                               bool decimalComma);

private:
  int property;
  bool decades;
  Member edited;
  FXString name;
  FXString rangeFormat;              ///< the range text, "%s" for each bound
  const char* rangeLowFormat = "%.0lf";   ///< printf formats of the bounds
  const char* rangeHighFormat = "%.0lf";
  const char* format;
  double lo;
  double hi;
  double lowest;
  double highest;
  double pointSpan;  ///< the range the table's rows are counted over, in the increment's unit
  bool fewRowsKept = false;
  bool lmpCurve = false;
  double xScale;
  int temperatureUnit;
  FXString unitLetter;

  void setRange(const FXString& text, const char* lowFormat, const char* highFormat);
  /// The span from lo to hi (as stored) in the increment's unit.
  double spanInIncrementUnit(double lo, double hi) const;
};
