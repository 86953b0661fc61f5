/*
 * Carries the numbers of the Search/Report options from one set of units to another, held as
 * copies in before and after. Each conversion comes down to the temperature conversion or to one
 * of two ratios, degreeRatio for differences of degrees and factorRatio for property values, and a
 * ratio of 1 stands for "leave it alone". The text and ShownNumber overloads build on these, while
 * followInRecord applies them to a whole options record. keepRecordIn is the entry point that also
 * notes which units the record is in afterwards, so that a later change starts from the right
 * ones.
 */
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
#include "search/QueryNumber.h"
#include "search/SearchReportEngine.h"
#include "search/SearchReportOptions.h"
#include "search/SearchSettingsText.h"

namespace {

// The size of one degree in kelvin.
double degreeInKelvin(int unit) {
  // Rankine and Fahrenheit degrees are the smaller ones, 1/1.8 K each; any other unit counts as a
  // full kelvin, so callers check the unit first.
  return unit == UnitsNamesEnums::RANKINE || unit == UnitsNamesEnums::FAHRENHEIT ? 1.0 / TempConversion::DEGREE_RATIO
                                                                                  : 1.0;
}

// The factors end up in a quotient that is both multiplied and divided by, so a zero on either
// side would give infinity or wipe the number out.
bool isUsableFactor(double factor) { return std::isfinite(factor) && factor != 0.0; }

bool isTemperatureUnit(int unit) { return unit >= 0 && unit < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; }

}  // namespace

// A selection outside the known temperature units falls back to kelvin.
SearchReportUnitChange::Units SearchReportUnitChange::selectedUnits() {
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  Units units{isTemperatureUnit(unit) ? unit : UnitsNamesEnums::KELVIN, UnitsDefinitions()};
  units.factors.setAllUnits();
  return units;
}

FXString SearchReportUnitChange::temperature(const FXString& text) const {
  return TemperatureFieldText::convert(text, before.temperature, after.temperature);
}

namespace {

// The number converted by `convert` (a text in, a text out), or the field
// as it was where the conversion changes nothing.
template <typename Convert>
ShownNumber converted(const ShownNumber& shown, Convert convert) {
  // Works from what the field stands for, not from its digits. Returning the original object when
  // nothing changed keeps a rounded field's exact value behind it.
  const FXString meaning = shown.meaning();
  const FXString text = convert(meaning);
  return text == meaning ? shown : ShownNumber::typed(text);
}

}  // namespace

ShownNumber SearchReportUnitChange::temperature(const ShownNumber& shown) const {
  return converted(shown, [this](const FXString& text) { return temperature(text); });
}

// Plain text has no place for an exact value, so rounding is lost here: 10 F gives "6", and "6"
// taken back gives "11".
FXString SearchReportUnitChange::temperatureRange(const FXString& text) const {
  return temperatureRange(ShownNumber::typed(text)).text();
}

ShownNumber SearchReportUnitChange::temperatureRange(const ShownNumber& shown) const {
  long typed = 0;
  // Read as the search reads it: what it does not take stays for it to refuse.
  if (degreeRatio() == 1.0 ||
      (!shown.isRounded() && TypedNumber::readInteger(FXString(shown.text()).trim(),
                                                      SearchReportEngine::TEMPERATURE_RANGE_TYPED,
                                                      &typed) != TypedNumber::ACCEPTED))
    return shown;
  // A rounded field goes on from its exact value: 10 F is kept as 5.56 behind a shown 6, and 5.56
  // * 1.8 shows 10 again.
  const double degrees = shown.isRounded() ? shown.value() : (double)typed;
  const double after = temperatureRange(degrees);
  // Equal means zero or a result outside the accepted range; either way the field keeps its own
  // text.
  if (after == degrees) return shown;
  const double whole = std::round(after);
  FXString text;
  text.format("%.0f", whole == 0.0 ? 0.0 : whole);  // no "-0"
  return whole == after ? ShownNumber::typed(text) : ShownNumber::rounded(after, text);
}

double SearchReportUnitChange::temperatureRange(double degrees) const {
  const double ratio = degreeRatio();
  if (ratio == 1.0) return degrees;
  const TypedNumber::IntegerRange whole = SearchReportEngine::TEMPERATURE_RANGE_TYPED;
  const double converted = degrees * ratio;
  const double shown = std::round(converted);
  // The limits are tested on the rounded number, since that is what the field shows. Written as a
  // negated "inside" test so that NaN, which fails every comparison, is turned down too.
  if (!(shown >= (double)whole.lowest && shown <= (double)whole.highest)) return degrees;
  return converted == 0.0 ? 0.0 : converted;  // no "-0"
}

FXString SearchReportUnitChange::inUnitOf(int property, const FXString& text) const {
  const double ratio = factorRatio(property);
  if (ratio == 1.0) return text;
  // The second function undoes the first, which lets the printed digits be chosen so that they
  // convert back to the typed number.
  return ConvertedNumberText::of(text, [ratio](double value) { return value * ratio; },
                                 [ratio](double value) { return value / ratio; });
}

ShownNumber SearchReportUnitChange::inUnitOf(int property, const ShownNumber& shown) const {
  return converted(shown, [this, property](const FXString& text) { return inUnitOf(property, text); });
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
  // These three are converted before the settings text is read, so they follow the units even when
  // that text cannot be read and the limits stay behind.
  kept[SearchReportOptions::MAGNETIC_FIELD] =
      inUnitOf(DefinePropNames::MAGNETIC_FIELD_INTENSITY_H, kept[SearchReportOptions::MAGNETIC_FIELD]);
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  if (!SearchSettingsText::readProperties(options->searchSettingsStr, &states, &limits) || !limits) return;
  bool changed = false;
  for (int i = 0; i < SearchSettingsText::NUM_PROPERTIES; ++i)
    for (bool upper : {false, true}) {
      // From the number as typed, while the record still shows it.
      FXString* limit = upper ? &states[i].upper : &states[i].lower;
      QueryNumber& typed = options->typedLimit(i, upper);
      typed = typed.inField(*limit, before).shownIn(after);
      // Has to come before *limit is overwritten, or the two texts would be equal and the record
      // would not be rewritten.
      changed = changed || typed.text() != *limit;
      *limit = typed.text();
    }
  // Rewritten only when a number changed: a record without any stays to the byte.
  if (changed) options->searchSettingsStr = SearchSettingsText::writeProperties(states);
}

void SearchReportUnitChange::keepRecordIn(SearchReportOptions* options, const Units& units) {
  // A negative temperature unit marks a record that knows no units: its numbers stay and it is
  // only labelled. The conversion needs the old keptUnits, so they are replaced last.
  if (options->keptUnits.temperature >= 0) SearchReportUnitChange(options->keptUnits, units).followInRecord(options);
  options->keptUnits = units;
}

double SearchReportUnitChange::degreeRatio() const {
  const bool known = isTemperatureUnit(before.temperature) && isTemperatureUnit(after.temperature);
  // For Fahrenheit to Celsius this is (1/1.8) / 1, about 0.556.
  return known ? degreeInKelvin(before.temperature) / degreeInKelvin(after.temperature) : 1.0;
}

double SearchReportUnitChange::factorRatio(int property) const {
  const double from = before.factors.getUnitConversionFactor(property);
  const double to = after.factors.getUnitConversionFactor(property);
  // A factor says how many of the unit make up one base unit, hence to / from: with factors 2 and
  // 10, a value of 4 becomes 20.
  return isUsableFactor(from) && isUsableFactor(to) ? to / from : 1.0;
}
