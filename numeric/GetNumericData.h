// Samples one data set's piecewise equation over its whole range: picks the
// zone of every x, evaluates it in the display units and writes a text
// table (one line per x) or fills the X and Y arrays of a plot curve; also
// gives the single value at one x and the lines of the Abaqus format.
//
// Typical use: construct on the stack with copies of the option records and
// the data set, call getResults once, let it go.
#pragma once

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/OutputOptions.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "base/FoxCompat.h"

class GetNumericData {
public:
  static constexpr int MAX_EQUATIONS = 20;
  /// A linear grid never holds more points than this (plus, in plot mode,
  /// the zone bounds put in).
  static constexpr int MAX_LINEAR_POINTS = 5000;
  /// A grid shorter than this is spread to this many points (not for plots).
  static constexpr int MIN_TABLE_POINTS = 100;
  /// Points per decade of plot curves, and the least points of a log grid.
  static constexpr int PLOT_POINTS_PER_DECADE = 100;
  static constexpr int MIN_LOG_POINTS = 50;
  /// Bound of a per-decade grid, whatever range it is asked for.
  static constexpr int MAX_LOG_POINTS = 20000;

  /// numberOfEquations outside 1 to MAX_EQUATIONS is cut into that range;
  /// the caller passes numberOfEquations + 1 bounds and numberOfEquations
  /// equation texts.
  GetNumericData(const OutputOptions& outputOptions, const IterationOptions& iterationOptions,
                 const MaterialDataFormOptions& dataFormOptions, const FXString* equations,
                 const double* zoneBounds, double referenceTemperatureK, int numberOfEquations,
                 EquationTypeEnums::EquationFitTypes equationType, bool resultsAsArrays,
                 bool singleValueMode, double singleX, bool singlePointData,
                 FXString strainRateText, bool poissonsRatioAvailable,
                 bool printAbaqusHeaderForSingleValue, double poissonsRatio, bool equationFlag);
  ~GetNumericData() { clearData(); }

  /// The table (or single value); false, with the text left empty, when the
  /// data set cannot be sampled (see getStatus).
  bool getResults(FXString* text);
  /// The plot curve; false, with both arrays empty, when it cannot be sampled.
  bool getResults(FXArray<double>* x, FXArray<double>* y);
  void clearData();

  /// Whether the last run completed; *text says why not.
  bool getStatus(FXString* text) const;

  /// The x values a run evaluates, in the stored unit of x, after the grid
  /// and zone refinement; empty when the step or the range is unusable.
  std::vector<double> samplePoints() const;
  /// Zone that evaluates x (a bound, within the tolerance, belongs to the
  /// zone below it), searching on from zone `from`.
  int zoneOf(double x, int from) const;
  /// How far above a zone's upper bound a point still belongs to that zone,
  /// for a data set of the property and type over lo to hi: 0.001 for
  /// temperature and wavelength stepped linearly, 1e-6 for every other x,
  /// lo / 100 for the creep rate.  Every output that picks zones uses it.
  static double zoneTolerance(int property, EquationTypeEnums::EquationFitTypes type, double lo,
                              double hi);
  /// The zone of x among count zones over bounds (count + 1 of them): from
  /// zone `from` on, the first whose upper bound plus the tolerance x does
  /// not pass; the last zone beyond.
  static int zoneFor(const double* bounds, int count, double x, int from, double tolerance);
  /// The value of the data set at x (stored unit), in the display unit,
  /// from the zone the engine picks for x; no range test.
  double valueAt(double x) const;

private:
  struct Grid {
    double step = 0.0;
    double tolerance = 0.0;
    bool perDecade = false;
    bool usable = false;
    FXString problem;
  };

  Grid gridSettings() const;
  int zoneWithin(double x, int from, double tolerance) const;
  std::vector<double> linearGrid(const Grid& grid) const;
  std::vector<double> perDecadeGrid() const;
  void putZoneBoundsIntoGrid(std::vector<double>* x, double step) const;
  bool getNumericData();
  FXString formatLine(double x, double value, const FXString& separator) const;
  static void appendTo(std::string& table, const FXString& part);
  bool xIsTemperature() const;

  bool status;
  bool resultsAsArrays;
  bool singleValueMode;
  bool singlePointData;
  bool equationFlag;
  bool poissonsRatioAvailable;
  bool printAbaqusHeaderForSingleValue;
  int numberOfEquations;
  double zoneBounds[MAX_EQUATIONS + 1];
  double referenceTemperatureK;
  double singleX;
  double poissonsRatio;
  FXString equations[MAX_EQUATIONS];
  FXString resultText;
  FXString statusText;
  FXString strainRateText;
  FXArray<double> xValues;
  FXArray<double> yValues;
  EquationTypeEnums::EquationFitTypes equationType;
  OutputOptions outputOptions;
  IterationOptions iterationOptions;
  MaterialDataFormOptions dataFormOptions;
};
