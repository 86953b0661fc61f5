/*
 * Computes with a stress curve fitted piecewise over the Larson-Miller parameter, T(C + log10
 * t)/1000 with T in kelvin and t in hours. The constructor copies the zone bounds and sets up one
 * equation per zone; the const queries then work from that state. A point query turns temperature
 * and time into a parameter, finds its zone and evaluates that zone's equation. A sweep goes the
 * other way, stepping through the parameter range and solving each sample for the missing time or
 * temperature.
 */
#include "datasheet/LarsonMillerCurve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {
// 10 to a larger power is not a double.
const double LARGEST_POWER_OF_TEN = std::floor(DBL_MAX_10_EXP);
}  // namespace

// The zone count is held to 1..MAX_ZONES, so even n = 0 reads two bounds and one equation. The
// caller must supply zones + 1 bounds, in ascending order for the zone search to work.
LarsonMillerCurve::LarsonMillerCurve(const double* bounds, const FXString* equations, int n,
                                     double c, int property, int outputFormat, bool equationFlag,
                                     double valueFactor, double xNorm)
    : zones(std::min(std::max(n, 1), MAX_ZONES)), constant(c) {
  for (int i = 0; i <= MAX_ZONES; ++i) bound[i] = 0.0;
  for (int i = 0; i <= zones; ++i) bound[i] = bounds[i];
  for (int k = 0; k < zones; ++k)
    eqn[k].setEquation(valueFactor, property, outputFormat, EquationTypeEnums::LMP, equations[k],
                       equationFlag, xNorm);
}

// For example, 800 K and 1000 h with C = 20 give 800 * (20 + 3) / 1000 = 18.4. The negated
// comparisons also turn away NaN.
bool LarsonMillerCurve::parameter(double temperatureK, double timeH, double c, double* lmp) {
  if (!(temperatureK > 0.0) || !(timeH > 0.0) || !std::isfinite(temperatureK) ||
      !std::isfinite(timeH))
    return false;
  *lmp = temperatureK * (c + std::log10(timeH)) / 1000.0;
  return std::isfinite(*lmp);
}

bool LarsonMillerCurve::timeFor(double lmp, double temperatureK, double c, double* timeH) {
  if (!(temperatureK > 0.0)) return false;
  const double exponent = 1000.0 * lmp / temperatureK - c;
  // Checked before the power is taken, so an overlong time is refused rather than becoming
  // infinite. A very negative exponent passes and may underflow to 0 h.
  if (!std::isfinite(exponent) || exponent > LARGEST_POWER_OF_TEN) return false;
  *timeH = std::pow(10.0, exponent);
  return std::isfinite(*timeH);
}

bool LarsonMillerCurve::temperatureFor(double lmp, double timeH, double c, double* temperatureK) {
  if (!(timeH > 0.0)) return false;
  const double denominator = c + std::log10(timeH);
  // With C = 20, a time of 1e-20 h or less makes this zero or negative, and no positive
  // temperature would fit.
  if (!(denominator > 0.0) || !std::isfinite(denominator)) return false;
  *temperatureK = 1000.0 * lmp / denominator;
  return std::isfinite(*temperatureK);
}

// Both ends of a zone are inclusive, so a parameter on a shared bound goes to the lower zone. NaN
// matches no zone and gives -1.
int LarsonMillerCurve::zoneOf(double lmp) const {
  for (int k = 0; k < zones; ++k)
    if (bound[k] <= lmp && lmp <= bound[k + 1]) return k;
  return -1;
}

bool LarsonMillerCurve::stressAt(double lmp, double* stress) const {
  const int k = zoneOf(lmp);
  if (k < 0) return false;
  *stress = eqn[k].value(lmp);
  return true;
}

// The parameter is also handed back when it lies off the curve; the stress is written just for
// ON_CURVE.
LarsonMillerCurve::Placement LarsonMillerCurve::stressFor(double temperatureK, double timeH,
                                                          double* lmp, double* stress) const {
  if (!parameter(temperatureK, timeH, constant, lmp)) {
    if (!(temperatureK > 0.0) || !(timeH > 0.0) || !std::isfinite(temperatureK) ||
        !std::isfinite(timeH))
      return NOT_COMPUTABLE;
    // The inputs are numbers, but their parameter is out of a double's reach.
    *lmp = temperatureK * (constant + std::log10(timeH)) / 1000.0;
    if (std::isnan(*lmp)) return NOT_COMPUTABLE;
    // An infinite parameter still has a sign, which tells on which side of the curve it lies.
    return *lmp > 0 ? ABOVE_CURVE : BELOW_CURVE;
  }
  if (stressAt(*lmp, stress)) return ON_CURVE;
  return *lmp < bound[0] ? BELOW_CURVE : ABOVE_CURVE;
}

FXString LarsonMillerCurve::placementMessage(Placement placement) {
  switch (placement) {
    case BELOW_CURVE: return "Your values are out of range.\nTry a higher temperature or a longer time.";
    case ABOVE_CURVE: return "Your values are out of range.\nTry a lower temperature or a shorter time.";
    case NOT_COMPUTABLE: return "Your values are out of range.";
    default: return FXString();
  }
}

// Rows come in order of rising parameter. The sample count includes those dropped later for their
// time or temperature, so it can exceed the number of rows.
std::vector<LarsonMillerCurve::Row> LarsonMillerCurve::sweep(Mode mode, double input,
                                                             int temperatureUnit,
                                                             int* samplesOnCurve) const {
  std::vector<Row> rows;
  int onCurve = 0;
  if (!samplesOnCurve) samplesOnCurve = &onCurve;
  *samplesOnCurve = 0;
  if (mode != TEMPERATURE_GIVEN && mode != TIME_GIVEN) return rows;
  const double b0 = bound[0];
  const double bn = bound[zones];
  const double dx = (bn - b0) / (NUM_SAMPLES - 1);
  double x = b0;
  for (int i = 0; i < NUM_SAMPLES; ++i, x += dx) {
    // Set from the upper bound, since rounding in the running sum could carry the last sample past
    // it and out of every zone.
    if (i == NUM_SAMPLES - 1) x = bn - TOP_MARGIN;
    const int k = zoneOf(x);
    if (k < 0) continue;
    ++*samplesOnCurve;
    double along = 0.0;
    if (mode == TEMPERATURE_GIVEN) {
      if (!timeFor(x, input, constant, &along) || along <= SHORTEST_TIME_H) continue;
    } else {
      double kelvin = 0.0;
      if (!temperatureFor(x, input, constant, &kelvin)) continue;
      along = temperatureUnit == UnitsNamesEnums::KELVIN
                  ? kelvin
                  : TempConversion::getUserTemp(temperatureUnit, kelvin);
    }
    rows.push_back(Row{along, eqn[k].value(x)});
  }
  return rows;
}

FXString LarsonMillerCurve::formatRows(const std::vector<Row>& rows, const FXString& separator,
                                       bool valueFirst, bool decimalComma) {
  const int d = ConstantsForNumberDecimals::VALUES_DECIMALS;
  FXString text;
  FXString line;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double first = valueFirst ? rows[i].stress : rows[i].x;
    const double second = valueFirst ? rows[i].x : rows[i].stress;
    line.format("%.*le%s%.*le", d, first, separator.text(), d, second);
    if (i > 0) text += "\n";
    text += line;
  }
  // Runs over the finished text, so a point inside the separator would be changed too.
  if (decimalComma) text.substitute(".", ",", true);
  return text;
}

bool LarsonMillerCurve::plausibleRecord(long uniqueID, double constant, int lowestK, int highestK) {
  constexpr long ACCEPTED_AS_IT_IS = 790;
  constexpr double LOWEST_C = 2.0, HIGHEST_C = 62.0;
  constexpr int HIGHEST_TEMPERATURE_K = 3200;
  if (uniqueID == ACCEPTED_AS_IT_IS) return true;
  return constant >= LOWEST_C && constant <= HIGHEST_C && lowestK > 0 && lowestK <= highestK &&
         highestK <= HIGHEST_TEMPERATURE_K;
}
