// Column separators of numeric "Data" output.
#pragma once

#include "catalog/UserOptionsEnums.h"

class DataSeparators {
public:
  /// Indexed by UserOptionsEnums::DataSeperatorTypes: three blanks, comma,
  /// semicolon, one tab.
  static constexpr TextConstant DATA_SEPERATORS[UserOptionsEnums::NUM_DATA_SEPARATORS] = {
      "   ", ",", ";", "\t"};

  /// The separator of a type; three blanks for a value outside 0 to 3 (as
  /// may come from an edited settings file).
  static FXString getSeparator(int type) {
    if (type < 0 || type >= UserOptionsEnums::NUM_DATA_SEPARATORS) type = 0;
    return DATA_SEPERATORS[type];
  }
};
