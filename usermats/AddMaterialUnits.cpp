// The units text of a user data set.
#include "usermats/AddMaterial.h"

FXString AddMaterial::getUnitsConversionFactorString(double factor) {
  FXString text;
  text.format(" %.9le", factor);
  return text;
}
