// The names a record of the built-in database is given once it is loaded:
// its full name without label markup (subscripts written as plain digits)
// and, where it differs, its name with Unicode subscripts and symbols.  The
// loader names every record so; the data compiler writes these names for
// every record beforehand.
#pragma once

#include "base/FoxCompat.h"

class Material;

class MaterialNames {
public:
  /// The plain-text name of the record's full name.
  static FXString plainName(const Material& material);
  /// Its Unicode name; empty when it would read as the full name, and for
  /// a separator record.
  static FXString unicodeName(const Material& material);
};
