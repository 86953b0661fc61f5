// The temperature typed into the data sheet's "at T = " field: read in the
// selected unit through the checked reader, refused with the field's own
// messages, and stepped by the mouse wheel.
//
// Plain logic without widgets, so the rules are tested without a display.
#pragma once

#include "base/FoxCompat.h"

class SingleTemperatureInput {
public:
  enum Verdict { ACCEPTED, EMPTY, NOT_A_NUMBER, OUT_OF_RANGE };

  /// The field's text in the unit `unit` (UnitsNamesEnums) as kelvin into
  /// *kelvin, checked against the data set's range lowK to highK (a
  /// billionth of a kelvin beyond either end still passes).  A number too
  /// large for a double is out of range; a text that is no number ("-",
  /// "12abc", "nan", "0x10") is NOT_A_NUMBER.
  static Verdict read(const FXString& text, int unit, double lowK, double highK, double* kelvin);

  /// The message of a refusal, the range in `unit` with `unitLabel` (the
  /// label beside the field) after each end.
  static FXString refusal(Verdict verdict, int unit, double lowK, double highK, const FXString& unitLabel);

  /// The text's temperature in kelvin; NaN when it holds no number.
  static double kelvin(const FXString& text, int unit);

  /// The field's number after one notch of the wheel (PlotSampling's
  /// step, kept 1 K inside the data); a field that holds no number starts
  /// from the lowest temperature of the data.
  static double wheel(const FXString& text, bool forward, bool shift, int unit, double lowK, double highK);
};
