// The strings of the compiled data tables read as lasting FXStrings, so that
// data sets refer to them instead of holding copies.  The tables stay in the
// program for its whole run; so do the slots made here.
#pragma once

#include "base/FoxCompat.h"

class TableTextSlots {
public:
  /// A lasting FXString over the characters at chars, which follow their
  /// 32-bit length and end in a NUL, as the tables store them.
  static const FXString& over(const char* chars);
};
