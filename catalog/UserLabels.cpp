#include "catalog/UserLabels.h"

const FXString& UserLabels::getTemperatureSymbol_left() {
  static const FXString left = TEMPERATURE_MARKER;
  return left;
}

const FXString& UserLabels::getTemperatureSymbol_right() {
  static const FXString right = "K" + TEMPERATURE_MARKER;
  return right;
}

const FXString& UserLabels::getDegreeSymbolLeadingSpace() {
  static const FXString token = ";deg;";
  return token;
}

const FXString& UserLabels::getDegreeSymbolNoSpace() {
  static const FXString token = ";deg_ns;";
  return token;
}
