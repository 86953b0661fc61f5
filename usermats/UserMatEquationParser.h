// The equation typed or pasted into the editor's "Parse equation" box, in
// spreadsheet style ("9.663075E-12x3 - 1.136227E-08x2 + 1.617317E-05x"),
// spread over the texts of a zone's coefficient fields C0 to C6.
#pragma once

#include "base/FoxCompat.h"

class UserMatEquationParser {
public:
  static constexpr int NUM_COEFFICIENTS = 7;
  static constexpr int MAX_TERMS = 6;

  struct Result {
    bool ok = false;       ///< false: the fields stay as they are
    FXString message;      ///< the "Equation error" text without the address part
    FXString addressText;  ///< the sentence the support address follows
    FXString coefficients[NUM_COEFFICIENTS];  ///< C0 to C6; "" for an empty field
  };

  /// An empty text (after trimming) gives ok false and no message.
  static Result parse(const FXString& typed);
  /// The whole message box text with the support address.
  static FXString messageWithAddress(const Result& result, const FXString& address);
};
