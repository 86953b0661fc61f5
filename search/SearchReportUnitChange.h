// What a change of units does to the numbers typed into the Search/Report
// window: each number whose caption names a unit is rewritten in the unit
// the caption names now, so that the query means what it meant.  A
// temperature is converted as a temperature, the temperature range as a
// difference of temperatures, a property's limits and the B and H fields
// by the factors of their units.  A field that holds no number stays as typed.
#pragma once

#include "base/FoxCompat.h"
#include "base/ShownNumber.h"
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
  /// The temperature a field stands for (the kept one it shows rounded, or
  /// the one typed), shown as a typed temperature is.
  ShownNumber temperature(const ShownNumber& shown) const;
  /// The typed temperature range, a whole number of degrees (the field
  /// takes no other): 10 C is 18 F, 10 F is 6 C; one the search would not
  /// take converted stays as it is.
  FXString temperatureRange(const FXString& text) const;
  /// The range a field stands for, shown in whole degrees and standing for
  /// the difference itself: 10 F shows as 6 C and goes back as 10 F, not 11.
  ShownNumber temperatureRange(const ShownNumber& shown) const;
  /// A range in degrees after, not rounded; one whose whole degrees the
  /// search would not take stays as it is.
  double temperatureRange(double degrees) const;
  /// A number in the unit of a property's values (a limit of the property;
  /// B is in the unit of property 23, H in that of property 31), printed as
  /// a temperature is; a value that would not stay finite stays as it is.
  FXString inUnitOf(int property, const FXString& text) const;
  ShownNumber inUnitOf(int property, const ShownNumber& shown) const;
  double inUnitOf(int property, double value) const;

  /// The numbers an options record keeps as typed (the temperature range,
  /// B, H and the limits of its property settings; the temperature it keeps
  /// in kelvin), taken along.
  void followInRecord(SearchReportOptions* options) const;

  /// The numbers a record keeps as typed taken from the units it knows them
  /// in into `units`, which it knows them in from then on (the window that
  /// opens on it, the settings file written from it).  A record that knows
  /// none is taken to be in them already.
  static void keepRecordIn(SearchReportOptions* options, const Units& units);

private:
  /// What one degree of the range before is in degrees after.
  double degreeRatio() const;
  /// What one unit of the property before is in its unit after; 1 when a
  /// factor is unknown.
  double factorRatio(int property) const;

  Units before;
  Units after;
};
