// The number of the data sheet's "at T = " field in another temperature
// unit.  The field's number is always in the unit its label shows, so when
// the unit changes (the units dialog, a CAD/FEA database's own units) the
// number is converted with it.
#pragma once

#include "base/FoxCompat.h"

class TemperatureFieldText {
public:
  /// The temperature of the text from one unit to another
  /// (UnitsNamesEnums::TemperatureUnitTypes), with up to six significant
  /// digits; a text that is no number, one whose converted value is not
  /// finite, and a change to the same unit leave the text as it is.
  static FXString convert(const FXString& text, int fromUnit, int toUnit);
};
