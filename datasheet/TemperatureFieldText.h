// The number of the data sheet's "at T = " field in another temperature
// unit.  The field's number is always in the unit its label shows, so when
// the unit changes (the units dialog of any window, a CAD/FEA database's
// own units) the number is converted with it, and the field's temperature
// stays the temperature it was.
#pragma once

#include "base/FoxCompat.h"

class MaterialDataFormOptions;

class TemperatureFieldText {
public:
  /// The temperature of the text from one unit to another
  /// (UnitsNamesEnums::TemperatureUnitTypes), with six significant digits
  /// or the few more that convert back to it (ConvertedNumberText); a text
  /// that is no number, one whose converted value is not finite, and a
  /// change to the same unit leave the text as it is.
  static FXString convert(const FXString& text, int fromUnit, int toUnit);

  /// The unit the options record keeps the field's text in (the settings
  /// file stores it so): the selected temperature unit, or, while a CAD/FEA
  /// database forces its own units on the program, the one selected before.
  static int keptUnit(const MaterialDataFormOptions& options);

  /// After a units dialog outside the data sheet: the record's text taken
  /// from `unitBefore` (keptUnit before the dialog) into the unit kept now.
  static void followUnitChange(MaterialDataFormOptions* options, int unitBefore);
};
