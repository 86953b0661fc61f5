#include "datasheet/TemperatureFieldText.h"

#include <cmath>

#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "base/TypedNumber.h"
#include "numeric/MaterialDataFormOptions.h"

namespace {
// Enough digits that a temperature survives a round trip through kelvin.
constexpr int SIGNIFICANT_DIGITS = 6;

bool isUnit(int unit) { return unit >= 0 && unit < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; }
}  // namespace

FXString TemperatureFieldText::convert(const FXString& text, int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !isUnit(fromUnit) || !isUnit(toUnit)) return text;
  double value = 0.0;
  if (!TypedNumber::parse(FXString(text).trim(), &value) || !std::isfinite(value)) return text;
  const double converted = TempConversion::getUserTemp(toUnit, TempConversion::getTempK(fromUnit, value));
  if (!std::isfinite(converted)) return text;
  FXString shown;
  shown.format("%.*g", SIGNIFICANT_DIGITS, converted);
  return shown == "-0" ? FXString("0") : shown;
}

int TemperatureFieldText::keptUnit(const MaterialDataFormOptions& options) {
  const UnitsIndexClass& units = __global_unitsIndexClass;
  return options.databaseOpen ? units.getSavedUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY)
                              : units.getTemperatureUnits();
}

void TemperatureFieldText::followUnitChange(MaterialDataFormOptions* options, int unitBefore) {
  if (!options) return;
  options->singleTemperatureUnitsStr =
      convert(options->singleTemperatureUnitsStr, unitBefore, keptUnit(*options));
}
