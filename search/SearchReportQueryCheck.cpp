// The checks of a Search/Report query before its run (E7 to E18, in order).
#include "search/SearchReportQueryCheck.h"

#include <algorithm>

#include "base/TypedNumber.h"
#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"

namespace {

typedef SearchReportEngine E;
typedef SearchReportOptions O;

FXString trimmed(FXString text) { return text.trim(); }

/// Whether the query includes a standard property of one of the ids.
bool includes(const SearchReportQuery& q, std::initializer_list<int> ids) {
  for (const auto& p : q.standard)
    if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) return true;
  return false;
}

E::Failure failure(int code, E::Field field, const char* title, const char* message) {
  return E::Failure{code, field, title, message};
}

/// A condition field as a run reads it: the check of its value and the
/// message of a value it cannot take.  Every typed value is read with
/// TypedNumber; one that is no number, none the field can hold or none
/// above the check's lowest is refused, never taken as 0.
struct ConditionRule {
  E::Field field;
  int constraint;  ///< where the value is kept in the options, -1 for nowhere
  int code;
  const char* title;
  const char* message;  ///< the refusal of a missing or too low value
  const char* name;     ///< the value in the too-high message
  double lowest;        ///< a value below it is refused
  std::initializer_list<int> properties;  ///< the included properties that need the field
};

const ConditionRule TIME_RULE{E::TIME, O::TIME_H, 9, "Time error",
                              "You must specify a time greater than 0. (E9)", "time", 1e-7, {22, 30, 37}};
const ConditionRule CYCLES_RULE{E::CYCLES, -1, 10, "Cycles error",
                                "You must specify a number of cycles greater than 1. (E10)", "number of cycles", 1,
                                {6, 14}};
const ConditionRule RANGE_RULE{E::TEMPERATURE_RANGE, O::TEMPERATURE_RANGE, 11, "Temperature range error",
                               "You must specify a temperature range greater than 0. (E11)", "temperature range",
                               0.1, {22, 30, 37, 6, 14, 31, 43, 44, 7, 15, 23, 45, 49}};
const ConditionRule FLUX_RULE{E::MAGNETIC_FLUX, O::MAGNETIC_FLUX, 12, "Magnetic flux density error",
                              "You must specify a magnetic flux density greater than 0. (E12)",
                              "magnetic flux density", 1e-9, {31, 43, 44}};
const ConditionRule FIELD_RULE{E::MAGNETIC_FIELD, O::MAGNETIC_FIELD, 13, "Magnetic field intensity error",
                               "You must specify a magnetic field intensity greater than 0. (E13)",
                               "magnetic field intensity", 1e-9, {7, 15, 23}};
const ConditionRule SHEAR_RULE{E::SHEAR_RATE, O::SHEAR_RATE, 14, "Shear rate error",
                               "You must specify a shear rate greater than 0. (E14)", "shear rate", 1e-9, {34}};
const ConditionRule CREEP_RULE{E::CREEP_RATE, O::CREEP_RATE, 18, "Creep rate error",
                               "You must specify a creep rate greater than 0. (E18)", "creep rate", 1e-15, {51}};
const ConditionRule FREQUENCY_RULE{E::FREQUENCY, O::FREQUENCY, 15, "Frequency error",
                                   "You must specify a frequency greater than 0. (E15)", "frequency", 1e-6,
                                   {41, 42}};
const ConditionRule WAVELENGTH_RULE{E::WAVELENGTH, O::WAVELENGTH, 16, "Wavelength error",
                                    "You must specify a Wavelength greater than 100. (E16)", "wavelength", 100,
                                    {45, 46, 49}};
const ConditionRule WAVELENGTH_RANGE_RULE{E::WAVELENGTH_RANGE, O::WAVELENGTH_RANGE, 17, "Wavelength range error",
                                          "You must specify a Wavelength range greater than 0. (E17)",
                                          "wavelength range", 1, {46}};

const char* const WHOLE_DEGREES = "You must specify a temperature range in whole degrees. (E11)";

E::Failure tooHigh(E::Field field, int code, const char* title, const char* name, double highest) {
  return E::Failure{code, field, title,
                    FXString().format("The %s is too high: it can be at most %.15g. (E%d)", name, highest, code)};
}

/// Reads a condition field.  `needed`: the run uses the value, so that it
/// must be a number the field holds; `checked`: the value must not be below
/// the rule's lowest either.  A value read is kept in the options (when the
/// rule keeps it), also when a check refuses it, as the window shows it
/// again; nothing is kept of a text that is no number.
void readCondition(const FXString& text, const ConditionRule& r, bool needed, bool checked, double* c,
                   std::vector<E::Failure>* failures) {
  double v = 0;
  TypedNumber::Verdict verdict;
  if (r.field == E::TEMPERATURE_RANGE) {
    // The range field takes whole degrees.
    long whole = 0;
    verdict = TypedNumber::readInteger(text, E::TEMPERATURE_RANGE_TYPED, &whole);
    v = (double)whole;
  } else {
    verdict = TypedNumber::read(text, E::CONDITION_TYPED, &v);
  }
  if (verdict == TypedNumber::ACCEPTED && r.constraint >= 0) c[r.constraint] = v;
  if (!needed && !checked) return;
  const double highest =
      r.field == E::TEMPERATURE_RANGE ? (double)E::TEMPERATURE_RANGE_TYPED.highest : E::CONDITION_TYPED.highest;
  if (verdict == TypedNumber::TOO_HIGH) failures->push_back(tooHigh(r.field, r.code, r.title, r.name, highest));
  else if (verdict == TypedNumber::NOT_A_NUMBER && r.field == E::TEMPERATURE_RANGE && TypedNumber::parse(text, &v))
    // A number with decimals or an exponent: told that it must be greater
    // than 0, a user who typed 5.5 would not know what to change.
    failures->push_back(E::Failure{r.code, r.field, r.title, WHOLE_DEGREES});
  else if (verdict != TypedNumber::ACCEPTED || (checked && v < r.lowest))
    failures->push_back(E::Failure{r.code, r.field, r.title, r.message});
}

}  // namespace

bool SearchReportQueryCheck::needsTemperatureRange(const SearchReportQuery& q) {
  for (const auto& p : q.standard)
    if (!DefinePropNames::isPropTemperatureDependent(p.id)) return true;
  return false;
}

void SearchReportQueryCheck::validate(const SearchReportQuery& q, SearchReportOptions* options,
                                      SearchReportEngine::Table* table) {
  double scratch[SearchReportOptions::NUM_CONSTRAINTS] = {};
  double* c = options ? options->searchReportConstraints : scratch;
  std::vector<E::Failure>& f = table->failures;
  if (q.standard.empty() && q.custom.empty())
    f.push_back(failure(7, E::NO_FIELD, "Property error", "You must select at least one property. (E7)"));
  // A limit of 1e999 above its minimum is no pair in the wrong order: the
  // message says what is wrong with it.
  if (table->limitNotANumber)
    f.push_back(E::Failure{8, E::NO_FIELD, "Min/Max range error",
                        FXString().format("The minimum and maximum values must be numbers from %g to %g. (E8)",
                                          E::LIMIT_TYPED.lowest, E::LIMIT_TYPED.highest)});
  else if (!table->badLimitStandard.empty() || !table->badLimitCustom.empty())
    f.push_back(failure(8, E::NO_FIELD, "Min/Max range error",
                        "The maximum value must be larger than the minimum value. (E8)"));
  auto read = [&](const FXString& text, const ConditionRule& r) {
    const bool needed = includes(q, r.properties);
    readCondition(trimmed(text), r, needed, needed, c, &f);
  };
  read(q.time, TIME_RULE);
  read(q.cycles, CYCLES_RULE);
  // The range is read wherever the window offers it (it takes the reference
  // temperature of every property that is not temperature dependent); its
  // lowest is checked only for the properties whose data it picks.
  readCondition(trimmed(q.temperatureRange), RANGE_RULE, needsTemperatureRange(q),
                includes(q, RANGE_RULE.properties), c, &f);
  read(q.magneticFlux, FLUX_RULE);
  read(q.magneticField, FIELD_RULE);
  read(q.shearRate, SHEAR_RULE);
  read(q.creepRate, CREEP_RULE);
  read(q.frequency, FREQUENCY_RULE);
  read(q.wavelength, WAVELENGTH_RULE);
  if (includes(q, {46})) read(q.wavelengthRange, WAVELENGTH_RANGE_RULE);
  // The temperature is always needed; absolute zero itself is no temperature
  // a property has a value at.
  double typed = 0;
  const TypedNumber::Verdict verdict = TypedNumber::read(trimmed(q.temperature), E::CONDITION_TYPED, &typed);
  const double kelvin = TempConversion::getTempK(q.temperatureUnit, typed);
  if (verdict == TypedNumber::ACCEPTED) c[SearchReportOptions::TEMPERATURE_K] = kelvin;
  if (verdict == TypedNumber::TOO_HIGH)
    f.push_back(tooHigh(E::TEMPERATURE, 18, "Temperature error", "temperature", E::CONDITION_TYPED.highest));
  else if (verdict != TypedNumber::ACCEPTED || !(kelvin > 0))
    f.push_back(failure(18, E::TEMPERATURE, "Temperature error",
                        "You must specify a temperature above absolute zero. (E18)"));
}

