// The rules of the output options dialog that need no window: which value
// each radio group accepts (and what replaces one it does not), how the
// out-of-range value is shown, and the captions of the temperature choices.
#pragma once

#include "catalog/OutputOptions.h"

class OutputOptionsRules {
public:
  /// The value each radio group keeps; any other value becomes the one the
  /// group falls back to.
  static int cCppCommentSymbol(int value);     ///< 0 or 1; non-zero is 1
  static int fortranCommentSymbol(int value);  ///< 0, 1 or 2; anything else is 2
  static int binaryChoice(int value);          ///< 0 or 1; non-zero is 1
  static int dataSeparator(int value);         ///< 0 to 3, else 0
  static int powerOfTen(int value);            ///< 0 to 3, else 0
  static int stressOrder(int value);           ///< 0 to 3, else 0
  static int lengthOrder(int value);           ///< 0 to 3, else 0
  static int temperatureLabels(int value);     ///< 0 to 7, else 2
  /// A value of OutputOptions::UNDEFINED_VALUE_RANGE, else the default.
  static double undefinedValue(double value);

  /// Replaces in the record every value the dialog's radio groups do not
  /// offer, and an out-of-range value outside its range by the default.
  static void normalize(OutputOptions& options);

  /// The out-of-range value typed into the dialog's field; false for a text
  /// that is no number of OutputOptions::UNDEFINED_VALUE_RANGE.
  static bool readUndefinedValue(const FXString& text, double* value);

  /// The out-of-range value as the dialog's field shows it: "%.4le" when its
  /// magnitude is above 1000 or below 0.0001 (0 included), else "%.4f".
  static FXString formatUndefinedValue(double value);

  /// The caption of a temperature label choice, ending with one blank; with
  /// Unicode symbols the degree signs are added.
  static FXString temperatureLabelCaption(int value, bool unicode);
};
