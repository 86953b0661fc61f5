/*
 * Maps the number of a material class to its enumerator's name through a table that the number
 * indexes directly.
 */
#include "model/MaterialTypes.h"

#include "base/TextConstant.h"

namespace {
// The entries stand in the order of MatType, whose values are the indexes; a class inserted in one
// place must be inserted in both.
constexpr TextConstant TYPE_NAMES[MaterialTypes::NUM_TYPES] = {
    "UNKNOWN",
    "ELEMENTS",
    "METAL_ALLOYS",
    "POLYMERS",
    "GLASSES",
    "BORIDES",
    "CARBIDES",
    "FLUORIDES",
    "HYDRIDES",
    "NITRIDES_OXYNITRIDES",
    "SILICIDES",
    "CARBONS",
    "SALT_NON_MIXTURES",
    "SALT_MIXTURES",
    "ORGANICS_HYDROCARBONS",
    "INTERMETALLICS",
    "OXIDES_SIMPLE_COMPLEX_SILICATES",
    "SEMI_SUPER_COND_OPTICAL_THERMO_ELECT",
    "WOODS",
    "FOODS",
    "ACIDS",
    "OTHERS",
    "USER"};
}  // namespace

FXString MaterialTypes::getMaterialTypeName(int type) {
  if (type < 0 || type >= NUM_TYPES) return "unknown";
  return TYPE_NAMES[type];
}
