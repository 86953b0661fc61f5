// The canonical text form of a material record and all its data sets, as
// printed by voru_datadump and compared by the data tests.  One line per
// field; numbers with ten significant digits.
#pragma once

#include "base/FoxCompat.h"

class Material;

class DataDump {
public:
  static FXString material(const Material& m, long index);
};
