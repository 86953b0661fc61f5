// The table settings a display forces for its format and puts back after
// it: Abaqus always writes value first, decimal points, commas and the end
// values outside the range; ZADAR writes the end values.  The user's own
// choices are unchanged afterwards.
#pragma once

#include "catalog/OutputOptions.h"
#include "numeric/IterationOptions.h"

class ForcedTableSettings {
public:
  ForcedTableSettings(IterationOptions* iteration, OutputOptions* output);
  /// Puts back what force changed.
  ~ForcedTableSettings();
  /// Forces the settings of an output format (8 Abaqus, 9 ZADAR; others
  /// change nothing).
  void force(int outputFormat);

private:
  ForcedTableSettings(const ForcedTableSettings&) = delete;
  ForcedTableSettings& operator=(const ForcedTableSettings&) = delete;

  IterationOptions* iteration;
  OutputOptions* output;
  int order, decimalSymbol, separator, outOfRange;
  bool forcedAll = false;
  bool forcedOutOfRange = false;
};
