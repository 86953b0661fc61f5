// How numeric tables of a data set are sampled and written: increments of
// the independent variable, points per decade, column order, decimal
// symbol and the Abaqus and ZADAR choices of the iteration dialog.
//
// A plain option record owned by the main window (kept in the settings file
// under the member names) and edited in place by the data sheet and the
// Larson-Miller form; the numeric iteration works on a copy.
#pragma once

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

class IterationOptions {
public:
  static constexpr int NUM_MEMBERS = 14;
  /// The constant Poisson's ratio the iteration dialog offers.
  static constexpr TypedNumber::Range POISSONS_RATIO_RANGE = {-0.99, 0.49};
  static constexpr double DEFAULT_POISSONS_RATIO = 0.33;
  /// The ZADAR material number typed into the iteration dialog: a whole
  /// number, as the "UIMP" lines of the output take it.
  static constexpr TypedNumber::IntegerRange ZADAR_MATERIAL_NUMBER_RANGE = {1, 2147483647L};

  IterationOptions();
  IterationOptions(const IterationOptions& other);
  ~IterationOptions() {}

  IterationOptions& operator=(const IterationOptions& other);
  /// Copies from a pointer; a null pointer copies nothing.
  IterationOptions& operator=(const IterationOptions* other);
  void copy(const IterationOptions& other);
  void copy(const IterationOptions* other);
  void copy_ptr_to_obj(const IterationOptions& other) { copy(other); }

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  /// Set by callers while they sample plot curves: a short grid then stays
  /// short instead of being spread to 100 points.  Not kept in the file.
  bool makingPlotData;
  bool abaqusStressStrainOutputTemperature;
  bool abaqusStressStrainOutputStrainRate;
  int pointsPerDecadeForDataOutput;
  double strainIncrementForStressStrainData;
  double incrementForCreep_SR_FatigueData;
  double incrementForLMP;
  double incrementForWavelength;
  double constantPoissonsRatio;
  /// In the user's temperature unit.
  double temperatureIncrementForData;
  /// The ZADAR component and material number of the last iteration dialog.
  FXString zadarPropertySpecifier;
  FXString zadarMaterialNumber;
  int propertyOrTemperatureFirst;        ///< 0 x column first, 1 value first
  int decimalSeparatorDataOutputFormat;  ///< 0 decimal point, 1 decimal comma

private:
  bool status;
  int numMembers;
};
