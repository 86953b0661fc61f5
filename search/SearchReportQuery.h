// What one "Get results" run of the Search/Report window asks, as plain
// values read from the window: mode, included properties and their limit
// texts, the condition texts, the number options and the material ranges.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

struct SearchReportQuery {
  /// One included property row.
  struct Included {
    int id = 0;          ///< property id 0 to 51, or the custom property's position
    FXString name;       ///< custom properties: the upper-case name
    FXString lowerText;  ///< the limit fields as typed
    FXString upperText;
    bool optional = false;
  };

  bool searchMode = false;  ///< true: Search (limits applied), false: Report
  std::vector<Included> standard;  ///< ascending property id
  std::vector<Included> custom;    ///< in name order

  // Condition fields as typed.
  FXString temperature, time, cycles, temperatureRange, magneticFlux, magneticField, shearRate,
      creepRate, frequency, wavelength, wavelengthRange;
  int temperatureUnit = 0;  ///< 0 K, 1 C, 2 R, 3 F

  bool expansionAsPpm = false;
  bool outputAsDecimal = false;
  bool multipleValues = false;
  bool showComposition = false;
  bool decimalComma = false;
  FXString numDecimalsText{"4"};  ///< text of the selected "Number of decimals" item
  bool coefficientFlag = false;

  /// Material-array index ranges, both ends inclusive, visited in order.
  std::vector<std::pair<long, long>> ranges;
  /// Whether the last range is the user-material list (custom properties are
  /// evaluated only then).
  bool userMaterialsSearchedLast = false;
};
