// The user-material editor.  Its units helper is shared by the file reader
// and the main window, so that every factor in the file has one form.
#pragma once

#include "base/FoxCompat.h"

class AddMaterial {
public:
  /// " %.9le" of the factor: " 1.000000000e+00".
  static FXString getUnitsConversionFactorString(double factor);
};
