// The unit-name rendering entry points of UnitsNamesEnums for texts, which
// UserLabelsUnitNames rewrites; the one for a window's labels is defined in
// the window layer (widgets/UnitNameWidgets.cpp).
#include "catalog/UnitsNamesEnums.h"

#include "catalog/UserLabelsUnitNames.h"

FXString UnitsNamesEnums::addDegreeSymbolTemperatureLabels(FXString text) {
  return UserLabelsUnitNames::addDegreeSymbolTemperatureLabels(text);
}

FXString UnitsNamesEnums::addDegreeSymbolMteCteLabels(FXString text) {
  return UserLabelsUnitNames::addDegreeSymbolMteCteLabels(text);
}

FXString UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(FXString text) {
  return UserLabelsUnitNames::replaceASCIIWithUnicodeInUnitNames(text);
}

FXString UnitsNamesEnums::replaceASCIIwithUnicodeIgnoreSuperScripts(FXString text) {
  return UserLabelsUnitNames::replaceASCIIwithUnicodeIgnoreSuperScripts(text);
}

FXString UnitsNamesEnums::replaceUnicodeDotWithASCDash(FXString text) {
  return UserLabelsUnitNames::replaceUnicodeDotWithASCDash(text);
}
