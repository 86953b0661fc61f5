// Makes generated Fortran safe for a fixed-form compiler: the whole text in
// upper case, comment lines included, real literals in double precision (a
// "1.5E+02" or "273.15" is single precision in Fortran and would cost the
// routine half its digits) and statements broken into continuation lines
// before column 72.  Comment texts come cleaned (valid UTF-8, no control
// characters, numeric/CodeCommentText); only their ASCII letters change
// case, so a character such as "µ" stays as it is and no line grows.
#pragma once

#include "base/FoxCompat.h"

class FortranFixedForm {
public:
  /// Last column a fixed-form statement may use.
  static constexpr int LAST_COLUMN = 72;
  /// Every line of a text, upper-cased (ASCII letters only): comment lines
  /// (a "C", "c", "*" or "!" in the first column) broken after blanks into
  /// more comment lines where they pass LAST_COLUMN; statements get both
  /// treatments below.
  static FXString apply(const FXString& text);
  /// A statement as comment lines (each opened by commentOpen) that are the
  /// statement, continued where needed, once the opener is taken away: the
  /// declaration a caller is to uncomment.
  static FXString commentedStatement(const FXString& commentOpen, const FXString& statement);
  /// Real literals of one statement with a D exponent ("1.5D+02", "273.15D0").
  static FXString doublePrecisionLiterals(const FXString& statement);
  /// One statement as lines of at most lastColumn characters, each further
  /// line marked as a continuation in column 6.
  static FXString continuationLines(const FXString& statement, int lastColumn = LAST_COLUMN);
};
