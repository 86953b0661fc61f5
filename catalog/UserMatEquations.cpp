#include "catalog/UserMatEquations.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationPrinter.h"
#include "catalog/EquationTypeEnums.h"
#include "base/EquationGrammar.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"

typedef DefinePropNames P;
typedef EquationTypeEnums E;

namespace {

constexpr int NUM_COEFFICIENTS = 7;
constexpr double MIN_NONZERO_COEFFICIENT = 1e-100;
constexpr double MIN_DIVISOR_FACTOR = 1e-50;
constexpr double MIN_SINGLE_POINT_FACTOR = 0.01;

bool hasXNames(int type) {
  return type == E::POLYNOMINAL || type == E::POLYNOMINAL_FIT_OF_LN_LN ||
         type == E::POLYNOMINAL_FIT_OF_LN_X || type == E::POLYNOMINAL_FIT_OF_LN_Y ||
         type == E::POLYNOMINAL_FIT_OF_ARRHENIUS;
}

FXString xName(int type, int power) {
  if (!hasXNames(type) || power == 0) return "";
  return power == 1 ? FXString("x") : "x" + FXStringVal(power);
}

FXString signedTerm(const char* format, double c, const FXString& name) {
  FXString s;
  s.format(format, c < 0 ? '-' : '+');
  return s + EquationPrinter::number(std::fabs(c)) + name;
}

}  // namespace

FXString UserMatEquations::formatUserMat(const double coefficients[7], int type) {
  if (!coefficients) return "";
  FXString text;
  if (type == E::HEAT_CAPACITY || type == E::VAPOR_PRESSURE) {
    for (int k = 0; k < NUM_COEFFICIENTS; ++k) {
      int i = type == E::HEAT_CAPACITY ? NUM_COEFFICIENTS - 1 - k : k;
      text += EquationPrinter::number(coefficients[i]) + " ";
    }
  } else {
    int highest = NUM_COEFFICIENTS - 1;
    while (highest >= 0 && !(std::fabs(coefficients[highest]) > MIN_NONZERO_COEFFICIENT)) --highest;
    for (int i = highest; i >= 0; --i)
      text += signedTerm(i == highest ? "%c" : " %c ", coefficients[i], xName(type, i));
    if (text.length() > 0 && text[0] == '+') text[0] = ' ';
  }
  text.trim();
  text.substitute('X', 'x');
  text.substitute('e', 'E');
  text.substitute(',', '.');
  return text;
}

FXString UserMatEquations::adjustUserMatPointDataEqn(int type, const FXString& equation) {
  if (type != E::X_Y_PAIR_USER_DATA) return equation;
  FXString text = equation;
  text.trim();
  int blanks = 0;
  for (int i = text.length() - 1; i >= 1; --i) {
    if (text[i] != ' ' || ++blanks < 4) continue;
    FXString tail = text.mid(i, text.length() - i);
    tail.trim();
    if (tail.length() >= 2) {
      const bool negative = tail[0] == '-';
      tail[0] = ' ';
      tail[1] = negative ? '-' : ' ';
    }
    return tail.trim();
  }
  return text;
}

int UserMatEquations::getTemperatureUnitsIndex(const FXString& units) {
  if (units.find("T_C") >= 0) return UnitsNamesEnums::CELSIUS;
  if (units.find("T_F") >= 0) return UnitsNamesEnums::FAHRENHEIT;
  if (units.find("T_R") >= 0) return UnitsNamesEnums::RANKINE;
  return UnitsNamesEnums::KELVIN;
}

void UserMatEquations::getPropertyIndex(int property, double xFactor, double yFactor,
                                        int* xUnitIndex, int* yUnitIndex) {
  const UnitsDefinitions units;
  if (yUnitIndex) *yUnitIndex = units.getUnitsIndex(property, yFactor);
  if (!xUnitIndex) return;
  switch (property) {
    case P::RELATIVE_PERMEABILITY:
    case P::ABSOLUTE_PERMEABILITY:
    case P::MAGNETIC_FLUX_DENSITY_B:
      *xUnitIndex = units.getUnitsIndex(P::MAGNETIC_FIELD_INTENSITY_H, xFactor);
      break;
    case P::MAGNETIC_FIELD_INTENSITY_H:
    case P::MAGNETIC_CORE_LOSS:
    case P::MAGNETIC_EXCITING_POWER:
      *xUnitIndex = units.getUnitsIndex(P::MAGNETIC_FLUX_DENSITY_B, xFactor);
      break;
    default:
      *xUnitIndex = -1;
  }
}

UserMatEquations::UnitsGroup UserMatEquations::groupOf(int property) {
  switch (property) {
    case P::DL_L: case P::RELATIVE_PERMEABILITY: case P::POISSONS_RATIO:
    case P::HEMI_TOTAL_EMISSIVITY: case P::PERCENT_ELONGATION:
    case P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY: case P::DISSIPATION_FACTOR:
    case P::REFRACTIVE_INDEX_VS_WL: case P::REFRACTIVE_INDEX_VS_T: case P::TRANSMISSION_VS_WL:
      return NO_UNIT;
    case P::MAGNETIC_FLUX_DENSITY_B: case P::MAGNETIC_FIELD_INTENSITY_H:
    case P::MAGNETIC_CORE_LOSS: case P::MAGNETIC_EXCITING_POWER:
      return TWO_FACTORS;
    default:
      return ONE_FACTOR;
  }
}

FXString UserMatEquations::factorsText(int property, const FXString& units, double* x1, double* x2) {
  if (!P::isPropTemperatureDependent(property)) return units;
  const int unit = getTemperatureUnitsIndex(units);
  const int blank = units.find(' ');
  FXString rest = blank < 0 ? FXString(" ") : " " + units.mid(blank + 1, units.length() - blank - 1);
  if (x1) *x1 = TempConversion::getTempK(unit, *x1);
  if (x2) *x2 = TempConversion::getTempK(unit, *x2);
  return rest;
}

void UserMatEquations::readFactors(int property, const FXString& factors, const Limits& limits,
                                   double* yFactor, double* xFactor, bool wantUnitIndexes,
                                   int* xUnitIndex, int* yUnitIndex) {
  double v[2] = {1, 1};  // a factor that is not given counts as 1
  bool usable = true;
  switch (groupOf(property)) {
    case NO_UNIT:
      break;
    case TWO_FACTORS: {
      const int n = EquationGrammar::scanNumbers(factors.text(), v, 2);
      usable = !(n > 0 && !(v[0] > limits.y)) && !(n > 1 && !(v[1] > limits.x));
      break;
    }
    case ONE_FACTOR: {
      const int n = EquationGrammar::scanNumbers(factors.text(), v, 1);
      usable = n == 1 ? v[0] > limits.y : !limits.factorRequired;
      break;
    }
  }
  if (!usable) {
    v[0] = v[1] = 1;
    if (xUnitIndex) *xUnitIndex = -1;
    if (yUnitIndex) *yUnitIndex = -1;
  } else if (wantUnitIndexes) {
    getPropertyIndex(property, v[1], v[0], xUnitIndex, yUnitIndex);
  }
  *yFactor = v[0];
  *xFactor = v[1];
}

bool UserMatEquations::getUserMatXYTableValues(int property, const FXString& units, double x1,
                                               double y1, double x2, double y2, double* slope,
                                               double* intercept, double* x1Out, double* x2Out,
                                               bool wantUnitIndexes, int* xUnitIndex,
                                               int* yUnitIndex) {
  double xf = 1, yf = 1;
  if (!units.empty()) {
    // The values are divided by the factors: a (nearly) zero one would divide by zero.
    const Limits limits = {MIN_DIVISOR_FACTOR, MIN_DIVISOR_FACTOR, true};
    double a = 1, b = 1;
    readFactors(property, factorsText(property, units, &x1, &x2), limits, &a, &b, wantUnitIndexes,
                xUnitIndex, yUnitIndex);
    yf = 1 / a;
    xf = 1 / b;
  }
  const double a = x1 * xf, b = x2 * xf;
  const bool distinct = a != b;
  const double m = distinct ? (yf * y2 - yf * y1) / (b - a) : 0.0;
  if (x1Out) *x1Out = a;
  if (x2Out) *x2Out = b;
  if (slope) *slope = m;
  if (intercept) *intercept = yf * y1 - m * a;
  return distinct;
}

void UserMatEquations::getUserMatSinglePointValue(int property, const FXString& units, double x,
                                                  double y, double* xOut, double* yOut,
                                                  bool wantUnitIndexes, int* xUnitIndex,
                                                  int* yUnitIndex) {
  double xf = 1, yf = 1;
  if (!units.empty()) {
    const Limits limits = {MIN_SINGLE_POINT_FACTOR, 0.0, false};
    readFactors(property, factorsText(property, units, &x, nullptr), limits, &yf, &xf,
                wantUnitIndexes, xUnitIndex, yUnitIndex);
  }
  if (xOut) *xOut = x * xf;
  if (yOut) *yOut = y * yf;
}
