// What the writers of a data set's output (program code, spreadsheet
// formulas, tables) are given: the zones of one data set, as the collector
// takes them out of the material, and the values the data sheet prepares
// from its selection, units and option records before writing.
//
// Plain records, so the writers run and are tested without a window.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/OutputOptions.h"
#include "base/FoxCompat.h"

/// One data set: its zone equations and ascending bounds (kelvin when x is
/// temperature).
struct DataSetZones {
  static constexpr int MAX_ZONES = 20;
  FXString equations[MAX_ZONES];
  double bounds[MAX_ZONES + 1] = {};
  int count = 0;
  EquationTypeEnums::EquationFitTypes type = EquationTypeEnums::NO_DATA_SET;
  double referenceTemperatureK = 293.15;
  double lmpConstant = 0.0;  ///< the Larson-Miller constant C of a type-6 set
  bool singlePoint = false;  ///< one room-temperature value, no zones to test

  double low() const { return bounds[0]; }
  double high() const { return bounds[count > 0 ? count : 0]; }
};

/// A failed printing or zone test, reported by the data sheet through the
/// internal-error dialog.  errorNumber 0 means no problem.
struct OutputProblem {
  int errorNumber = 0;
  FXString title;
  FXString detail;
};

/// What the zone tests of a code routine or a spreadsheet formula compare
/// x with, by the numeric engine's rule: a point up to its tolerance past a
/// bound counts as at the bound, so it belongs to the zone below an inner
/// bound and inside the range at either end.
struct ZoneTests {
  FXString low;                             ///< the low end, less the tolerance
  FXString tops[DataSetZones::MAX_ZONES];   ///< top of each zone, plus the tolerance
  double lowValue = 0.0;   ///< the value at the low end (display unit)
  double highValue = 0.0;  ///< the value at the high end, of the zone the engine picks there
  const FXString& high(const DataSetZones& z) const { return tops[z.count - 1]; }
};

/// The preamble of every output format.
struct DataSetOutputContext {
  int property = 0;
  int outputFormat = 0;
  int temperatureUnit = 0;  ///< UnitsNamesEnums::TemperatureUnitTypes
  double factor = 1.0;      ///< stored unit to display unit of the property
  double correction = 1.0;  ///< of the independent variable (magnetic curves)
  FXString unitNote;        ///< "data is in units of ..."
  FXString xUnit;           ///< field or flux unit label of magnetic curves
  FXString name;            ///< function name with the phase/orientation label
  FXString separator;       ///< of the data separator choice
  // The texts written as comment lines into generated code.
  FXString reference;
  FXString note;
  FXString userFields;      ///< lines, each ended by "\n"
  OutputOptions output;

  /// property, temperatureUnit, factor, correction, unitNote and xUnit of a
  /// data set of the type, from the program-wide unit selection;
  /// slotUnits (54 ints) receives the unit index of every unit slot.
  void setUnits(int property, EquationTypeEnums::EquationFitTypes type, int* slotUnits);
  double xFactor() const { return correction != 0.0 ? 1.0 / correction : 1.0; }
  /// The value of a zone's equation at x (stored unit of x, like the
  /// bounds), in the display unit.
  double valueAt(const DataSetZones& zones, int zone, double x) const;
  /// The zone tests of a data set with at least one zone; plus and minus
  /// join a bound and the tolerance (" + " in code, "+" in a formula).
  ZoneTests zoneTests(const DataSetZones& zones, const FXString& plus, const FXString& minus) const;
};
