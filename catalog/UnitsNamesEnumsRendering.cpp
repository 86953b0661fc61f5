// The unit-name rendering entry points of UnitsNamesEnums: the texts are
// rewritten by UserLabelsUnitNames, the labels of a window by UnitNameWidgets.
#include "catalog/UnitsNamesEnums.h"

#include "catalog/UserLabelsUnitNames.h"
#include "widgets/UnitNameWidgets.h"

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

void UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(FXWindow* window) {
  UnitNameWidgets::replaceASCIIWithUnicodeInUnitNames(window);
}
