/*
 * Turns the already scaled terms of one segment into formula text. print first builds the text of
 * the variable for the output format, then hands it to the builder for the equation type, and last
 * wraps the property's transform around the result. That order matters: the division or reciprocal
 * has to enclose the whole formula, not one term of it. No state is kept between calls, but the
 * spreadsheet form depends on the program-wide temperature unit at the time of the call.
 */
#include "catalog/EquationPrinter.h"

#include <cmath>

#include "catalog/GlobalUnits.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "notes/ConstantsForNumberDecimals.h"

typedef EquationTypeEnums E;

namespace {

// " +" before a positive coefficient, a blank before a negative one.
FXString signedPiece(double c) { return (c > 0 ? " +" : " ") + EquationPrinter::number(c); }

// A permeability is B / H: the flux density of the segment divided by the
// field itself, never by its logarithm.  The spreadsheet's plain variable
// is the cell; generated code of an ln x type takes the field as its
// argument, the letter written twice (hh), and the equations use ln of it
// in the letter (h).
FXString divisorOfPermeability(const EquationPrinter::Segment& s, bool spreadsheet,
                               const FXString& plain, const FXString& v) {
  if (!E::isLogOfXFit(s.equationType)) return v;
  return spreadsheet ? plain : plain + plain;
}

}  // namespace

FXString EquationPrinter::number(double value) {
  FXString s;
  s.format("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, value);
  return s;
}

// The outer parentheses let a caller divide by the result or raise it to a power as one value. In
// Fahrenheit a cell of 212 gives (212-32)*5/9+273.15 = 373.15. A unit without a case here gets the
// bare cell back.
FXString EquationPrinter::excelTemperature(const FXString& cell) {
  switch (__global_unitsIndexClass.getTemperatureUnits()) {
    case UnitsNamesEnums::CELSIUS: return "(" + cell + "+273.15)";
    case UnitsNamesEnums::RANKINE: return "(" + cell + "*5/9)";
    case UnitsNamesEnums::FAHRENHEIT: return "((" + cell + "-32)*5/9+273.15)";
    default: return cell;
  }
}

FXString EquationPrinter::print(const Segment& s, bool asBH) {
  const bool spreadsheet = s.outputFormat == UserOptionsEnums::EXCEL_FORMAT;
  const bool cSharp = s.outputFormat == UserOptionsEnums::C_SHARP_FORMAT;
  // P is the plain variable, V the variable as the terms use it.
  FXString plain = spreadsheet ? s.xStr
                   : s.equationType == E::LMP
                       ? FXString("LMP")
                       : DefinePropNames::propName(DefinePropNames::INDEPENDENT_VARIABLE, s.property);
  FXString v = plain;
  if (spreadsheet) {
    if (DefinePropNames::isPropTemperatureDependent(s.property)) v = excelTemperature(s.xStr);
    // The logarithm goes around the kelvin conversion, so a Celsius cell A1 becomes
    // ln((A1+273.15)).
    if (E::isLogOfXFit(s.equationType)) v = "ln(" + v + ")";
  }
  FXString form;
  if (s.equationType == E::VAPOR_PRESSURE) {
    form = vaporPressure(s, spreadsheet, cSharp, v);
  } else if (s.equationType == E::HEAT_CAPACITY) {
    form = heatCapacity(s, v);
  } else {
    // polynomial needs the variable without its reciprocal to shorten "*(1.0/T)" to "/T".
    FXString beforeReciprocal = v;
    if (s.equationType == E::POLYNOMINAL_FIT_OF_ARRHENIUS) v = "(1.0/" + v + ")";
    form = polynomial(s, !spreadsheet, v, beforeReciprocal);
  }
  form.trim();
  if ((s.property == DefinePropNames::RELATIVE_PERMEABILITY ||
       s.property == DefinePropNames::ABSOLUTE_PERMEABILITY) && !asBH)
    form = "(" + form + ")/" + divisorOfPermeability(s, spreadsheet, plain, v);
  if (s.property == DefinePropNames::ELECTRICAL_CONDUCTIVITY) form = "1.0/(" + form + ")";
  // Runs over the whole text, so a comma inside xStr would become a point too.
  form.substitute(',', '.');
  return form;
}

FXString EquationPrinter::polynomial(const Segment& s, bool codeStyle, const FXString& v,
                                     const FXString& plainV) {
  if (s.equationType == E::IDEAL_GAS_DENSITY) return number(s.y_Terms[0]) + "/" + v + " ";
  FXString form;
  for (int i = 0; i < s.numTerms; ++i) {
    FXString xPart;
    const int power = s.powerOfX[i];
    if (power > 0 && codeStyle) {
      // A power of 3 is written out as *x*x*x, because ^ is no power operator in C or C#; the
      // spreadsheet branch writes *x^3.
      for (int k = 0; k < power; ++k) xPart += "*" + v;
    } else if (power > 0) {
      xPart = "*" + v;
      if (power > 1) xPart += "^" + FXStringVal(power);
    }
    const double c = s.y_Terms[i];
    // signbit also catches negative zero, which number prints with its own minus; c < 0 would miss
    // it and give "+-0".
    if (i > 0 && !std::signbit(c)) form += "+";
    form += number(c) + xPart + " ";
  }
  form.trim();
  // c*(1.0/T)*(1.0/T) becomes c/T/T, and the spreadsheet's c*(1.0/A1)^2 becomes c/A1^2.
  if (s.equationType == E::POLYNOMINAL_FIT_OF_ARRHENIUS) form.substitute("*" + v, "/" + plainV);
  if (E::isExponentialFit(s.equationType)) form = "exp(" + form + ")";
  return form;
}

FXString EquationPrinter::vaporPressure(const Segment& s, bool spreadsheet, bool cSharp,
                                        const FXString& v) {
  const double* c = s.y_Terms;
  FXString form;
  if (c[0] != 0) form += number(c[0]) + "/" + v;
  if (c[1] != 0) form += signedPiece(c[1]) + (cSharp ? "*Math.Log10(" : "*log10(") + v + ")";
  if (c[2] != 0) form += signedPiece(c[2]) + "*" + v;
  if (c[3] != 0) form += signedPiece(c[3]);
  if (c[4] != 0) form += signedPiece(c[4]) + "/" + v + "/" + v + "/" + v;
  form.trim();
  // 10^s is written as exp(s * ln 10); a spreadsheet spells the natural logarithm ln, program code
  // log.
  return "exp((" + form + (spreadsheet ? ")*ln(10.0))" : ")*log(10.0))");
}

FXString EquationPrinter::heatCapacity(const Segment& s, const FXString& v) {
  const double* c = s.y_Terms;
  const FXString xParts[4] = {"", "*" + v, "/" + v + "/" + v, "*" + v + "*" + v};
  FXString form;
  if (c[0] != 0) form = number(c[0]);
  // The sign is written apart from the magnitude, so -2 gives " - 2.0...". If c[0] is zero, print
  // trims the leading blank.
  for (int i = 1; i < 4; ++i)
    if (c[i] != 0) form += (c[i] > 0 ? " + " : " - ") + number(std::fabs(c[i])) + xParts[i];
  return form;
}
