#include "search/SearchReportUnitChange.h"

#include <cmath>
#include <vector>

#include "base/ConvertedNumberText.h"
#include "base/TypedNumber.h"
#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "datasheet/TemperatureFieldText.h"
#include "search/SearchReportEngine.h"
#include "search/SearchReportOptions.h"
#include "search/SearchSettingsText.h"

namespace {

// The size of one degree in kelvin.
double degreeInKelvin(int unit) {
  return unit == UnitsNamesEnums::RANKINE || unit == UnitsNamesEnums::FAHRENHEIT ? 1.0 / TempConversion::DEGREE_RATIO
                                                                                  : 1.0;
}

bool isUsableFactor(double factor) { return std::isfinite(factor) && factor != 0.0; }

bool isTemperatureUnit(int unit) { return unit >= 0 && unit < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; }

}  // namespace

SearchReportUnitChange::Units SearchReportUnitChange::selectedUnits() {
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  Units units{isTemperatureUnit(unit) ? unit : UnitsNamesEnums::KELVIN, UnitsDefinitions()};
  units.factors.setAllUnits();
  return units;
}

FXString SearchReportUnitChange::temperature(const FXString& text) const {
  return TemperatureFieldText::convert(text, before.temperature, after.temperature);
}

FXString SearchReportUnitChange::temperatureRange(const FXString& text) const {
  const double ratio = degreeRatio();
  long degrees = 0;
  // Read as the search reads it: what it does not take stays for it to refuse.
  if (ratio == 1.0 || TypedNumber::readInteger(FXString(text).trim(), SearchReportEngine::TEMPERATURE_RANGE_TYPED,
                                               &degrees) != TypedNumber::ACCEPTED)
    return text;
  const double converted = temperatureRange((double)degrees);
  FXString shown;
  return converted == (double)degrees ? text : shown.format("%.0f", converted);
}

double SearchReportUnitChange::temperatureRange(double degrees) const {
  const double ratio = degreeRatio();
  if (ratio == 1.0) return degrees;
  const TypedNumber::IntegerRange whole = SearchReportEngine::TEMPERATURE_RANGE_TYPED;
  const double converted = std::round(degrees * ratio);
  if (!(converted >= (double)whole.lowest && converted <= (double)whole.highest)) return degrees;
  return converted == 0.0 ? 0.0 : converted;  // no "-0"
}

FXString SearchReportUnitChange::inUnitOf(int property, const FXString& text) const {
  const double ratio = factorRatio(property);
  if (ratio == 1.0) return text;
  return ConvertedNumberText::of(text, [ratio](double value) { return value * ratio; },
                                 [ratio](double value) { return value / ratio; });
}

double SearchReportUnitChange::inUnitOf(int property, double value) const {
  const double converted = value * factorRatio(property);
  return std::isfinite(converted) ? converted : value;
}

void SearchReportUnitChange::followInRecord(SearchReportOptions* options) const {
  double* kept = options->searchReportConstraints;
  kept[SearchReportOptions::TEMPERATURE_RANGE] = temperatureRange(kept[SearchReportOptions::TEMPERATURE_RANGE]);
  kept[SearchReportOptions::MAGNETIC_FLUX] =
      inUnitOf(DefinePropNames::MAGNETIC_FLUX_DENSITY_B, kept[SearchReportOptions::MAGNETIC_FLUX]);
  kept[SearchReportOptions::MAGNETIC_FIELD] =
      inUnitOf(DefinePropNames::MAGNETIC_FIELD_INTENSITY_H, kept[SearchReportOptions::MAGNETIC_FIELD]);
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  if (!SearchSettingsText::readProperties(options->searchSettingsStr, &states, &limits) || !limits) return;
  bool changed = false;
  for (int i = 0; i < SearchSettingsText::NUM_PROPERTIES; ++i)
    for (FXString* limit : {&states[i].lower, &states[i].upper}) {
      const FXString converted = inUnitOf(i, *limit);
      changed = changed || converted != *limit;
      *limit = converted;
    }
  // Rewritten only when a number changed: a record without any stays to the byte.
  if (changed) options->searchSettingsStr = SearchSettingsText::writeProperties(states);
}

double SearchReportUnitChange::degreeRatio() const {
  const bool known = isTemperatureUnit(before.temperature) && isTemperatureUnit(after.temperature);
  return known ? degreeInKelvin(before.temperature) / degreeInKelvin(after.temperature) : 1.0;
}

double SearchReportUnitChange::factorRatio(int property) const {
  const double from = before.factors.getUnitConversionFactor(property);
  const double to = after.factors.getUnitConversionFactor(property);
  return isUsableFactor(from) && isUsableFactor(to) ? to / from : 1.0;
}
