/*
 * Chooses the step at which a data set's range is sampled and words the short notes shown with its
 * curve. The functions keep no state of their own: defineIncrement leaves its result in the
 * caller's IterationOptions, in a field picked by property, and the others return a string or a
 * number.
 */
#include "datasheet/PlotSampling.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"

namespace {
constexpr double STRAIN_STEP = 0.001;
constexpr double WAVELENGTH_STEP = 1.0;
constexpr double TEMPERATURE_STEP = 1.0;
constexpr int REFRACTIVE_INDEX_AGAINST_WAVELENGTH = 45;
constexpr int TRANSMISSION_AGAINST_WAVELENGTH = 49;
// A wavelength this close to -1 is the mark of an unknown one.
constexpr double UNKNOWN_WAVELENGTH_TOLERANCE = 0.1;

// A step of `base`, made finer when the range would give fewer than n steps.
double stepFor(double span, double base, int n) {
  // The count n is a minimum, not a limit. With n = 1000 and base 0.001, a span of 0.5 would give
  // 500 steps, so the step becomes 0.0005; a span of 2 gives 2000 and keeps 0.001.
  return span / base < n ? span / n : base;
}
}  // namespace

bool PlotSampling::defineIncrement(int property, EquationTypeEnums::EquationFitTypes type,
                                   double low, double high, bool multiPlot,
                                   IterationOptions* it) {
  const int n = multiPlot ? MULTI_PLOT_STEPS : SINGLE_PLOT_STEPS;
  const double span = high - low;
  // Written as a negation so that a NaN span, which fails every ordered comparison, is refused
  // too. It returns before anything is written to *it.
  if (!(span > 0.0) || !std::isfinite(span)) return false;
  if (DefinePropNames::isPropX_Strain(property)) {
    it->strainIncrementForStressStrainData = stepFor(span, STRAIN_STEP, n);
  } else if (property == REFRACTIVE_INDEX_AGAINST_WAVELENGTH ||
             property == TRANSMISSION_AGAINST_WAVELENGTH) {
    it->incrementForWavelength = stepFor(span, WAVELENGTH_STEP, n);
  } else if (DefinePropNames::isPropTemperatureDependent(property)) {
    it->temperatureIncrementForData = stepFor(span, TEMPERATURE_STEP, n);
  } else {
    it->strainIncrementForStressStrainData = stepFor(span, STRAIN_STEP, n);
    // LMP has no base step: a span of 10 in a multi-plot gives 0.1.
    if (type == EquationTypeEnums::LMP) it->incrementForLMP = span / n;
  }
  return true;
}

FXString PlotSampling::wavelengthNote(double nm) {
  if (std::fabs(nm + 1.0) < UNKNOWN_WAVELENGTH_TOLERANCE) return "unknown wavelength";
  FXString s;
  s.format("%.1lf nm", nm);
  // With one decimal printed, ".0" can only stand at the end.
  s.substitute(".0", "", true);
  return s;
}

FXString PlotSampling::noteTemperature(double kelvin, const OutputOptions::Formatting& formatting) {
  FXString marked;
  marked.format("%s%.1lf%s", UserLabels::getTemperatureSymbol_left().text(), kelvin,
                UserLabels::getTemperatureSymbol_right().text());
  return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, marked);
}

FXString PlotSampling::neckingNote(double strain) {
  FXString s;
  s.format(" Onset of necking at %.2lf", strain);
  if (s[s.length() - 1] == '0') s.trunc(s.length() - 1);
  return s;
}

double PlotSampling::wheelTemperature(double typed, bool forward, bool shift, int unit, double lowK,
                                      double highK) {
  constexpr double STEP = 10.0, SHIFT_STEP = 20.0, INSIDE_K = 1.0;
  const double step = shift ? SHIFT_STEP : STEP;
  const double v = typed + (forward ? step : -step);
  // The limits are in kelvin, so the stepped value is converted for the comparison only and
  // returned in the user's unit. With kelvin selected and a highK of 500, 495 turned forward gives
  // 505 and comes back as 499.
  const double k = TempConversion::getTempK(unit, v);
  if (k > highK) return TempConversion::getUserTemp(unit, highK - INSIDE_K);
  if (k < lowK) return TempConversion::getUserTemp(unit, lowK + INSIDE_K);
  return v;
}
