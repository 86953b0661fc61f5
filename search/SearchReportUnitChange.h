// What a change of units does to the numbers typed into the Search/Report
// window: each number whose caption names a unit is rewritten in the unit
// the caption names now, so that the query means what it meant.  A
// temperature is converted as a temperature, the temperature range as a
// difference of temperatures, a property's limits and the B and H fields
// by the factors of their units.  A field that holds no number stays as typed.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/UnitsDefinitions.h"

class SearchReportOptions;

class SearchReportUnitChange {
public:
  /// The units the window's captions name: the temperature unit
  /// (UnitsNamesEnums::TemperatureUnitTypes) and the factors of the
  /// properties' units.
  struct Units {
    int temperature;
    UnitsDefinitions factors;
  };

  /// The units of the program-wide selection, as the window's captions
  /// name them.
  static Units selectedUnits();

  SearchReportUnitChange(const Units& before, const Units& after) : before(before), after(after) {}

  /// A typed temperature, with six significant digits or the few more that
  /// convert back to it (ConvertedNumberText).
  FXString temperature(const FXString& text) const;
  /// The typed temperature range, a whole number of degrees (the field
  /// takes no other): 10 C is 18 F, 10 F is 6 C; one the search would not
  /// take converted stays as it is.
  FXString temperatureRange(const FXString& text) const;
  double temperatureRange(double degrees) const;
  /// A number in the unit of a property's values (a limit of the property;
  /// B is in the unit of property 23, H in that of property 31), printed as
  /// a temperature is; a value that would not stay finite stays as it is.
  FXString inUnitOf(int property, const FXString& text) const;
  double inUnitOf(int property, double value) const;

  /// The numbers an options record keeps as typed (the temperature range,
  /// B, H and the limits of its property settings; the temperature it keeps
  /// in kelvin), taken along.
  void followInRecord(SearchReportOptions* options) const;

private:
  /// What one degree of the range before is in degrees after.
  double degreeRatio() const;
  /// What one unit of the property before is in its unit after; 1 when a
  /// factor is unknown.
  double factorRatio(int property) const;

  Units before;
  Units after;
};
