// The text printf's "%.<decimals>E" gives for a value, made without printf:
// every single room-temperature value of the database is written this way
// at start-up, and printf's number formatting costs more than the rest of
// storing the value.
#pragma once

#include "base/FoxCompat.h"

class ScientificText {
public:
  /// The same characters as snprintf("%.*E", decimals, value) in the C
  /// locale.
  static FXString format(double value, int decimals);
};
