// The middle of the internal-error report: what went wrong, where in the
// program, and where in the database.
#pragma once

#include "catalog/UserOptionsEnums.h"
#include "base/FoxCompat.h"

class MyErrorString {
public:
  MyErrorString() {}
  ~MyErrorString() {}

  /// "\n\n<message> (E<number>)\n\nMaterial: ..." down to the data-set
  /// identifier, each name in double quotes.
  FXString getErrorStr(FXString message, int errorNumber, bool userMaterial,
                       FXString datasetIdentifier,
                       UserOptionsEnums::EquationOutputFormatTypes format, FXString materialName,
                       FXString propertyName, FXString phaseName, FXString orientationName,
                       FXString detail) const;
};
