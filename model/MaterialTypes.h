// The material classes.  The loader gives every material the class of its
// list box; the searches filter by it.
#pragma once

#include "base/FoxCompat.h"

class MaterialTypes {
public:
  enum MatType {
    UNKNOWN = 0,
    ELEMENTS = 1,
    METAL_ALLOYS = 2,
    POLYMERS = 3,
    GLASSES = 4,
    BORIDES = 5,
    CARBIDES = 6,
    FLUORIDES = 7,
    HYDRIDES = 8,
    NITRIDES_OXYNITRIDES = 9,
    SILICIDES = 10,
    CARBONS = 11,
    SALT_NON_MIXTURES = 12,
    SALT_MIXTURES = 13,
    ORGANICS_HYDROCARBONS = 14,
    INTERMETALLICS = 15,
    OXIDES_SIMPLE_COMPLEX_SILICATES = 16,
    SEMI_SUPER_COND_OPTICAL_THERMO_ELECT = 17,
    WOODS = 18,
    FOODS = 19,
    ACIDS = 20,
    OTHERS = 21,
    USER = 22
  };
  static constexpr int NUM_TYPES = 23;

  /// The enumerator's name ("GLASSES"), or "unknown" outside 0 to 22.
  static FXString getMaterialTypeName(int type);
};
