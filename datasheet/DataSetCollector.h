// Takes the selected data set (property, phase, orientation) out of the
// data sheet's copy of a material for output: its zones, tested, and the
// Poisson's ratio set that goes with an elastic-modulus table.  Missing
// data gives the "Error - expected data (n)" text the sheet shows in place
// of the output; bad zones give a problem for the internal-error dialog.
//
// The collector remembers, from one call to the next, the range of the set
// last collected and the property last displayed, which lets a Poisson's
// ratio in the ZADAR format follow the elastic-modulus output before it.
#pragma once

#include "datasheet/DataSetOutputContext.h"
#include "numeric/MaterialDataFormOptions.h"
#include "model/Material.h"

class DataSetCollector {
public:
  static constexpr int POISSONS_RATIO = 19;
  static constexpr int ELASTIC_MODULUS = 3;
  /// The remembered single-point Poisson's ratio when there is none.
  static constexpr double NO_POISSONS_RATIO = -10.0;

  /// What one collection gives.
  struct Collected {
    DataSetZones zones;
    DataSetZones poisson;            ///< count 0 and type NO_DATA_SET when none
    FXString errorText;              ///< "Error - expected data (n) ..." or empty
    OutputProblem problem;           ///< a failed zone test (error 2 or 3)
    bool poissonsRatioWarning = false;  ///< a room-temperature ratio spread over the zones
    double poissonsRatioValue = 0.0;    ///< its value, for the warning text
  };

  DataSetCollector(const Material* material, const FXString& supportAddress);

  /// Collects the selection of *options.  multiColumnE: the modulus goes out
  /// with its Poisson's ratio (CodeOutputTexts::getMultiColumnE).  False
  /// when *out holds an error text or a problem.
  bool collect(const MaterialDataFormOptions& options, bool multiColumnE, Collected* out);

  /// The data set of the phase's orientation when that exists, else the
  /// phase's; null when the property or the phase is missing.
  static void selectedSet(const Material& material, int property, int phase, int orientation,
                          const Phase** phaseOut, const Orientation** orientationOut);

  double getRangeLow() const { return rangeLow; }
  double getRangeHigh() const { return rangeHigh; }
  double getPoissonsRangeLow() const { return poissonsLow; }
  double getPoissonsRangeHigh() const { return poissonsHigh; }
  /// Whether the last collection stretched a Poisson's ratio set over the
  /// modulus range (the ZADAR commands then clamp into its own range).
  bool stretchedPoissonsRatio() const { return stretched; }
  EquationTypeEnums::EquationFitTypes getLastType() const { return lastType; }
  /// Set by the sheet after each display.
  void setLastDisplayedProperty(int property) { lastDisplayed = property; }
  int getLastDisplayedProperty() const { return lastDisplayed; }
  /// What the last collection found of the Poisson's ratio of a modulus set.
  bool fullPoissonsRatioSet() const { return fullPoissonsSet; }
  double singlePoissonsRatio() const { return singlePoissons; }

  /// The zones of the orientation's data set when o is given, else of the
  /// phase's; false when that level holds no data set.
  static bool takeSet(const Phase* phase, const Orientation* o, DataSetZones* z);
  /// Whether the bounds ascend, start at 0 or above, end at a finite number
  /// and every zone has a text.
  static bool zonesSound(const DataSetZones& z);

  /// The error text (n) for the selection; property 19 for (4) to (7).
  FXString errorText(int n, int property, int phase, int orientation) const;

private:
  void findPoissonsRatio(const MaterialDataFormOptions& options, bool multiColumnE);

  const Material* material;
  FXString supportAddress;
  double rangeLow = 0.0, rangeHigh = 0.0;
  double poissonsLow = 0.0, poissonsHigh = 0.0;
  bool stretched = false;
  int lastDisplayed = -1;
  bool fullPoissonsSet = false;
  double singlePoissons = NO_POISSONS_RATIO;
  EquationTypeEnums::EquationFitTypes lastType = EquationTypeEnums::NO_DATA_SET;
};
