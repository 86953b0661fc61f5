/*
 * Re-expresses the text of a temperature field when its unit changes. The conversion goes through
 * kelvin, and an options record is taken from the unit it had before to the one it keeps now.
 */
#include "datasheet/TemperatureFieldText.h"

#include "base/ConvertedNumberText.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "numeric/MaterialDataFormOptions.h"

namespace {
bool isUnit(int unit) { return unit >= 0 && unit < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; }
}  // namespace

FXString TemperatureFieldText::convert(const FXString& text, int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !isUnit(fromUnit) || !isUnit(toUnit)) return text;
  auto between = [](int from, int to) {
    return [from, to](double value) { return TempConversion::getUserTemp(to, TempConversion::getTempK(from, value)); };
  };
  // The reverse function goes along so that the digits can be checked by converting back.
  return ConvertedNumberText::of(text, between(fromUnit, toUnit), between(toUnit, fromUnit));
}

int TemperatureFieldText::keptUnit(const MaterialDataFormOptions& options) {
  const UnitsIndexClass& units = __global_unitsIndexClass;
  return options.databaseOpen ? units.getSavedUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY)
                              : units.getTemperatureUnits();
}

void TemperatureFieldText::followUnitChange(MaterialDataFormOptions* options, int unitBefore) {
  if (!options) return;
  // keptUnit is read after the change, so a second call with the same unitBefore would convert the
  // number twice.
  options->singleTemperatureUnitsStr =
      convert(options->singleTemperatureUnitsStr, unitBefore, keptUnit(*options));
}
