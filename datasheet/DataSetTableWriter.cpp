/*
 * Turns a data set into text tables: raw x and y columns, modulus rows with Poisson's ratio, or
 * ZADAR commands. For the last two, sampleTemperatures first lays points over the range and notes
 * the zone of each, then an Evaluator computes the values and the rows are formatted. Points and
 * bounds stay in kelvin throughout; conversion to the user's temperature unit happens only while
 * printing.
 */
#include "datasheet/DataSetTableWriter.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

using UO = UserOptionsEnums;
constexpr int POISSONS_RATIO = 19;
constexpr int LINEAR_EXPANSION = 0;
// A point this far above a zone's upper bound belongs to the next zone.
constexpr double ZONE_MARGIN = 0.001;
// A last point this close (in steps) to the last bound stands for it.
constexpr double END_TOLERANCE = 1e-6;
// A single Poisson's ratio below this means none is known.
constexpr double NO_RATIO = -5.0;

// The equations of one data set, set up once for value.
class Evaluator {
public:
  // Keeps a reference to z and not a copy, so the zones must outlive the evaluator. Only the first
  // z.count equations are set up, and at must not be asked for a zone beyond them.
  Evaluator(const DataSetZones& z, int property, int format, double factor, double correction)
      : zones(z) {
    for (int k = 0; k < z.count; ++k)
      eq[k].setEquation(factor, property, format, z.type, z.equations[k], false, correction);
  }
  double at(int zone, double x) const { return eq[zone].value(x); }
  // Outside the range the value at the nearer end is used: with zones over 300 to 800, x = 900
  // gives the value at 800.
  double clamped(double x) const {
    if (x <= zones.low()) return at(0, zones.low());
    if (x >= zones.high()) return at(zones.count - 1, zones.high());
    return at(DataSetTableWriter::zoneContaining(zones, x), x);
  }

private:
  const DataSetZones& zones;
  FormattedEquation eq[DataSetZones::MAX_ZONES];
};

FXString fixed(int decimals, double v) {
  FXString s;
  s.format("%.*lf", decimals, v);
  return s;
}

}  // namespace

// A point on an inner bound belongs to the zone below it: bounds 300, 500, 800 put 500 in zone 0
// and 500.1 in zone 1. A point past the last bound gets the last zone, so the result is a usable
// index whenever count is at least 1.
int DataSetTableWriter::zoneContaining(const DataSetZones& z, double x) {
  for (int k = 0; k < z.count; ++k)
    if (x <= z.bounds[k + 1]) return k;
  return z.count > 0 ? z.count - 1 : 0;
}

double DataSetTableWriter::temperatureStep(const IterationOptions& iteration, int unit) {
  double step = iteration.temperatureIncrementForData;
  // The bounds are in kelvin, so the step must be too. A step is a difference, so only the degree
  // size counts and no offset is applied: 18 Fahrenheit degrees become 10 kelvin.
  if (unit == UnitsNamesEnums::RANKINE || unit == UnitsNamesEnums::FAHRENHEIT) step = step * 5.0 / 9.0;
  return step;
}

std::vector<DataSetTableWriter::Sample> DataSetTableWriter::sampleTemperatures(
    const DataSetZones& z, double step) {
  std::vector<Sample> out;
  if (z.count < 1) return out;
  const double lo = z.low(), hi = z.high();
  // The negated comparisons also catch NaN. Such a step gives just the two ends, an empty range
  // gives one point, and the division below never sees a zero step.
  if (!(step > 0.0) || !std::isfinite(step) || !(hi > lo)) {
    out.push_back({lo, 0});
    if (hi > lo) out.push_back({hi, z.count - 1});
    return out;
  }
  // The quotient is cut to a whole number, so the loop normally stops at or below the end. From
  // 300 to 400 by 30, steps is 3 and the points are 300, 330, 360 and 390; 400 is added after the
  // loop.
  const long steps = (long)((hi - lo) / step);
  int zone = 0;
  auto add = [&](double x) {
    // Points arrive in ascending order, so the zone index only moves forward. The margin absorbs
    // rounding: with a bound of 500, a point at 500.0005 still counts to the lower zone.
    if (zone < z.count - 1 && x > z.bounds[zone + 1] + ZONE_MARGIN) ++zone;
    out.push_back({x, zone});
  };
  double x = lo;
  for (long i = 0; i <= steps; ++i) {
    // Computed from i and not by repeated addition, so rounding errors do not build up over a long
    // table.
    x = lo + (double)i * step;
    add(x);
  }
  // Keeps the end from appearing twice when the step divides the range, as with 300 to 400 by 25,
  // where the loop already reaches 400.
  if (std::fabs(hi - x) > step * END_TOLERANCE) add(hi);
  return out;
}

FXString DataSetTableWriter::rawData(const std::vector<double>& x, const std::vector<double>& y,
                                     double referenceTemperatureK, const DataSetOutputContext& ctx,
                                     const IterationOptions& iteration) {
  FXString s;
  // Columns of different lengths give an empty text, because the loop indexes both by the length
  // of x.
  if (x.empty() || x.size() != y.size()) return s;
  const bool temperature = DefinePropNames::isPropTemperatureDependent(ctx.property);
  const int p = temperature ? 6 : 2;
  const int v = ConstantsForNumberDecimals::VALUES_DECIMALS;
  for (size_t i = 0; i < x.size(); ++i) {
    FXString line;
    if (iteration.propertyOrTemperatureFirst == 0)
      line.format("%.*le%s%.*le", p, x[i], ctx.separator.text(), v, y[i]);
    else
      line.format("%.*le%s%.*le", v, y[i], ctx.separator.text(), p, x[i]);
    // When x is not a temperature, the row gets the reference temperature as a third column, since
    // nothing else in it tells at which temperature the data hold.
    if (!temperature)
      line += ctx.separator +
              fixed(ConstantsForNumberDecimals::TEMPERATURE_DECIMALS,
                    TempConversion::getUserTemp(ctx.temperatureUnit, referenceTemperatureK));
    s += line + "\n";
  }
  if (iteration.decimalSeparatorDataOutputFormat == 1) s.substitute(".", ",", true);
  return s;
}

FXString DataSetTableWriter::elasticTable(const DataSetZones& modulus, const PoissonsRatio& ratio,
                                          const DataSetOutputContext& ctx,
                                          const IterationOptions& iteration, bool printHeader,
                                          double singleTemperatureK) {
  const bool abaqus = ctx.outputFormat == UO::ABAQUS_FORMAT;
  FXString s;
  if (abaqus && printHeader) s = "*ELASTIC\n";
  std::vector<Sample> points;
  // A negative singleTemperatureK asks for the whole table. Otherwise Abaqus output gets one row
  // for that temperature, without a temperature column.
  const bool single = abaqus && singleTemperatureK >= 0.0;
  if (single)
    points.push_back({singleTemperatureK, zoneContaining(modulus, singleTemperatureK)});
  else
    points = sampleTemperatures(modulus, temperatureStep(iteration, ctx.temperatureUnit));
  const Evaluator e(modulus, ctx.property, ctx.outputFormat, ctx.factor, ctx.correction);
  const bool fullRatio = ratio.zones && ratio.zones->count > 0;
  // The evaluator below holds a reference, so the empty set must be a named local that lives as
  // long as it does. With count 0 no equation is set up, and fullRatio then keeps nu from being
  // evaluated.
  const DataSetZones none;
  const Evaluator nu(fullRatio ? *ratio.zones : none, POISSONS_RATIO, ctx.outputFormat, 1.0, 1.0);
  // Used when there is no full ratio set. A known single value such as 0.3 wins; the collector's
  // -10 lies below the limit and leads to ratio.constant.
  const double fixedRatio = ratio.singleValue > NO_RATIO ? ratio.singleValue : ratio.constant;
  for (size_t i = 0; i < points.size(); ++i) {
    const double x = points[i].x;
    const double E = e.at(points[i].zone, x);
    // The ratio may cover a narrower range than the modulus, so it is clamped, while the sampled
    // modulus points already lie in their own range.
    const double v = fullRatio ? nu.clamped(x) : fixedRatio;
    const double t = FormattedEquation::getConvertedTemperature(ctx.temperatureUnit, x);
    FXString line;
    if (single)
      line.format("%.4le%s%.3f", E, ctx.separator.text(), v);
    else if (abaqus)
      line.format("%.4le%s%.3f%s%.*lf", E, ctx.separator.text(), v, ctx.separator.text(),
                  ConstantsForNumberDecimals::TEMPERATURE_DECIMALS, t);
    else
      line.format("%.*lf\t%.4le\t%.3f", ConstantsForNumberDecimals::TEMPERATURE_DECIMALS, t, E, v);
    // The break goes before each row but the first, so the table ends without one.
    if (i > 0) s += "\n";
    s += line;
  }
  return s;
}

FXString DataSetTableWriter::zadarCommands(const DataSetZones& z, const DataSetOutputContext& ctx,
                                           const IterationOptions& iteration, bool clamp,
                                           double clampLow, double clampHigh) {
  // One list of points drives both loops below, so the value at position i belongs to the
  // temperature numbered i + 1.
  const std::vector<Sample> points = sampleTemperatures(z, temperatureStep(iteration, ctx.temperatureUnit));
  const Evaluator e(z, ctx.property, ctx.outputFormat, ctx.factor, ctx.correction);
  const int td = ConstantsForNumberDecimals::TEMPERATURE_DECIMALS;
  FXString s = FXString("MPTEMP,,,,,,,,    ! temperature is in degrees ") +
               UserLabels::temperatureLabel((UnitsNamesEnums::TemperatureUnitTypes)ctx.temperatureUnit) +
               "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    FXString line;
    line.format("MPTEMP,%d,%.*lf\n", (int)i + 1, td,
                FormattedEquation::getConvertedTemperature(ctx.temperatureUnit, points[i].x));
    s += line;
  }
  if (ctx.property == LINEAR_EXPANSION)
    s += "UIMP," + iteration.zadarMaterialNumber + ",REFT,,," +
         fixed(td, TempConversion::getUserTemp(ctx.temperatureUnit, z.referenceTemperatureK)) + "\n";
  const FXString lead = "MPDATA," + iteration.zadarPropertySpecifier + "," +
                        iteration.zadarMaterialNumber + ",,";
  for (size_t i = 0; i < points.size(); ++i) {
    double x = points[i].x;
    double value;
    if (clamp) {
      // Only the point of evaluation moves; the temperatures written above stay as sampled. With
      // limits 300 and 700, the point 800 is listed as 800 but gets the value at 700. The zone is
      // looked up anew because the moved x may lie in another zone than the sampled point.
      x = x < clampLow ? clampLow : x > clampHigh ? clampHigh : x;
      value = e.at(zoneContaining(z, x), x);
    } else {
      value = e.at(points[i].zone, x);
    }
    FXString number;
    number.format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, value);
    s += lead + number;
    // The first value carries the unit note and ends its line even when it stands alone. Of
    // several values, the last one ends without a break.
    if (i == 0)
      s += "    ! " + ctx.unitNote + "\n";
    else if (i + 1 < points.size())
      s += "\n";
  }
  return s;
}
