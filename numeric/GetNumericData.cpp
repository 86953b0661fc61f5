/*
 * Samples a piecewise equation over the range from the first to the last zone bound and stores the
 * outcome as text or as curve arrays. Both getResults forms reset the object and run
 * getNumericData, which takes step and tolerance from gridSettings, the x values from
 * samplePoints, and then evaluates them in order. Zones are followed upward only, so the points
 * must not decrease. x stays in its stored unit until a value has been computed; conversion for
 * display comes after. The status turns true only at the end of a run, when the results are in
 * place.
 */
#include "numeric/GetNumericData.h"

#include <algorithm>
#include <cmath>

#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DataSeparators.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

constexpr double TEMPERATURE_TOLERANCE = 0.001;
constexpr double FINE_TOLERANCE = 1e-6;
// A last grid point this close to the top (in steps) is the top: what the
// steps add up to differs from the range by rounding alone.
constexpr double END_TOLERANCE_IN_STEPS = 1e-6;
// A Larson-Miller plot never takes more than about this many steps.
constexpr double LMP_PLOT_STEPS = 100.0;
// Property number whose zone tolerance scales with the lower end of the range instead of being
// fixed.
constexpr int CREEP_RATE = 51;

bool isWavelength(int property) { return property == 45 || property == 49; }

// Wavelength properties are held to linear stepping even where the catalog asks for decades, so
// incrementForWavelength applies to them.
bool perDecadeStepping(int property, EquationTypeEnums::EquationFitTypes type, double lo,
                       double hi) {
  return DefinePropNames::outputNumericDataInDecades(type, lo, hi) && !isWavelength(property);
}

// gridSettings asks this after its Larson-Miller, per-decade, temperature and wavelength tests, so
// a property listed here still follows one of those when it matches.
bool isCreepRuptureFatigue(int property) {
  switch (property) {
    case 6: case 14: case 22: case 30: case 37: case 41: case 42: return true;
    default: return false;
  }
}

}  // namespace

// The count is clamped before the copy loops run: 0 becomes 1 and 25 becomes 20. A null eqns gives
// empty equation texts and a null bounds gives zero bounds.
GetNumericData::GetNumericData(const OutputOptions& output, const IterationOptions& iteration,
                               const MaterialDataFormOptions& dataForm, const FXString* eqns,
                               const double* bounds, double refTemperatureK, int n,
                               EquationTypeEnums::EquationFitTypes type, bool asArrays,
                               bool singleValue, double x, bool singlePoint, FXString strainRate,
                               bool poissonsCurve, bool abaqusHeader, double nu, bool eqnFlag)
    : status(false),
      resultsAsArrays(asArrays),
      singleValueMode(singleValue),
      singlePointData(singlePoint),
      equationFlag(eqnFlag),
      poissonsRatioAvailable(poissonsCurve),
      printAbaqusHeaderForSingleValue(abaqusHeader),
      numberOfEquations(std::min(std::max(n, 1), MAX_EQUATIONS)),
      referenceTemperatureK(refTemperatureK),
      singleX(x),
      poissonsRatio(nu),
      strainRateText(strainRate),
      equationType(type),
      outputOptions(output),
      iterationOptions(iteration),
      dataFormOptions(dataForm) {
  for (int i = 0; i <= MAX_EQUATIONS; ++i) zoneBounds[i] = 0.0;
  // Never more than the arrays hold, whatever count the caller gives.
  for (int i = 0; i < numberOfEquations; ++i) equations[i] = eqns ? eqns[i] : FXString();
  // One bound more than there are equations: zone i lies between zoneBounds[i] and zoneBounds[i +
  // 1].
  for (int i = 0; i <= numberOfEquations; ++i) zoneBounds[i] = bounds ? bounds[i] : 0.0;
  clearData();
}

// Puts the object in the failed state, so a run that stops early leaves no results of the run
// before.
void GetNumericData::clearData() {
  status = false;
  statusText = "data was not defined";
  resultText = FXString();
  xValues.clear();
  yValues.clear();
}

bool GetNumericData::getStatus(FXString* text) const {
  if (text) *text = statusText;
  return status;
}

// Which results a run fills depends on resultsAsArrays from the constructor, not on the overload
// called. In array mode no table lines are written, so this form suits objects built with
// resultsAsArrays false.
bool GetNumericData::getResults(FXString* text) {
  clearData();
  *text = FXString();
  if (getNumericData()) *text = resultText;
  return status;
}

// Needs an object built with resultsAsArrays true; otherwise the run can succeed with both arrays
// still empty.
bool GetNumericData::getResults(FXArray<double>* x, FXArray<double>* y) {
  clearData();
  x->clear();
  y->clear();
  if (getNumericData()) {
    *x = xValues;
    *y = yValues;
  }
  return status;
}

bool GetNumericData::xIsTemperature() const {
  return DefinePropNames::isPropTemperatureDependent(dataFormOptions.iMaterialProperty);
}

double GetNumericData::zoneTolerance(int property, EquationTypeEnums::EquationFitTypes type,
                                     double lo, double hi) {
  // Relative, because creep rates can be far smaller than any fixed tolerance: a range starting at
  // 1e-8 gets 1e-10, where 1e-6 would keep points in a lower zone well past its bound.
  if (property == CREEP_RATE) return lo / 100.0;
  if (type == EquationTypeEnums::LMP || perDecadeStepping(property, type, lo, hi))
    return FINE_TOLERANCE;
  if (DefinePropNames::isPropTemperatureDependent(property) || isWavelength(property))
    return TEMPERATURE_TOLERANCE;
  return FINE_TOLERANCE;
}

// The first matching rule sets the step, then range and step are checked. The tolerance is filled
// in even when the grid is unusable, since zoneOf and single values need it without a grid.
GetNumericData::Grid GetNumericData::gridSettings() const {
  const int property = dataFormOptions.iMaterialProperty;
  const double lo = zoneBounds[0];
  const double hi = zoneBounds[numberOfEquations];
  Grid g;
  g.tolerance = zoneTolerance(property, equationType, lo, hi);
  if (equationType == EquationTypeEnums::LMP) {
    g.step = iterationOptions.incrementForLMP;
    // Widens the step for long curves: a range of 30 with an increment of 0.1 would take 300
    // steps, so the step becomes 0.3 and 100 steps remain.
    if (resultsAsArrays) g.step = std::max(g.step, (hi - lo) / LMP_PLOT_STEPS);
  } else if (perDecadeStepping(property, equationType, lo, hi)) {
    // The step stays 0 here; the check for a positive step below is therefore skipped for
    // per-decade grids.
    g.perDecade = true;
  } else if (xIsTemperature()) {
    g.step = iterationOptions.temperatureIncrementForData;
    // The increment is given in the user's unit; x is kelvin.
    const int unit = __global_unitsIndexClass.getTemperatureUnits();
    // Only the scale factor applies, without an offset, because an increment is a temperature
    // difference: 18 degrees Fahrenheit become 10 K.
    if (unit == UnitsNamesEnums::RANKINE || unit == UnitsNamesEnums::FAHRENHEIT)
      g.step *= 5.0 / 9.0;
  } else if (isWavelength(property)) {
    g.step = iterationOptions.incrementForWavelength;
  } else if (isCreepRuptureFatigue(property)) {
    g.step = iterationOptions.incrementForCreep_SR_FatigueData;
  } else {
    g.step = iterationOptions.strainIncrementForStressStrainData;
  }

  g.usable = true;
  // The difference is tested as well, since two finite bounds such as -1e308 and 1e308 overflow
  // when subtracted. Equal bounds pass and give a linear grid of one point.
  if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo) || hi < lo) {
    g.usable = false;
    g.problem = "the range of the data is not usable";
  } else if (g.perDecade) {
    // Plot curves use PLOT_POINTS_PER_DECADE instead of this option, so its value does not matter
    // to them.
    if (iterationOptions.pointsPerDecadeForDataOutput < 1 && !resultsAsArrays) {
      g.usable = false;
      g.problem = "the number of points per decade must be positive";
    }
  } else if (!(g.step > 0.0) || !std::isfinite(g.step)) {
    // A zero, negative or undefined step would never reach the end.
    g.usable = false;
    g.problem = "the increment must be a positive number";
  }
  return g;
}

// Expects a usable grid with a positive step. For a table from 293 to 1000, a step of 5 gives 142
// points up to 998, and 1000 is appended. A step of 10 gives only 71 points, so unless
// makingPlotData is set the range is divided anew into 100 points, 707 / 99 apart.
std::vector<double> GetNumericData::linearGrid(const Grid& grid) const {
  const double lo = zoneBounds[0];
  const double hi = zoneBounds[numberOfEquations];
  const double d = hi - lo;
  double step = grid.step;
  int count = 1;
  if (d > 0.0) {
    // Compared in floating point first, so a tiny step cannot overflow the count.
    if (d / step > MAX_LINEAR_POINTS - 1) step = d / (MAX_LINEAR_POINTS - 1);
    count = (int)(d / step) + 1;
    if (count < MIN_TABLE_POINTS && !iterationOptions.makingPlotData) {
      count = MIN_TABLE_POINTS;
      step = d / (MIN_TABLE_POINTS - 1);
    }
  }
  std::vector<double> x((size_t)count);
  x[0] = lo;
  for (int i = 1; i < count; ++i) x[(size_t)i] = x[(size_t)i - 1] + step;
  // A table holds every point of the grid it tells and then the top, where
  // the step does not reach it; a grid point that stands for the top (the
  // step divides the range) is the top.  A plot curve ends on the top in
  // place of its last point.
  const bool topApart = hi - x.back() > step * END_TOLERANCE_IN_STEPS;
  if (!resultsAsArrays && topApart)
    x.push_back(hi);
  else
    x.back() = hi;
  // Runs after the top is fixed, because the end points must be final before bounds are fitted
  // between them. Tables keep their even steps.
  if (resultsAsArrays && numberOfEquations > 1 && count > 1) putZoneBoundsIntoGrid(&x, step);
  return x;
}

// Every interior bound becomes a point of a plot curve, so that each zone
// is drawn up to its end and a corner of the curve is never cut: the
// nearest inner point within one step moves onto the bound, and a bound
// with none near it (a zone narrower than the step) is put in.  The two
// ends stay where they are and no point is doubled.
void GetNumericData::putZoneBoundsIntoGrid(std::vector<double>* x, double step) const {
  for (int k = 1; k < numberOfEquations; ++k) {
    const double b = zoneBounds[k];
    // The binary search relies on ascending points. Moving a neighbour onto b or inserting b
    // before this position keeps them ascending.
    auto at = std::lower_bound(x->begin(), x->end(), b);
    // Bounds at or below the first point or above the last one have no place inside the curve.
    if (at == x->begin() || at == x->end()) continue;
    if (*at == b) continue;
    auto below = at - 1;
    // With points 0, 10, 20, 30 and inner bounds 12 and 14, the 10 moves to 12. For 14 the nearest
    // point is that same 12, which is taken, so 14 is inserted and the result is 0, 12, 14, 20,
    // 30.
    auto nearest = (b - *below) <= (*at - b) ? below : at;
    const bool inner = nearest != x->begin() && nearest != x->end() - 1;
    // A point already moved onto an earlier bound stays there.
    const bool earlierBound = std::find(zoneBounds + 1, zoneBounds + k, *nearest) != zoneBounds + k;
    if (inner && !earlierBound && std::fabs(*nearest - b) < step) {
      *nearest = b;
    } else {
      // Insertion invalidates the iterators, which is why each bound starts with a new search.
      x->insert(at, b);
    }
  }
}

// Only the two outer bounds go into this grid; inner zone bounds are not added as points, unlike
// in a linear plot grid.
std::vector<double> GetNumericData::perDecadeGrid() const {
  const double lo = zoneBounds[0];
  const double hi = zoneBounds[numberOfEquations];
  const int perDecade =
      resultsAsArrays ? PLOT_POINTS_PER_DECADE : iterationOptions.pointsPerDecadeForDataOutput;
  int count = 1;
  double logStep = 0.0;
  Utilities_voru::getIterationsForLog(perDecade, MIN_LOG_POINTS, lo, hi, &count, &logStep);
  // Cutting the count alone would end the grid short of hi, so the log step is stretched over the
  // remaining intervals.
  if (count > MAX_LOG_POINTS) {
    count = MAX_LOG_POINTS;
    // The logarithms are subtracted rather than taken of hi / lo, a quotient that can overflow. A
    // lower bound of zero or less has no logarithm, and the span is then counted from log 1 = 0.
    const double logSpan = lo > 0.0 ? std::log(hi) - std::log(lo) : std::log(hi);
    logStep = std::isfinite(logSpan) ? logSpan / (count - 1) : 0.0;
  }
  std::vector<double> x((size_t)std::max(count, 1));
  const double range[2] = {lo, hi};
  Utilities_voru::getIterations((int)x.size(), x.data(), 1, range, logStep);
  return x;
}

// The two single-point modes come before the usable test, so they give their x even when the
// increment or the range would be rejected. singleValueMode wins over singlePointData.
std::vector<double> GetNumericData::samplePoints() const {
  if (singleValueMode) return {singleX};
  const Grid grid = gridSettings();
  if (singlePointData) return {zoneBounds[0]};
  if (!grid.usable) return {};
  return grid.perDecade ? perDecadeGrid() : linearGrid(grid);
}

int GetNumericData::zoneOf(double x, int from) const {
  return zoneWithin(x, from, gridSettings().tolerance);
}

// Sets up units and equation on every call. getNumericData instead keeps one equation and changes
// it only when the zone changes, which is cheaper for many points.
double GetNumericData::valueAt(double x) const {
  const int property = dataFormOptions.iMaterialProperty;
  UnitsDefinitions units;
  units.setAllUnits();
  FormattedEquation eqn;
  eqn.setEquation(units.getUnitConversionFactor(property), property,
                  dataFormOptions.equationOutputFormat, equationType, equations[zoneOf(x, 0)],
                  equationFlag, 1.0);
  return eqn.value(x);
}

int GetNumericData::zoneWithin(double x, int from, double tolerance) const {
  return zoneFor(zoneBounds, numberOfEquations, x, from, tolerance);
}

int GetNumericData::zoneFor(const double* bounds, int count, double x, int from, double tolerance) {
  // The search only moves up, so from must not lie above the zone of x. With bounds 0, 100, 200
  // and tolerance 0.001, x = 100.0005 stays in zone 0, 100.01 goes to zone 1, and so does 250. An
  // x below the first bound stays at the starting zone.
  int j = std::max(from, 0);
  while (j < count - 1 && x > bounds[j + 1] + tolerance) ++j;
  return j;
}

void GetNumericData::appendTo(std::string& table, const FXString& part) {
  table.append(part.text(), (size_t)part.length());
}

// Expects x already multiplied by the unit factor; only the temperature conversion is done here.
FXString GetNumericData::formatLine(double x, double v, const FXString& sep) const {
  const int property = dataFormOptions.iMaterialProperty;
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  const int vd = ConstantsForNumberDecimals::VALUES_DECIMALS;
  const int td = ConstantsForNumberDecimals::TEMPERATURE_DECIMALS;
  FXString s;
  if (iterationOptions.propertyOrTemperatureFirst == 0) {
    if (xIsTemperature())
      s.format("%.*lf%s%.*le", td, FormattedEquation::getConvertedTemperature(unit, x),
               sep.text(), vd, v);
    else
      s.format("%.4le%s%.*le", x, sep.text(), vd, v);
  } else if (DefinePropNames::isPropX_Strain(property)) {
    // Here the value gets four decimals and x gets VALUES_DECIMALS, the reverse of the other
    // non-temperature layouts.
    s.format("%.4le%s%.*le", v, sep.text(), vd, x);
  } else if (xIsTemperature()) {
    s.format("%.*le%s%.*lf", vd, v, sep.text(), td,
             FormattedEquation::getConvertedTemperature(unit, x));
  } else {
    s.format("%.*le%s%.4le", vd, v, sep.text(), x);
  }
  return s;
}

bool GetNumericData::getNumericData() {
  const int property = dataFormOptions.iMaterialProperty;
  const int format = dataFormOptions.equationOutputFormat;
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  const bool abaqus = format == UserOptionsEnums::ABAQUS_FORMAT;

  UnitsDefinitions units;
  units.setAllUnits();
  const double valueFactor = units.getUnitConversionFactor(property);
  const double correction = units.getIndependentUnitsCorrection(property);
  // The correction is a divisor for the displayed x, and zero stands for no correction: 100 turns
  // x = 250 into 2.5.
  const double xFactor = correction != 0.0 ? 1.0 / correction : 1.0;

  FXString text;
  FXString temperatureText;
  if (abaqus) {
    temperatureText.format("%.*lf", ConstantsForNumberDecimals::TEMPERATURE_DECIMALS,
                           FormattedEquation::getConvertedTemperature(unit, referenceTemperatureK));
    // In single value mode this header is overwritten by the value text below, where
    // printAbaqusHeaderForSingleValue is passed on instead.
    if (outputOptions.printAbaqusHeaders)
      text = CodeOutputTexts::getAbaqusHeaderString(property, temperatureText) + "\n";
  }
  const FXString separator = DataSeparators::getSeparator(outputOptions.dataSeparatorSymbol);

  const Grid grid = gridSettings();
  // Returning here leaves status false, as clearData set it, and gives getStatus the reason.
  if (!singleValueMode && !singlePointData && !grid.usable) {
    statusText = grid.problem;
    return false;
  }
  const std::vector<double> points = samplePoints();
  // The table grows line by line in a standard string: FXString would
  // allocate anew for every line, which costs quadratic time on long tables.
  std::string table;
  // Curve points likewise: FXArray grows one element at a time.
  std::vector<double> xs, ys;
  if (resultsAsArrays) {
    xs.reserve(points.size());
    ys.reserve(points.size());
  }

  FormattedEquation eqn;
  int zone = 0;
  // The loop sets the equation only on a change of zone, so zone 0 has to be loaded beforehand.
  eqn.setEquation(valueFactor, property, format, equationType, equations[0], equationFlag, 1.0);
  const bool strainColumns = abaqus && DefinePropNames::isPropX_Strain(property);
  for (size_t i = 0; i < points.size(); ++i) {
    const double x = points[i];
    // Resuming from the current zone gives the same answer as starting at 0 because the points
    // ascend.
    const int j = zoneWithin(x, zone, grid.tolerance);
    if (j != zone) {
      zone = j;
      eqn.setEquation(valueFactor, property, format, equationType, equations[zone],
                      equationFlag, 1.0);
    }
    const double v = eqn.value(x);
    if (singleValueMode) {
      FXString value;
      value.format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, v);
      text = abaqus ? CodeOutputTexts::getAbaqusSingleValueString(
                          property, value, temperatureText, separator, poissonsRatioAvailable,
                          printAbaqusHeaderForSingleValue, poissonsRatio)
                    : value;
      break;
    }
    // The equation was evaluated at the stored x; only the written x is scaled.
    const double xd = xFactor * x;
    if (resultsAsArrays) {
      // Temperatures are converted here for curves and in formatLine for tables, so xd itself must
      // stay unconverted or tables would convert twice.
      xs.push_back(xIsTemperature() ? FormattedEquation::getConvertedTemperature(unit, xd) : xd);
      ys.push_back(v);
    } else {
      // The newline goes before each line but the first, so the table ends without one.
      if (i > 0) table += '\n';
      appendTo(table, formatLine(xd, v, separator));
      if (strainColumns) {
        if (iterationOptions.abaqusStressStrainOutputStrainRate) appendTo(table, separator + strainRateText);
        if (iterationOptions.abaqusStressStrainOutputTemperature)
          appendTo(table, separator + temperatureText);
      }
    }
    if (singlePointData) break;
  }
  if (!xs.empty()) {
    xValues.append(xs.data(), (FXint)xs.size());
    yValues.append(ys.data(), (FXint)ys.size());
  }
  if (!table.empty()) text.append(table.data(), (FXint)table.size());
  resultText = text;
  status = true;
  statusText = FXString();
  return true;
}
