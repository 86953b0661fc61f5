// The Search/Report engine: checks a query, evaluates every included
// property of every material in the query's ranges at its condition, and
// builds the rows of the results table.  A record of the built-in database
// is read from the compiled record index (its segments read into numbers
// once, by the data compiler); any other material from its data tree.
#include "search/SearchReportEngine.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "base/WindowThread.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "base/TypedNumber.h"
#include "model/DataSetOrder.h"
#include "data/RecordIndex.h"
#include "model/BlockOfData.h"
#include "numeric/GetNumericData.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "search/SearchReportQueryCheck.h"

namespace {

typedef SearchReportEngine E;

const int NUM_PROPERTIES = DefinePropNames::NUM_PROPERTIES;
const int MAX_DECIMALS = 6;
const int DEFAULT_DECIMALS = 4;
/// Temperature-dependent data are taken this far outside their range (K).
const double TEMPERATURE_MARGIN_K = 1.0;
const double MIN_TEMPERATURE_RANGE_K = 1.0;
const double PPM = 1e6;
long evaluated = 0;  ///< SearchReportEngine::evaluations

// A condition the checks passed, or a field the run does not need (which
// then stands for 0).
double number(const FXString& text) {
  double v = 0;
  return TypedNumber::read(FXString(text).trim(), SearchReportEngine::CONDITION_TYPED, &v) == TypedNumber::ACCEPTED
             ? v
             : 0.0;
}

FXString trimmed(FXString text) { return text.trim(); }

bool isOneOf(int id, std::initializer_list<int> ids) {
  for (int i : ids)
    if (i == id) return true;
  return false;
}

// The temperature range R in kelvin: the typed range, times 5/9 for R and F,
// never below 1 K.
double temperatureRangeK(const SearchReportQuery& q) {
  long whole = 0;
  TypedNumber::readInteger(trimmed(q.temperatureRange), E::TEMPERATURE_RANGE_TYPED, &whole);
  double r = (double)whole;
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

FXString firstWord(const FXString& text) { return text.before(' '); }

}  // namespace

struct SearchReportEngine::Limits {
  int id;
  double lower;
  double upper;
  bool required;
  bool searchMode;
  double condition;  ///< the value the property is evaluated at
  // The property's units and kind, the same for every material.
  double norm;       ///< the x correction's reciprocal (1 for most properties)
  double factor;     ///< the display unit's factor
  bool temperatureDependent;
  bool conditionIsTemperature;
  ConditionValues* compiledValues;  ///< its compiled sets' values at the condition
};

/// The query's conditions, read once.
struct SearchReportEngine::Conditions {
  double requestedK, rangeK, wavelength, wavelengthRange;
  bool expansionAsPpm;
};

/// One data set as the engine reads it, from a data tree or from the
/// compiled record index.
struct SearchReportEngine::Candidate {
  int n;
  const double* x;  ///< n + 1 break points
  bool single;
  double refTemperatureK, extra1;
  int type;
  const BlockOfData* tree;  ///< the set itself, or null for a compiled one
  const RecordIndex::Set* compiled;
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

bool SearchReportEngine::needsTemperatureRange(const SearchReportQuery& q) {
  return SearchReportQueryCheck::needsTemperatureRange(q);
}

void SearchReportEngine::validate(const SearchReportQuery& q, SearchReportOptions* options, Table* table) {
  SearchReportQueryCheck::validate(q, options, table);
}

bool SearchReportEngine::valueOf(const Candidate& d, const Limits& p, const Conditions& c,
                                 FormattedEquation* equation, double* value) {
  const int n = d.n;
  if (n < 1 || n > BlockOfData::MAX_SEGMENTS) return false;
  const int id = p.id;
  const double norm = p.norm;
  double b[BlockOfData::MAX_SEGMENTS + 1];
  for (int i = 0; i <= n; ++i) b[i] = d.x[i];
  if (p.temperatureDependent) {
    b[0] -= TEMPERATURE_MARGIN_K;
    b[n] += TEMPERATURE_MARGIN_K;
    if (b[0] < 0) b[0] = 0;
  }
  if (d.single) {
    b[0] -= c.rangeK;
    b[n] += c.rangeK;
  }
  if (!p.conditionIsTemperature && std::fabs(d.refTemperatureK - c.requestedK) > c.rangeK) return false;
  if (id == 46 && std::fabs(d.extra1 - c.wavelength) > c.wavelengthRange) return false;
  const double at = p.condition;
  if (!(norm * b[0] <= at && at <= norm * b[n])) return false;
  // The zone by the numeric engine's rule, in the data's own unit of x: a
  // break point, and what lies above it within the engine's tolerance,
  // belong to the lower zone.  The data sheet shows the same value.  (Most
  // sets have one zone: their tolerance is not worked out.)
  int zone = 0;
  if (n > 1) {
    const EquationTypeEnums::EquationFitTypes type = (EquationTypeEnums::EquationFitTypes)d.type;
    zone = GetNumericData::zoneFor(d.x, n, at / norm, 0, GetNumericData::zoneTolerance(id, type, d.x[0], d.x[n]));
  }
  if (d.compiled) {
    equation->setSegment(p.factor, id, d.type, d.compiled->segment(zone), norm);
  } else {
    equation->setEquation(p.factor, id, 0, d.type, d.tree->getEquation(zone), false, norm);
  }
  *value = equation->value(at);
  ++evaluated;
  return true;
}

long SearchReportEngine::evaluations() { return evaluated; }

bool SearchReportEngine::accept(double v, const Limits& p, const Conditions& c, std::vector<double>* values) {
  if (c.expansionAsPpm && (p.id == 8 || p.id == 16)) v *= PPM;
  if (p.searchMode && (v < p.lower || v > p.upper)) return false;
  values->push_back(v);
  return true;
}

/// The values the compiled sets of one property have at one condition,
/// each worked out when a search first needs it and kept for the next
/// searches at that condition: they depend on nothing else (the index never
/// changes).  The searches run in the window thread; so do these, kept
/// under no lock.
class SearchReportEngine::ConditionValues {
public:
  /// The values of the property of p at its condition.
  static ConditionValues& of(const Limits& p, const Conditions& c) {
    WindowThread::guard("SearchReportEngine::ConditionValues::of");
    // Searches ask for a handful of properties at a time; the values of the
    // least recently used condition give way to a new one, never to one of
    // the run asking: it holds one per included property, which are fewer.
    static_assert(MAX_KEPT >= (std::size_t)DefinePropNames::NUM_PROPERTIES,
                  "a run keeps the values of every property it includes while it runs");
    static std::list<ConditionValues> kept;
    const Key key = keyOf(p, c);
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if (it->key_ == key) {
        kept.splice(kept.begin(), kept, it);
        return kept.front();
      }
    if (kept.size() >= MAX_KEPT) kept.pop_back();
    kept.emplace_front(key, p.id);
    return kept.front();
  }

  /// The value of a set of the property; false when the condition lies
  /// outside the set.  A set the index does not place in the property's
  /// range (none of this build's) is worked out, not kept.
  bool value(const RecordIndex::Set& set, const Limits& p, const Conditions& c, FormattedEquation* equation,
             double* v) {
    if (!range_.holds(set)) return valueOf(candidate(set), p, c, equation, v);
    const std::uint32_t i = range_.place(set);
    if (state_[i] == UNKNOWN) state_[i] = valueOf(candidate(set), p, c, equation, &values_[i]) ? INSIDE : OUTSIDE;
    *v = values_[i];
    return state_[i] == INSIDE;
  }

  struct Key {
    const void* index;
    int property;
    double condition, factor, norm, requestedK, rangeK, wavelength, wavelengthRange;
    bool operator==(const Key& o) const {
      return index == o.index && property == o.property && condition == o.condition && factor == o.factor && norm == o.norm &&
             requestedK == o.requestedK && rangeK == o.rangeK && wavelength == o.wavelength &&
             wavelengthRange == o.wavelengthRange;
    }
  };
  ConditionValues(const Key& key, int property) : key_(key), range_(RecordIndex::setRange(property)) {
    state_.assign(range_.count, UNKNOWN);
    values_.assign(range_.count, 0.0);
  }

private:
  static constexpr std::size_t MAX_KEPT = 64;
  enum State : unsigned char { UNKNOWN, INSIDE, OUTSIDE };

  static Candidate candidate(const RecordIndex::Set& set) {
    return Candidate{set.segmentCount(), set.breakPoints(), set.isSingleValue(), set.referenceTemperatureK(),
                     set.firstExtra(), set.equationType(), nullptr, &set};
  }
  static Key keyOf(const Limits& p, const Conditions& c) {
    return Key{RecordIndex::identity(), p.id, p.condition, p.factor, p.norm, c.requestedK, c.rangeK, c.wavelength, c.wavelengthRange};
  }

  Key key_;
  RecordIndex::SetRange range_;  ///< the property's sets, each kept at its place
  std::vector<State> state_;
  std::vector<double> values_;
};

bool SearchReportEngine::evaluateCompiled(const RecordIndex::Record& record, const Limits& p, const Conditions& c,
                                          bool multiple, FormattedEquation* equation,
                                          std::vector<double>* values) {
  if (!p.compiledValues) return false;  // no property of that id
  ConditionValues& known = *p.compiledValues;
  bool found = false;
  for (const RecordIndex::Set s : record.sets(p.id)) {
    double v;
    if (known.value(s, p, c, equation, &v) && accept(v, p, c, values)) {
      found = true;
      if (!multiple) return true;
    }
  }
  return found;
}

bool SearchReportEngine::evaluateStandard(const Material& m, const Limits& p, const Conditions& c,
                                          bool multiple, FormattedEquation* equation,
                                          std::vector<double>* values) {
  bool found = false;
  DataSetOrder::walk(m, p.id, [&](const DataSetOrder::Level& level) {
    const BlockOfData* d = level.dataSet();
    if (!d) return true;
    double x[BlockOfData::MAX_SEGMENTS + 1];
    const int n = d->numOfEqu;
    for (int i = 0; n >= 1 && n <= BlockOfData::MAX_SEGMENTS && i <= n; ++i) x[i] = d->getTemperature(i);
    const Candidate candidate{n, x, d->isSinglePointData(), d->refTemperatureK,
                              d->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, d->equationType, d, nullptr};
    double v;
    if (!valueOf(candidate, p, c, equation, &v) || !accept(v, p, c, values)) return true;
    found = true;
    return multiple;  // a single value ends the walk
  });
  return found;
}

void SearchReportEngine::Table::addRow(long material) {
  rowMaterial.push_back(material);
  for (std::size_t c = 1; c < numColumns(); ++c) cells.push_back(Cell{0.0, EMPTY});
}

FXString SearchReportEngine::Table::cell(std::size_t r, std::size_t column) const {
  if (r >= rowCount() || column >= numColumns()) return FXString();
  const Material& m = (*materials)[(FXint)rowMaterial[r]];
  if (column == 0) return m.getFullNamePlainText().trim();
  const Cell& c = cells[r * (numColumns() - 1) + column - 1];
  FXString text;
  switch (c.kind) {
    case EMPTY: return text;
    case COMPOSITION: return m.getComposition();
    case NO_VALUE: text = NO_PROP_STR; break;
    case VALUE: text = FXString().format(formats[column].text(), c.value); break;
  }
  if (decimalComma) text.substitute('.', ',');
  return text;
}

std::vector<FXString> SearchReportEngine::Table::row(std::size_t r) const {
  std::vector<FXString> out;
  for (std::size_t c = 0; c < numColumns(); ++c) out.push_back(cell(r, c));
  return out;
}

std::vector<std::vector<FXString>> SearchReportEngine::Table::rows() const {
  std::vector<std::vector<FXString>> out;
  out.reserve(rowCount());
  for (std::size_t r = 0; r < rowCount(); ++r) out.push_back(row(r));
  return out;
}

SearchReportEngine::Table SearchReportEngine::run(const SearchReportQuery& q,
                                                  const FXArray<Material>& materials,
                                                  const UnitsDefinitions& units,
                                                  const int* unitIndexByProperty,
                                                  SearchReportOptions* options) {
  Table table;
  table.materials = &materials;
  // Limits of every included property.
  std::vector<Limits> limits;
  auto readLimits = [&](const SearchReportQuery::Included& inc, bool standard, int position) {
    Limits l{inc.id, EMPTY_LOWER, EMPTY_UPPER, false, q.searchMode,
             standard ? conditionValue(q, inc.id) : 0.0, 1.0, 0.0, false, false, nullptr};
    if (standard) {
      const double correction = units.getIndependentUnitsCorrection(inc.id);
      l.norm = correction != 0 ? 1.0 / correction : 1.0;
      l.factor = units.getUnitConversionFactor(inc.id);
      l.temperatureDependent = DefinePropNames::isPropTemperatureDependent(inc.id);
      l.conditionIsTemperature = conditionField(inc.id) == TEMPERATURE;
    }
    if (q.searchMode) {
      const FXString lo = trimmed(inc.lowerText), hi = trimmed(inc.upperText);
      // A limit that is no number the field holds is a bad pair, as one
      // above the other is: never a limit of 0.
      bool numbers = true;
      if (!lo.empty()) numbers = TypedNumber::read(lo, LIMIT_TYPED, &l.lower) == TypedNumber::ACCEPTED;
      if (!hi.empty()) numbers = TypedNumber::read(hi, LIMIT_TYPED, &l.upper) == TypedNumber::ACCEPTED && numbers;
      if (!numbers || !(l.lower < l.upper) || (lo.empty() && hi.empty()))
        (standard ? table.badLimitStandard : table.badLimitCustom).push_back(position);
      if (!numbers) table.limitNotANumber = true;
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

  Conditions conditions;
  conditions.requestedK = TempConversion::getTempK(q.temperatureUnit, number(q.temperature));
  conditions.rangeK = temperatureRangeK(q);
  conditions.wavelength = number(q.wavelength);
  conditions.wavelengthRange = number(q.wavelengthRange);
  conditions.expansionAsPpm = q.expansionAsPpm;
  if (RecordIndex::installed())
    for (size_t k = 0; k < q.standard.size(); ++k)
      if (limits[k].id >= 0 && limits[k].id < NUM_PROPERTIES)
        limits[k].compiledValues = &ConditionValues::of(limits[k], conditions);
  const bool evaluateCustom = !q.custom.empty() && q.userMaterialsSearchedLast;
  const int numIncluded = (int)limits.size();
  const bool multiple = numIncluded == 1 && q.multipleValues;
  const size_t numStandard = q.standard.size();

  // Column titles and the number format of each column.
  table.titles.push_back("Material");
  table.formats.push_back(FXString());
  for (const auto& p : q.standard) {
    const FXString unit = unitIndexByProperty ? UnitsDefinitions::getUnitLabel(p.id, unitIndexByProperty)
                                              : UnitsDefinitions::getUnitLabel(p.id, 0);
    table.titles.push_back(FXString().format(
        " %s (%s) ", DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p.id).text(),
        unit.text()));
    table.formats.push_back(formats[p.id]);
  }
  for (size_t j = 0; j < q.custom.size(); ++j) {
    table.titles.push_back(q.custom[j].name + " (User)");
    table.formats.push_back(customFormats[j]);
  }
  table.hasCompositionColumn = q.showComposition;
  if (q.showComposition) {
    table.titles.push_back("Composition");
    table.formats.push_back(FXString());
  }
  table.decimalComma = q.decimalComma;
  const size_t numColumns = table.titles.size();

  FormattedEquation equation;  // one for every evaluation of the run
  // The values found for each included property of the material at hand.
  std::vector<std::vector<double>> values(limits.size());
  std::vector<bool> found(limits.size());
  const long count = materials.no();
  long mi = -1;
  bool visited = false;
  try {
    // Room for a row of every material (a search of one property with
    // several values a material may list more).
    long inRanges = 0;
    for (const auto& range : q.ranges)
      inRanges += std::max(0L, std::min(range.second, count - 1) - std::max(range.first, 0L) + 1);
    table.rowMaterial.reserve((size_t)inRanges);
    table.cells.reserve((size_t)inRanges * (numColumns - 1));
    for (const auto& range : q.ranges) {
      const long first = range.first < 0 ? 0 : range.first;
      const long last = range.second >= count ? count - 1 : range.second;
      for (mi = first; mi <= last; ++mi) {
        const Material& m = materials[mi];
        // A built-in record is read from the compiled record index, which
        // also says whether it is a separator.
        const RecordIndex::Record compiled = RecordIndex::of(m);
        if (compiled ? compiled.isSeparator() : m.isSeparator()) continue;
        const bool fromIndex = compiled && compiled.setsIndexed();
        visited = true;
        int valueCount = 0;
        bool listed = true;
        for (size_t k = 0; k < numStandard && listed; ++k) {
          values[k].clear();
          table.lastPropertyEvaluated = limits[k].id;
          const bool value =
              fromIndex ? evaluateCompiled(compiled, limits[k], conditions, multiple, &equation, &values[k])
                        : evaluateStandard(m, limits[k], conditions, multiple, &equation, &values[k]);
          valueCount += (int)values[k].size();
          found[k] = value || !limits[k].required;
          // A search lists no material that lacks a required value: its
          // other values are not needed.
          if (q.searchMode && !found[k]) listed = false;
        }
        if (!listed) continue;
        for (size_t j = 0; j < q.custom.size(); ++j) {
          const size_t k = numStandard + j;
          found[k] = !limits[k].required;
          values[k].clear();
          if (!evaluateCustom) continue;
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
            // The last field that names the property gives its value.
            values[k].assign(1, v);
            found[k] = true;
            ++valueCount;
          }
        }
        bool list = valueCount > 0;
        if (q.searchMode)
          for (size_t k = 0; k < limits.size() && list; ++k) list = found[k];
        if (!list) continue;
        table.addRow(mi);
        bool rowUsed = false;
        for (size_t k = 0; k < limits.size(); ++k) {
          const bool standard = k < numStandard;
          if (!standard && !evaluateCustom) continue;
          auto place = [&](Table::Kind kind, double v) {
            if (multiple && rowUsed) table.addRow(mi);
            const size_t r = table.rowCount() - 1;
            table.at(r, 1 + k) = Table::Cell{v, kind};
            if (standard && q.showComposition) table.at(r, numColumns - 1) = Table::Cell{0.0, Table::COMPOSITION};
            rowUsed = true;
          };
          if (values[k].empty()) place(Table::NO_VALUE, 0.0);
          for (double v : values[k]) place(Table::VALUE, v);
        }
      }
    }
    // The last property evaluated for the last material, evaluated or not.
    if (visited && numStandard > 0) table.lastPropertyEvaluated = limits[numStandard - 1].id;
  } catch (...) {
    table.internalError = true;
    table.errorMaterial = mi;
  }
  return table;
}
