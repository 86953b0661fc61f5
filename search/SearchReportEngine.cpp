// The Search/Report engine: checks a query, evaluates every included
// property of every material in the query's ranges at its condition, and
// builds the rows of the results table.
#include "search/SearchReportEngine.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "model/BlockOfData.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace {

typedef SearchReportEngine E;

const int NUM_PROPERTIES = DefinePropNames::NUM_PROPERTIES;
const int MAX_DECIMALS = 6;
const int DEFAULT_DECIMALS = 4;
/// Temperature-dependent data are taken this far outside their range (K).
const double TEMPERATURE_MARGIN_K = 1.0;
const double MIN_TEMPERATURE_RANGE_K = 1.0;
const double PPM = 1e6;

double number(const FXString& text) {
  double v = FoxCompat::toDouble(text);
  return std::isfinite(v) ? v : 0.0;
}

FXString trimmed(FXString text) { return text.trim(); }

bool isOneOf(int id, std::initializer_list<int> ids) {
  for (int i : ids)
    if (i == id) return true;
  return false;
}

bool includes(const SearchReportQuery& q, std::initializer_list<int> ids) {
  for (const auto& p : q.standard)
    if (isOneOf(p.id, ids)) return true;
  return false;
}

E::Failure failure(int code, E::Field field, const char* title, const char* message) {
  return E::Failure{code, field, title, message};
}

// The temperature range R in kelvin: the typed range, times 5/9 for R and F,
// never below 1 K.
double temperatureRangeK(const SearchReportQuery& q) {
  double r = number(trimmed(q.temperatureRange));
  if (q.temperatureUnit == 2 || q.temperatureUnit == 3) r *= 5.0 / 9.0;
  return r < MIN_TEMPERATURE_RANGE_K ? MIN_TEMPERATURE_RANGE_K : r;
}

double conditionValue(const SearchReportQuery& q, int id) {
  switch (E::conditionField(id)) {
    case E::TIME: return number(trimmed(q.time));
    case E::CYCLES: return number(trimmed(q.cycles));
    case E::MAGNETIC_FLUX: return number(q.magneticFlux);
    case E::MAGNETIC_FIELD: return number(q.magneticField);
    case E::SHEAR_RATE: return number(q.shearRate);
    case E::CREEP_RATE: return number(q.creepRate);
    case E::FREQUENCY: return number(q.frequency);
    case E::WAVELENGTH: return number(q.wavelength);
    default: return TempConversion::getTempK(q.temperatureUnit, number(q.temperature));
  }
}

// The TAB-ended pieces of a result text.
std::vector<FXString> pieces(const FXString& text) {
  std::vector<FXString> out;
  int start = 0;
  for (int i = 0; i < text.length(); ++i)
    if (text[i] == '\t') {
      out.push_back(text.mid(start, i - start));
      start = i + 1;
    }
  return out;
}

FXString firstWord(const FXString& text) { return text.before(' '); }

}  // namespace

struct SearchReportEngine::Limits {
  int id;
  double lower;
  double upper;
  bool required;
  bool searchMode;
  double condition;  ///< the value the property is evaluated at
};

SearchReportEngine::Field SearchReportEngine::conditionField(int id) {
  if (isOneOf(id, {22, 30, 37})) return TIME;
  if (isOneOf(id, {6, 14})) return CYCLES;
  if (isOneOf(id, {31, 43, 44})) return MAGNETIC_FLUX;
  if (isOneOf(id, {7, 15, 23})) return MAGNETIC_FIELD;
  if (id == 34) return SHEAR_RATE;
  if (id == 51) return CREEP_RATE;
  if (isOneOf(id, {41, 42})) return FREQUENCY;
  if (isOneOf(id, {45, 49})) return WAVELENGTH;
  return TEMPERATURE;
}

void SearchReportEngine::numericFormats(const SearchReportQuery& q, int numCustom,
                                        std::vector<FXString>* standard,
                                        std::vector<FXString>* custom) {
  FXString text = q.numDecimalsText;
  text.trim();
  int d = FoxCompat::toInt(text);
  if (d < 0 || d > MAX_DECIMALS) d = DEFAULT_DECIMALS;
  const FXString format = FXString().format(q.outputAsDecimal ? "%%.%dlf" : "%%.%dle", d);
  if (standard) {
    standard->assign(NUM_PROPERTIES, format);
    (*standard)[45] = "%.4lf";
    (*standard)[49] = "%.3lf";
  }
  if (custom) custom->assign(numCustom > 0 ? numCustom : 0, format);
}

void SearchReportEngine::validate(const SearchReportQuery& q, SearchReportOptions* options,
                                  Table* table) {
  double scratch[SearchReportOptions::NUM_CONSTRAINTS];
  double* c = options ? options->searchReportConstraints : scratch;
  std::vector<Failure>& f = table->failures;
  if (q.standard.empty() && q.custom.empty())
    f.push_back(failure(7, NO_FIELD, "Property error", "You must select at least one property. (E7)"));
  if (!table->badLimitStandard.empty() || !table->badLimitCustom.empty())
    f.push_back(failure(8, NO_FIELD, "Min/Max range error",
                        "The maximum value must be larger than the minimum value. (E8)"));
  const double time = number(trimmed(q.time));
  c[SearchReportOptions::TIME_H] = time;
  if (includes(q, {22, 30, 37}) && time < 1e-7)
    f.push_back(failure(9, TIME, "Time error", "You must specify a time greater than 0. (E9)"));
  if (includes(q, {6, 14}) && number(trimmed(q.cycles)) < 1)
    f.push_back(failure(10, CYCLES, "Cycles error",
                        "You must specify a number of cycles greater than 1. (E10)"));
  const double typedRange = number(trimmed(q.temperatureRange));
  if (includes(q, {22, 30, 37, 6, 14, 31, 43, 44, 7, 15, 23, 45, 49}) && typedRange < 0.1)
    f.push_back(failure(11, TEMPERATURE_RANGE, "Temperature range error",
                        "You must specify a temperature range greater than 0. (E11)"));
  c[SearchReportOptions::MAGNETIC_FLUX] = number(q.magneticFlux);
  if (includes(q, {31, 43, 44}) && c[SearchReportOptions::MAGNETIC_FLUX] < 1e-9)
    f.push_back(failure(12, MAGNETIC_FLUX, "Magnetic flux density error",
                        "You must specify a magnetic flux density greater than 0. (E12)"));
  c[SearchReportOptions::MAGNETIC_FIELD] = number(q.magneticField);
  if (includes(q, {7, 15, 23}) && c[SearchReportOptions::MAGNETIC_FIELD] < 1e-9)
    f.push_back(failure(13, MAGNETIC_FIELD, "Magnetic field intensity error",
                        "You must specify a magnetic field intensity greater than 0. (E13)"));
  c[SearchReportOptions::SHEAR_RATE] = number(q.shearRate);
  if (includes(q, {34}) && c[SearchReportOptions::SHEAR_RATE] < 1e-9)
    f.push_back(failure(14, SHEAR_RATE, "Shear rate error",
                        "You must specify a shear rate greater than 0. (E14)"));
  c[SearchReportOptions::CREEP_RATE] = number(q.creepRate);
  if (includes(q, {51}) && c[SearchReportOptions::CREEP_RATE] < 1e-15)
    f.push_back(failure(18, CREEP_RATE, "Creep rate error",
                        "You must specify a creep rate greater than 0. (E18)"));
  c[SearchReportOptions::FREQUENCY] = number(q.frequency);
  if (includes(q, {41, 42}) && c[SearchReportOptions::FREQUENCY] < 1e-6)
    f.push_back(failure(15, FREQUENCY, "Frequency error",
                        "You must specify a frequency greater than 0. (E15)"));
  c[SearchReportOptions::WAVELENGTH] = number(q.wavelength);
  if (includes(q, {45, 46, 49}) && c[SearchReportOptions::WAVELENGTH] < 100)
    f.push_back(failure(16, WAVELENGTH, "Wavelength error",
                        "You must specify a Wavelength greater than 100. (E16)"));
  if (includes(q, {46})) {
    c[SearchReportOptions::WAVELENGTH_RANGE] = number(q.wavelengthRange);
    if (c[SearchReportOptions::WAVELENGTH_RANGE] < 1)
      f.push_back(failure(17, WAVELENGTH_RANGE, "Wavelength range error",
                          "You must specify a Wavelength range greater than 0. (E17)"));
  }
  c[SearchReportOptions::TEMPERATURE_RANGE] = typedRange;
  const double tK = TempConversion::getTempK(q.temperatureUnit, number(q.temperature));
  c[SearchReportOptions::TEMPERATURE_K] = tK;
  if (tK < 0)
    f.push_back(failure(18, TEMPERATURE, "Temperature error",
                        "You must specify a temperature above absolute zero. (E18)"));
}

bool SearchReportEngine::evaluateStandard(const Material& m, const Limits& p,
                                          const SearchReportQuery& q,
                                          const UnitsDefinitions& units, double requestedK,
                                          double rangeK, double wavelength,
                                          double wavelengthRange, bool multiple,
                                          const FXString& format, FormattedEquation* equation,
                                          int* valueCount, FXString* text) {
  const int id = p.id;
  if (!m.getAvailableProperty(id)) return false;
  const Property* property = m.getProperty(id);
  if (!property) return false;
  const double correction = units.getIndependentUnitsCorrection(id);
  const double norm = correction != 0 ? 1.0 / correction : 1.0;
  const double factor = units.getUnitConversionFactor(id);
  const bool temperatureDependent = DefinePropNames::isPropTemperatureDependent(id);
  const bool conditionIsTemperature = conditionField(id) == TEMPERATURE;
  const double c = p.condition;
  FormattedEquation& eqn = *equation;
  bool found = false;

  auto trySet = [&](const BlockOfData* d) -> bool {
    if (!d) return false;
    const int n = d->numOfEqu;
    if (n < 1 || n > BlockOfData::MAX_SEGMENTS) return false;
    double b[BlockOfData::MAX_SEGMENTS + 1];
    for (int i = 0; i <= n; ++i) b[i] = d->getTemperature(i);
    if (temperatureDependent) {
      b[0] -= TEMPERATURE_MARGIN_K;
      b[n] += TEMPERATURE_MARGIN_K;
      if (b[0] < 0) b[0] = 0;
    }
    if (d->isSinglePointData()) {
      b[0] -= rangeK;
      b[n] += rangeK;
    }
    if (!conditionIsTemperature && std::fabs(d->refTemperatureK - requestedK) > rangeK) return false;
    if (id == 46 &&
        std::fabs(d->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz - wavelength) >
            wavelengthRange)
      return false;
    if (!(norm * b[0] <= c && c <= norm * b[n])) return false;
    int zone = 0;
    while (zone < n - 1 && !(norm * b[zone] <= c && c <= norm * b[zone + 1])) ++zone;
    FXString equation = d->getEquation(zone);
    if (d->equationType == EquationTypeEnums::X_Y_PAIR_USER_DATA)
      equation = FormattedEquation::adjustUserMatPointDataEqn(d->equationType, equation);
    eqn.setEquation(factor, id, 0, d->equationType, equation, q.coefficientFlag, norm);
    double v = eqn.value(c);
    if (q.expansionAsPpm && (id == 8 || id == 16)) v *= PPM;
    if (p.searchMode && (v < p.lower || v > p.upper)) return false;
    *text += FXString().format(format.text(), v);
    *text += '\t';
    ++*valueCount;
    return true;
  };

  for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
    const Phase* phase = property->getPhase(ph);
    if (!phase) continue;
    if (!phase->getDoesPhaseHaveAnyOrientations()) {
      if (trySet(phase->getDataSet())) {
        found = true;
        if (!multiple) return true;
      }
      continue;
    }
    for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o) {
      const Orientation* orientation = phase->getOrientation(o);
      if (!orientation) continue;
      if (trySet(orientation->getDataSet())) {
        found = true;
        if (!multiple) return true;
      }
    }
  }
  return found;
}

SearchReportEngine::Table SearchReportEngine::run(const SearchReportQuery& q,
                                                  const FXArray<Material>& materials,
                                                  const UnitsDefinitions& units,
                                                  const int* unitIndexByProperty,
                                                  SearchReportOptions* options) {
  Table table;
  // Limits of every included property.
  std::vector<Limits> limits;
  auto readLimits = [&](const SearchReportQuery::Included& inc, bool standard, int position) {
    Limits l{inc.id, EMPTY_LOWER, EMPTY_UPPER, false, q.searchMode,
             standard ? conditionValue(q, inc.id) : 0.0};
    if (q.searchMode) {
      const FXString lo = trimmed(inc.lowerText), hi = trimmed(inc.upperText);
      if (!lo.empty()) l.lower = number(lo);
      if (!hi.empty()) l.upper = number(hi);
      if (!(l.lower < l.upper) || (lo.empty() && hi.empty()))
        (standard ? table.badLimitStandard : table.badLimitCustom).push_back(position);
      l.required = !inc.optional;
    }
    limits.push_back(l);
  };
  for (size_t i = 0; i < q.standard.size(); ++i) readLimits(q.standard[i], true, (int)i);
  for (size_t i = 0; i < q.custom.size(); ++i) readLimits(q.custom[i], false, (int)i);
  if (q.searchMode && limits.size() == 1) limits[0].required = true;

  std::vector<FXString> formats, customFormats;
  numericFormats(q, (int)q.custom.size(), &formats, &customFormats);
  validate(q, options, &table);
  if (!table.failures.empty()) return table;

  const double requestedK = TempConversion::getTempK(q.temperatureUnit, number(q.temperature));
  const double rangeK = temperatureRangeK(q);
  const double wavelength = number(q.wavelength);
  const double wavelengthRange = number(q.wavelengthRange);
  const bool evaluateCustom = !q.custom.empty() && q.userMaterialsSearchedLast;
  const int numIncluded = (int)limits.size();
  const bool multiple = numIncluded == 1 && q.multipleValues;
  const size_t numStandard = q.standard.size();

  // Column titles.
  table.titles.push_back("Material");
  for (const auto& p : q.standard) {
    const FXString unit = unitIndexByProperty ? UnitsDefinitions::getUnitLabel(p.id, unitIndexByProperty)
                                              : UnitsDefinitions::getUnitLabel(p.id, 0);
    table.titles.push_back(FXString().format(
        " %s (%s) ", DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p.id).text(),
        unit.text()));
  }
  for (const auto& p : q.custom) table.titles.push_back(p.name + " (User)");
  table.hasCompositionColumn = q.showComposition;
  if (q.showComposition) table.titles.push_back("Composition");
  const size_t numColumns = table.titles.size();
  const FXString noValue = NO_PROP_STR;

  FormattedEquation equation;  // one for every evaluation of the run
  std::vector<FXString> text(limits.size());
  std::vector<bool> found(limits.size());
  const long count = materials.no();
  long mi = -1;
  try {
    for (const auto& range : q.ranges) {
      const long first = range.first < 0 ? 0 : range.first;
      const long last = range.second >= count ? count - 1 : range.second;
      for (mi = first; mi <= last; ++mi) {
        const Material& m = materials[mi];
        if (m.getFullName().trim() == Material::BREAK_STRING) continue;
        int valueCount = 0;
        for (size_t k = 0; k < numStandard; ++k) {
          text[k] = FXString();
          table.lastPropertyEvaluated = limits[k].id;
          bool value = evaluateStandard(m, limits[k], q, units, requestedK, rangeK, wavelength,
                                        wavelengthRange, multiple, formats[limits[k].id],
                                        &equation, &valueCount, &text[k]);
          found[k] = value || !limits[k].required;
        }
        for (size_t j = 0; j < q.custom.size(); ++j) {
          const size_t k = numStandard + j;
          found[k] = !limits[k].required;
          text[k] = FXString();
          if (!evaluateCustom) continue;
          text[k] = noValue;
          const FXString name = " " + q.custom[j].name + " ";
          for (int fi = 0; fi < m.getNumberOfUserFields(); ++fi) {
            FXString f = m.getUserField(fi);
            f.simplify();
            const FXString key = FoxCompat::upperCase(firstWord(f));
            if (FXString(" " + key + " ").find(name) < 0) continue;
            FXString part = f.find(SearchReportOptions::USER_CUSTOM_PROPERTY_SEPARATOR) >= 0
                                ? f.before(SearchReportOptions::USER_CUSTOM_PROPERTY_SEPARATOR)
                                : f;
            part.substitute(',', '.');
            part.simplify();
            const double v = part.find(' ') >= 0 ? number(firstWord(part.after(' '))) : 0.0;
            if (limits[k].searchMode && (v < limits[k].lower || v > limits[k].upper)) continue;
            text[k] = FXString().format(customFormats[j].text(), v) + "\t";
            found[k] = true;
            ++valueCount;
          }
        }
        bool list = valueCount > 0;
        if (q.searchMode)
          for (size_t k = 0; k < limits.size() && list; ++k) list = found[k];
        if (!list) continue;
        const FXString name = m.getFullNamePlainText().trim();
        std::vector<FXString>* row = nullptr;
        auto newRow = [&]() {
          table.rows.emplace_back(numColumns);
          table.rowMaterial.push_back(mi);
          row = &table.rows.back();
          (*row)[0] = name;
        };
        newRow();
        bool rowUsed = false;
        for (size_t k = 0; k < limits.size(); ++k) {
          const bool standard = k < numStandard;
          if (!standard && !evaluateCustom) continue;
          std::vector<FXString> values = pieces(text[k]);
          if (values.empty()) values.push_back(noValue);
          for (FXString& v : values) {
            if (multiple && rowUsed) newRow();
            if (q.decimalComma) v.substitute('.', ',');
            (*row)[1 + k] = v;
            if (standard && q.showComposition) (*row)[numColumns - 1] = m.getComposition();
            rowUsed = true;
          }
        }
      }
    }
  } catch (...) {
    table.internalError = true;
    table.errorMaterial = mi;
  }
  return table;
}
