// The table outputs of a data set that do not go through the numeric
// iteration: the raw-data table, the elastic-modulus table with Poisson's
// ratio for Abaqus and ZADAR, and the ZADAR material commands
// (MPTEMP/MPDATA), with the temperature sampling the last two share.
#pragma once

#include <vector>

#include "datasheet/DataSetOutputContext.h"
#include "numeric/IterationOptions.h"

class DataSetTableWriter {
public:
  /// One sampled temperature (kelvin) and the zone that evaluates it.
  struct Sample {
    double x;
    int zone;
  };
  /// The data set's range sampled every `step` kelvin from the first bound,
  /// with a last point at the last bound unless one lies within step x 1e-6
  /// of it; the zone moves up at most one per point, once a point lies more
  /// than 0.001 above the zone's upper bound.  A step that is not positive
  /// (or not a number) samples the two ends only, so sampling always ends.
  static std::vector<Sample> sampleTemperatures(const DataSetZones& zones, double step);
  /// temperatureIncrementForData in kelvin: degrees of R and F are 5/9 K.
  static double temperatureStep(const IterationOptions& iteration, int temperatureUnit);

  /// Raw points, one line each: x with 6 decimals when x is temperature (2
  /// otherwise) and y with 6, in the order of propertyOrTemperatureFirst;
  /// points against another variable end with the test temperature.
  static FXString rawData(const std::vector<double>& x, const std::vector<double>& y,
                          double referenceTemperatureK, const DataSetOutputContext& ctx,
                          const IterationOptions& iteration);

  /// What goes with an elastic-modulus table.
  struct PoissonsRatio {
    const DataSetZones* zones = nullptr;  ///< a full data set, or none
    double singleValue = -10.0;           ///< a room-temperature value, or below -5
    double constant = 0.33;               ///< used when neither is given
  };
  /// Abaqus (format 8): "*ELASTIC" when asked, then modulus, ratio and
  /// temperature per line (at one temperature: modulus and ratio only);
  /// ZADAR (format 9): temperature, modulus and ratio separated by tabs.
  /// singleTemperatureK < 0 samples the whole range.
  static FXString elasticTable(const DataSetZones& modulus, const PoissonsRatio& ratio,
                               const DataSetOutputContext& ctx, const IterationOptions& iteration,
                               bool printHeader, double singleTemperatureK);

  /// The ZADAR commands of a property.  clampLow/clampHigh: when clamp is
  /// set, each point is evaluated at the point held inside that range (a
  /// Poisson's ratio written over the temperatures of a modulus set).
  static FXString zadarCommands(const DataSetZones& zones, const DataSetOutputContext& ctx,
                                const IterationOptions& iteration, bool clamp, double clampLow,
                                double clampHigh);

  /// The zone of x: the first whose upper bound is not below it (the last
  /// zone above the range).
  static int zoneContaining(const DataSetZones& zones, double x);
};
