// "Copy material to User Materials": the copy of a built-in or user
// material that can live in the user-material file, apart from the window.
#pragma once

#include "model/Material.h"

class UserMatCopy {
public:
  /// The copy, named "<plain name> - copy"; data sets a user material cannot
  /// hold (ideal-gas density, Larson-Miller, a heat-capacity fit of the
  /// specific heat) are dropped, and single values of a built-in material
  /// get kelvin with the factor 1 as units.  A segment in a power of x the
  /// file cannot hold is given as pieces it can (UserMatSegmentPowers).
  /// False when no data set is left.
  static bool makeCopy(const Material& source, bool sourceIsUserMaterial, Material* copy);
};
