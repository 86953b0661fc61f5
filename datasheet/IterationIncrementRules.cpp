/*
 * Works out, from a property number, an equation type and an x range, which increment the
 * iteration dialog edits and how its values are shown, stepped, checked and stored. The
 * constructor settles the edited member, the limits, the number format and the range text once,
 * and the other methods read them, so field, arrows, messages and stored option agree. A typed
 * text goes through readValue and checkValue before store, which makes no check of its own. A
 * separate span, kept in the increment's unit, tells whether a table would get too many or too few
 * rows.
 */
#include "datasheet/IterationIncrementRules.h"

#include <algorithm>
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "base/ConvertedNumberText.h"
#include "base/TypedNumber.h"
#include "numeric/GetNumericData.h"

namespace {

// The arrows walk these tables by index, so the entries must ascend. Neighbours must also lie
// further apart than the tolerance in tableIndexOf: 0.0001 and 0.0005 in DS_VALUES differ by
// 0.0004, against a tolerance of 0.00001.
constexpr double DT_VALUES[] = {0.1, 0.25, 0.5, 1, 2, 5, 10, 15, 20, 25, 30, 50, 75, 100};
constexpr double DC_VALUES[] = {10, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
constexpr double DS_VALUES[] = {0.0001, 0.0005, 0.001, 0.002, 0.003, 0.005, 0.01,
                                0.02,   0.03,   0.05,  0.075, 0.1,   0.2};
constexpr double DLMP_VALUES[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0};
constexpr double POINTS_PER_DECADE_VALUES[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double DWL_VALUES[] = {1, 5, 10, 15, 20, 25, 30, 50, 75, 100};
// Limits of the per-decade field.
constexpr double FEWEST_PER_DECADE = 10;
constexpr double MOST_PER_DECADE = 100;
// OK lets a value this much above the maximum pass.
constexpr double MAXIMUM_SLACK = 1.01;

// The length comes from the array's type, so a value added to a table needs no count changed
// elsewhere.
template <size_t N>
const double* tableOf(const double (&t)[N], int* size) {
  *size = (int)N;
  return t;
}

// These properties share one stored increment, and outside the per-decade case checkValue asks
// only for a positive finite step, without the lowest and highest limits.
bool isCreepGroup(int p) {
  return p == 6 || p == 14 || p == 22 || p == 30 || p == 37 || p == 41 || p == 42;
}
bool isFlux(int p) { return p == 31 || p == 43 || p == 44; }
bool isField(int p) { return p == 7 || p == 15 || p == 23; }
bool isWavelength(int p) { return p == 45 || p == 49; }

}  // namespace

IterationIncrementRules::IterationIncrementRules(int p, int type, double low, double high,
                                                 double scale, int unit)
    : property(p), decades(false), edited(TEMPERATURE_INCREMENT), format("%.2lf"), lo(low),
      hi(high), lowest(0.1), xScale(scale), temperatureUnit(unit) {
  // The LMP type outranks the property in each choice below: property 22 as an LMP curve is named
  // "LMP" and not "Time", and its x is not converted as a temperature.
  const bool lmp = type == EquationTypeEnums::LMP;
  lmpCurve = lmp;
  if (lmp) name = "LMP";
  else if (DefinePropNames::isPropX_Strain(p)) name = "Strain";
  else if (p == 6 || p == 14) name = "Cycles";
  else if (p == 22 || p == 30 || p == 37) name = "Time";
  else if (p == 51) name = "Creep rate (1/s)";
  else if (isField(p)) name = "Magnetic Field Intensity (H)";
  else if (isFlux(p)) name = "Magnetic Flux Density (B)";
  else if (p == 34) name = "Shear rate";
  else if (p == 41 || p == 42) name = "Frequency (Hz)";
  else if (isWavelength(p)) name = "Wavelength";
  else name = "Temperature";

  // This test and the span need lo and hi as stored, so both must come before the conversion
  // below. spanInIncrementUnit converts temperatures itself; given converted bounds it would
  // convert them twice. It also reads lmpCurve, which is set above for that reason.
  decades = !lmp && !isWavelength(p) && DefinePropNames::outputNumericDataInDecades(type, lo, hi);
  const bool temperature = DefinePropNames::isPropTemperatureDependent(p);
  pointSpan = spanInIncrementUnit(lo, hi);
  if (p == 23 || isFlux(p)) {
    lo *= xScale;
    hi *= xScale;
  } else if (temperature && !lmp) {
    lo = TempConversion::getUserTemp(temperatureUnit, lo);
    hi = TempConversion::getUserTemp(temperatureUnit, hi);
    // The letter is set only for a temperature x, so elsewhere it stays empty and
    // shrunkIncrementNote adds no unit.
    unitLetter = FXString(UserLabels::temperatureLabel(
        (UnitsNamesEnums::TemperatureUnitTypes)temperatureUnit), 1);
  }

  // Range text and lowest increment by the kind of x.
  if (lmp) {
    format = "%.2lf"; setRange("Available LMP range:\n%s to %s", "%.2lf", "%.2lf"); lowest = 0.01;
  } else if (DefinePropNames::isPropX_Strain(p)) {
    format = "%.2lE"; setRange("Available strain range:\n%s to %s", "%.2lE", "%.2lE"); lowest = 0.0001;
  } else if (p == 22 || p == 30 || p == 37) {
    format = "%.0lf"; setRange("Available time range:\n%s h to %s h", "%.1lf", "%.0lf"); lowest = 1;
  } else if (p == 51) {
    format = "%.2lE"; setRange("Available creep rate range:\n%s/s to %s/s", "%.2lE", "%.2lE"); lowest = 1;
  } else if (p == 6 || p == 14) {
    format = "%.1lE"; setRange("Available cycle range:\n%s to %s", "%.1lE", "%.1lE"); lowest = 1;
  } else if (isField(p)) {
    format = "%.1lf"; setRange("Available magnetic field (H) range:\n%s to %s", "%.0lf", "%.0lf");
    lowest = 0.1;
  } else if (isFlux(p)) {
    format = "%.3lf"; setRange("Available magnetic flux (B) range:\n%s to %s", "%.3lf", "%.3lf");
    lowest = 0.001;
  } else if (p == 34) {
    format = "%.0lf"; setRange("Available shear rate range:\n%s 1/s to %s 1/s", "%.1lf", "%.0lf");
    lowest = 0.1;
  } else if (p == 41 || p == 42) {
    format = "%.1lE"; setRange("Available frequency range:\n%s Hz to %s Hz", "%.1lE", "%.1lE"); lowest = 1;
  } else if (isWavelength(p)) {
    format = "%.0lf"; setRange("Available wavelength range:\n%s nm to %s nm", "%.0lf", "%.0lf"); lowest = 1;
  } else {
    format = "%.2lf";
    setRange("Available temperature range:\n%s " + unitLetter + " to %s " + unitLetter, "%.0lf", "%.0lf");
    lowest = 0.1;
  }
  // Half the range is the largest step, which still leaves a point in the middle: 300 to 1300
  // gives 500. The bounds are already in display units here, as is the field's value.
  highest = (hi - lo) / 2.0;
  // A single value or a narrow range leaves no room for an increment
  // above the minimum; the minimum must still be acceptable.
  if (!(highest >= lowest)) highest = lowest;
  // Replaces the limits derived from the range, since a count of points per decade does not depend
  // on how wide x is.
  if (decades) {
    lowest = FEWEST_PER_DECADE;
    highest = MOST_PER_DECADE;
    format = "%.0lf";
  }

  // The member the field edits; the first match wins.
  if (lmp) edited = LMP_INCREMENT;
  else if (decades) edited = POINTS_PER_DECADE;
  else if (isWavelength(p)) edited = WAVELENGTH_INCREMENT;
  else if (isCreepGroup(p)) edited = CREEP_INCREMENT;
  else if (temperature) edited = TEMPERATURE_INCREMENT;
  // Strain, magnetic, shear-rate and creep-rate x are sampled with the
  // strain increment, so the field shows and stores that one.
  else edited = STRAIN_INCREMENT;
}

// The table counts its rows over x as stored, with a temperature step in
// the user's unit (which gives the same count over the shown range).
double IterationIncrementRules::spanInIncrementUnit(double low, double high) const {
  // The bounds are converted before subtracting, so an offset between the scales cancels and only
  // the size of the degree counts: 300 K to 400 K is a span of 100 in Celsius too.
  if (!lmpCurve && DefinePropNames::isPropTemperatureDependent(property))
    return TempConversion::getUserTemp(temperatureUnit, high) - TempConversion::getUserTemp(temperatureUnit, low);
  return high - low;
}

// The bounds are as stored, like the constructor's. Only the span and the lower row limit change;
// the limits that checkValue uses stay as they were, so call this before shrunkIncrement or its
// note.
void IterationIncrementRules::keepFewRows(double low, double high) {
  fewRowsKept = true;
  pointSpan = spanInIncrementUnit(low, high);
}

const double* IterationIncrementRules::table(int* size) const {
  switch (edited) {
    case LMP_INCREMENT: return tableOf(DLMP_VALUES, size);
    case POINTS_PER_DECADE: return tableOf(POINTS_PER_DECADE_VALUES, size);
    case WAVELENGTH_INCREMENT: return tableOf(DWL_VALUES, size);
    case CREEP_INCREMENT: return tableOf(DC_VALUES, size);
    case STRAIN_INCREMENT:
      // One stored member serves several kinds of x, but the fine table suits only strain and flux
      // density; field strength, for example, steps through DT_VALUES.
      if (DefinePropNames::isPropX_Strain(property) || isFlux(property))
        return tableOf(DS_VALUES, size);
      return tableOf(DT_VALUES, size);
    default: return tableOf(DT_VALUES, size);
  }
}

// The two bound formats are kept as bare pointers, so they must outlive the object, as string
// literals do. The text must hold exactly two "%s", the low bound first.
void IterationIncrementRules::setRange(const FXString& text, const char* lowFormat, const char* highFormat) {
  rangeFormat = text;
  rangeLowFormat = lowFormat;
  rangeHighFormat = highFormat;
}

FXString IterationIncrementRules::rangeText(bool decimalComma) const {
  // A bound its format rounds to zero shows as "0", not printf's "-0".
  auto bound = [](const char* format, double value) {
    return ConvertedNumberText::withoutNegativeZero(FXString().format(format, value));
  };
  FXString s;
  // The formatted bounds are temporaries that live until this statement ends, so their text
  // pointers are valid during the call. Do not move those pointers into variables.
  s.format(rangeFormat.text(), bound(rangeLowFormat, lo).text(), bound(rangeHighFormat, hi).text());
  // Replaces the points in the whole text, so the fixed wording of a range format must contain
  // none of its own.
  if (decimalComma) s.substitute(".", ",", true);
  return s;
}

FXString IterationIncrementRules::formatValue(double value) const {
  FXString s;
  s.format(format, value);
  return s;
}

double IterationIncrementRules::shownValue(const IterationOptions& o) const {
  double v = 0.0;
  switch (edited) {
    case LMP_INCREMENT: v = o.incrementForLMP; break;
    case POINTS_PER_DECADE: v = o.pointsPerDecadeForDataOutput; break;
    case WAVELENGTH_INCREMENT: v = o.incrementForWavelength; break;
    case CREEP_INCREMENT: v = o.incrementForCreep_SR_FatigueData; break;
    case STRAIN_INCREMENT: v = o.strainIncrementForStressStrainData; break;
    case TEMPERATURE_INCREMENT: v = o.temperatureIncrementForData; break;
  }
  // A stored value can be outside the limits simply because it was set for another range: a step
  // of 200 with a maximum of 50 is shown as 50. The stored option itself is not changed here.
  if (!std::isfinite(v) || v < lowest || v > highest) v = decades ? FEWEST_PER_DECADE : highest;
  return v;
}

void IterationIncrementRules::store(IterationOptions* o, double v) const {
  switch (edited) {
    case LMP_INCREMENT: o->incrementForLMP = v; break;
    // This member is an int, so the double is rounded to the nearest whole number rather than cut
    // off.
    case POINTS_PER_DECADE: o->pointsPerDecadeForDataOutput = (int)std::lround(v); break;
    case WAVELENGTH_INCREMENT: o->incrementForWavelength = v; break;
    case CREEP_INCREMENT: o->incrementForCreep_SR_FatigueData = v; break;
    case STRAIN_INCREMENT: o->strainIncrementForStressStrainData = v; break;
    case TEMPERATURE_INCREMENT: o->temperatureIncrementForData = v; break;
  }
}

// The tolerance absorbs the rounding of a value that was formatted and read back. The comparison
// is strict, so 11 points per decade does not match 10 and falls through to index 0.
int IterationIncrementRules::tableIndexOf(double v) const {
  double tolerance = 0.01;
  switch (edited) {
    case LMP_INCREMENT: tolerance = 1e-6; break;
    case POINTS_PER_DECADE: case CREEP_INCREMENT: tolerance = 1; break;
    case WAVELENGTH_INCREMENT: tolerance = 0.1; break;
    case STRAIN_INCREMENT: tolerance = 1e-5; break;
    default: break;
  }
  int n = 0;
  const double* t = table(&n);
  for (int i = 0; i < n; ++i)
    if (std::fabs(t[i] - v) < tolerance) return i;
  return 0;
}

// The index stops at both ends of the table. With a maximum of 60, going up from 50 would reach
// 75, so index and shown value stay. For flux density, going down to 0.0001 moves the index but
// shows the minimum, 0.001.
double IterationIncrementRules::stepArrow(int* index, bool up, double shown) const {
  int n = 0;
  const double* t = table(&n);
  const int previous = *index;
  int next = up ? previous + 1 : previous - 1;
  if (next < 0) next = 0;
  if (next > n - 1) next = n - 1;
  const double v = t[next];
  if (v > highest) {
    *index = previous;
    return shown;
  }
  *index = next;
  return v < lowest ? lowest : v;
}

int IterationIncrementRules::checkValue(double v, int outputFormat) const {
  // Comes first, so with the raw format even a value that is not a number is accepted.
  if (outputFormat == UserOptionsEnums::RAW_DATA_FORMAT) return ACCEPTED;
  // Must precede the creep group's test, which would report +infinity as below the minimum.
  if (std::isinf(v) && v > 0) return ABOVE_MAXIMUM;
  if (decades) {
    // Stored as a whole number and shown again only from 10 to 100: any
    // other value would come back as another.
    if (!(v >= lowest)) return BELOW_MINIMUM;
    if (v > highest) return ABOVE_MAXIMUM;
    return v == std::floor(v) ? ACCEPTED : NOT_WHOLE;
  }
  // The time, cycle and frequency steps have no range of their own, but a
  // step that is not a positive number never reaches the end of the data.
  if (isCreepGroup(property)) return (v > 0.0 && std::isfinite(v)) ? ACCEPTED : BELOW_MINIMUM;
  if (!(v >= lowest)) return BELOW_MINIMUM;  // also for a value that is not a number
  // The slack lets a maximum that was rounded up for display pass when it is read back. With a
  // maximum of 500, 504 is accepted and 506 refused.
  if (v > MAXIMUM_SLACK * highest) return ABOVE_MAXIMUM;
  return ACCEPTED;
}

FXString IterationIncrementRules::refusal(int check) const {
  switch (check) {
    // The limit is written with the field's own format, so the number in the message is the one
    // shownAfterRefusal puts into the field.
    case BELOW_MINIMUM: return "The minimum allowed value is " + formatValue(lowest);
    case ABOVE_MAXIMUM: return "The maximum allowed value is " + formatValue(highest);
    case NOT_WHOLE:
      return "The allowed values are whole numbers from " + formatValue(lowest) + " to " +
             formatValue(highest);
    default: return FXString();
  }
}

FXString IterationIncrementRules::shownAfterRefusal(int check, const FXString& typed) const {
  if (check == BELOW_MINIMUM) return formatValue(lowest);
  if (check == ABOVE_MAXIMUM) return formatValue(highest);
  return typed;
}

double IterationIncrementRules::steppedPoissonsRatio(const FXString& shown, double kept, double step) {
  const TypedNumber::Range range = IterationOptions::POISSONS_RATIO_RANGE;
  double nu = kept;
  TypedNumber::read(FXString(shown).trim(), range, &nu);
  // Infinities are brought back to the range here, but a NaN passes through both comparisons, so
  // the next line still has to catch it.
  nu = std::min(std::max(nu + step, range.lowest), range.highest);
  if (!std::isfinite(nu)) nu = IterationOptions::DEFAULT_POISSONS_RATIO;
  double rounded = nu;
  // Rounds by way of the shown text, so the result is exactly what the field will read back and
  // repeated steps of 0.01 do not pile up binary error.
  TypedNumber::parse(FXString().format("%.2f", nu), &rounded);
  return rounded;
}

double IterationIncrementRules::readValue(const FXString& text) {
  // Starts as NaN, which checkValue reports as below the minimum, so a text that cannot be read is
  // refused without a separate flag.
  double v = NAN;
  TypedNumber::parse(text, &v);
  return v;
}

double IterationIncrementRules::shrunkIncrement(double v) const {
  // Zero means "leave the increment alone", so a step that cannot be divided by, or a span of
  // zero, also ends here.
  if (decades || !(v > 0.0) || !std::isfinite(v) || !(pointSpan > 0.0)) return 0.0;
  // This ratio counts steps, one less than the rows: a span of 1000 in steps of 10 gives 100 steps
  // and 101 rows. Hence the "- 1" beside both row limits.
  const double rows = pointSpan / v;
  if (rows > GetNumericData::MAX_LINEAR_POINTS - 1) return pointSpan / (GetNumericData::MAX_LINEAR_POINTS - 1);
  // (int)(span / v) + 1 rows suffice
  if (fewRowsKept || rows >= GetNumericData::MIN_TABLE_POINTS - 1) return 0.0;
  return pointSpan / (GetNumericData::MIN_TABLE_POINTS - 1);
}

FXString IterationIncrementRules::shrunkIncrementNote(double v, bool degreeSign) const {
  const double used = shrunkIncrement(v);
  if (used <= 0.0) return FXString();
  FXString unit;
  if (!unitLetter.empty())
    unit = " " + (degreeSign ? UnitsNamesEnums::addDegreeSymbolTemperatureLabels(unitLetter)
                             : unitLetter);
  // A step was returned, so v is positive and one of the two limits was broken; if it was not the
  // upper one, it was the lower one.
  const bool tooMany = pointSpan / v > GetNumericData::MAX_LINEAR_POINTS - 1;
  FXString note;
  note.format("%s than %d rows with this increment:\nthe table is written in steps of %s%s",
              tooMany ? "More" : "Fewer",
              tooMany ? GetNumericData::MAX_LINEAR_POINTS : GetNumericData::MIN_TABLE_POINTS,
              formatValue(used).text(), unit.text());
  return note;
}

FXString IterationIncrementRules::sampleOutput(int property, const FXString& sep,
                                               bool valueFirst, bool decimalComma) {
  const char* x = "20.0";
  const char* y = "1.2E-03";
  // The fixed samples only show order, separator and decimal sign; they are not computed from the
  // data set.
  if (property == 45 || property == 46) {
    x = "4.0e+02";
    y = "1.6524e+00";
  } else if (property == 49) {
    x = "4.0e+02";
    y = "1.65e-01";
  }
  FXString s = valueFirst ? FXString(y) + sep + x : FXString(x) + sep + y;
  // Done after joining, so x and value both get the comma: "20.0" becomes "20,0".
  if (decimalComma) s.substitute(".", ",", true);
  return s;
}
