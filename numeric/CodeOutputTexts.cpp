#include "numeric/CodeOutputTexts.h"

#include <cmath>
#include <cstdio>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

using UO = UserOptionsEnums;

// A comment line breaks at the first blank after this many characters.
constexpr int COMMENT_LINE_LENGTH = 60;
// A unit factor this close to 1 needs no conversion line.
constexpr double UNIT_FACTOR_TOLERANCE = 1e-6;

FXString commentLine(const FXString& lead, const FXString& open, const FXString& text,
                     const FXString& close) {
  return lead + open + text + close + "\n";
}

// The line on the argument of a property whose variable is not temperature.
FXString argumentLine(int property, EquationTypeEnums::EquationFitTypes type, double xFactor,
                      const FXString& xUnit, const FXString& lead, const FXString& indent,
                      const FXString& terminator, const FXString& open, const FXString& close,
                      const FXString& arg) {
  if (type == EquationTypeEnums::LMP)
    return commentLine(lead, open,
                       arg + " (Larson-Miller parameter) = [(T, K) * (C + Log10(time, h)] / 1000"
                             "   for these equations",
                       close);
  const char* mustBe = nullptr;
  const char* convertTo = nullptr;
  switch (property) {
    case 37: case 22: case 30: mustBe = " must be in hours for these equations"; break;
    case 51: mustBe = " must be in 1/s for these equations"; break;
    case 6: case 14: mustBe = " must be in cycles for these equations"; break;
    case 23: case 7: case 15:
      mustBe = " must be in A/m for these equations";
      convertTo = " to A/m for these equations";
      break;
    case 43: case 44: case 31:
      mustBe = " must be in tesla for these equations";
      convertTo = " to Tesla for these equations";
      break;
    default: return FXString();
  }
  if (convertTo && std::fabs(xFactor - 1.0) > UNIT_FACTOR_TOLERANCE) {
    FXString factor;
    factor.format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, xFactor);
    return commentLine(lead, open, arg + " must be converted from " + xUnit + convertTo, close) +
           indent + arg + " = " + arg + "/" + factor + terminator + "\n";
  }
  return commentLine(lead, open, arg + mustBe, close);
}

}  // namespace

FXString CodeOutputTexts::getEquationUnitsStr(
    int outputFormat, int property, int temperatureUnit, EquationTypeEnums::EquationFitTypes type,
    double xFactor, const FXString& unitsText, const FXString& xUnit, const FXString& indent,
    const FXString& terminator, const FXString& commentOpen, const FXString& commentClose,
    const FXString& argumentName, const FXString& variableName, bool timeArgument,
    bool singleValue) {
  // Fortran comment lines start in the first column.
  const FXString lead = outputFormat == UO::FORTRAN_FORMAT ? FXString() : indent;
  FXString s = commentLine(lead, commentOpen, unitsText, commentClose);
  s += argumentLine(property, type, xFactor, xUnit, lead, indent, terminator, commentOpen,
                    commentClose, argumentName);
  const bool temperatureVariable = DefinePropNames::isPropTemperatureDependent(property);
  if ((temperatureVariable || timeArgument) && !singleValue) {
    s += commentLine(lead, commentOpen, "t must be in degrees Kelvin for these equations",
                     commentClose);
    if (temperatureUnit != UnitsNamesEnums::KELVIN) {
      // With ln of a temperature the argument is the doubled name: the
      // conversion works on the variable, which takes the argument first.
      if (EquationTypeEnums::isLogOfXFit(type) && temperatureVariable)
        s += indent + variableName + " = " + argumentName + terminator + "\n";
      s += getTempConversionStr(outputFormat, temperatureUnit, indent, commentOpen, commentClose,
                                terminator);
    }
  }
  if (EquationTypeEnums::isLogOfXFit(type) && !singleValue) {
    if (temperatureUnit != UnitsNamesEnums::KELVIN && temperatureVariable)
      s += indent + argumentName + " = " + variableName + terminator + "\n";
    s += indent + variableName + " = log(" + argumentName + ")" + terminator + "\n";
  }
  return s;
}

FXString CodeOutputTexts::getTempConversionStr(int outputFormat, int temperatureUnit,
                                               const FXString& indent,
                                               const FXString& commentOpen,
                                               const FXString& commentClose,
                                               const FXString& terminator) {
  const char* comment = nullptr;
  const char* code = nullptr;
  switch (temperatureUnit) {
    case UnitsNamesEnums::CELSIUS:
      comment = "convert t from deg. C to deg. K";
      code = "t = t + 273.15";
      break;
    case UnitsNamesEnums::RANKINE:
      comment = "convert t from deg. R to deg. K";
      code = "t = t / 1.8";
      break;
    case UnitsNamesEnums::FAHRENHEIT:
      comment = "convert t from deg. F to deg. K";
      code = "t = ((t - 32.0)/1.8 + 273.15)";
      break;
    default: return FXString();
  }
  const FXString lead = outputFormat == UO::FORTRAN_FORMAT ? FXString() : indent;
  return lead + commentOpen + comment + commentClose + "\n" + indent + code + terminator + "\n";
}

FXString CodeOutputTexts::declareTvariable(int outputFormat, int property,
                                           EquationTypeEnums::EquationFitTypes type,
                                           const FXString& indent, const FXString& variableName,
                                           const FXString& argumentName) {
  if (type == EquationTypeEnums::LMP || DefinePropNames::isPropTemperatureDependent(property))
    return FXString();
  FXString s;
  switch (outputFormat) {
    case UO::C_CPP_FORMAT:
    case UO::C_SHARP_FORMAT:
      s.format("%sdouble %s;\n", indent.text(), variableName.text());
      break;
    case UO::FORTRAN_FORMAT:
      if (comparecase(argumentName, variableName) == 0)
        s = indent + "DOUBLE PRECISION " + argumentName + ", result\n";
      else
        s = indent + "DOUBLE PRECISION " + variableName + ", " + argumentName + ", result\n";
      break;
    default: break;
  }
  return s;
}

FXString CodeOutputTexts::getLMPequationAsCode(int outputFormat, const FXString& indent,
                                               const FXString& terminator, double constant,
                                               const FXString& temperatureName,
                                               const FXString& timeName) {
  const char* format = outputFormat == UO::C_SHARP_FORMAT
                           ? "%sLMP = %s * (%.2lf + Math.Log10(%s)) / 1000.0%s\n"
                           : "%sLMP = %s * (%.2lf + log10(%s)) / 1000.0%s\n";
  FXString s;
  s.format(format, indent.text(), temperatureName.text(), constant, timeName.text(),
           terminator.text());
  return s;
}

void CodeOutputTexts::getT1T2Strings(int property, EquationTypeEnums::EquationFitTypes type,
                                     double t1, double t2, FXString* t1Text, FXString* t2Text) {
  if (DefinePropNames::printWith6DecimalsInCodeOutput(property)) {
    t1Text->format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, t1);
    t2Text->format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, t2);
  } else {
    const int decimals = type == EquationTypeEnums::LMP ? 3 : 2;
    t1Text->format("%.*lf", decimals, t1);
    t2Text->format("%.*lf", decimals, t2);
  }
}

FXString CodeOutputTexts::formatExcelEqn(const FXString& formula) {
  FXString s = formula;
  s.substitute("e-", "E-", true);
  s.substitute("e+", "E+", true);
  return s;
}

FXString CodeOutputTexts::getAbaqusHeaderString(int property, const FXString& zeroTemperature) {
  switch (property) {
    case 8: return "*EXPANSION, ZERO=" + zeroTemperature;
    case 24: return "*DENSITY";
    case 9: return "*SPECIFIC HEAT";
    case 4: case 12: return "*PLASTIC";
    case 1: return "*CONDUCTIVITY";
    case 10: return "*ELECTRICAL CONDUCTIVITY";
    case 20: case 28: return "*EMISSIVITY";
    default: return FXString();
  }
}

FXString CodeOutputTexts::getAbaqusSingleValueString(int property, const FXString& value,
                                                     const FXString& zeroTemperature,
                                                     const FXString& separator,
                                                     bool poissonsRatioCurve, bool header,
                                                     double poissonsRatio) {
  FXString s;
  if (header) s = getAbaqusHeaderString(property, zeroTemperature) + "\n";
  s += value;
  if (!poissonsRatioCurve && property == 3) {
    FXString nu;
    nu.format("%s%.3lf", separator.text(), poissonsRatio);
    s += nu;
  }
  return s;
}

FXString CodeOutputTexts::defineMinMaxStr(double lo, double hi,
                                          const FXString& temperatureUnitLabel) {
  FXString s;
  s.format("%.*le %.*le %s", ConstantsForNumberDecimals::VALUES_DECIMALS, lo,
           ConstantsForNumberDecimals::VALUES_DECIMALS, hi, temperatureUnitLabel.text());
  return s;
}

bool CodeOutputTexts::readMinMaxStr(const FXString& range, double* lo, double* hi) {
  return std::sscanf(range.text(), "%lf %lf", lo, hi) == 2;
}

bool CodeOutputTexts::getMultiColumnE(int outputFormat, int property, bool zadarThreeColumns) {
  if (property != 3) return false;
  if (outputFormat == UO::ABAQUS_FORMAT) return true;
  return outputFormat == UO::ZADAR_FORMAT && zadarThreeColumns;
}

FXString CodeOutputTexts::wrapAsComment(const FXString& text, const FXString& indent,
                                        const FXString& commentOpen,
                                        const FXString& commentClose) {
  if (text.empty()) return FXString();
  FXString s = indent + commentOpen;
  int onLine = 0;
  for (int i = 0; i < text.length(); ++i) {
    s += text[i];
    ++onLine;
    if (text[i] == ' ' && onLine > COMMENT_LINE_LENGTH && i + 1 < text.length()) {
      s += commentClose + "\n" + indent + commentOpen;
      onLine = 0;
    }
  }
  return s + commentClose + "\n";
}

FXString CodeOutputTexts::linesAsComment(const FXString& text, const FXString& indent,
                                         const FXString& commentOpen,
                                         const FXString& commentClose) {
  FXString s;
  const int lines = text.contains('\n');
  for (int i = 0; i < lines; ++i)
    s += indent + commentOpen + text.section('\n', i) + commentClose + "\n";
  return s;
}
