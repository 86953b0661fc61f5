/*
 * Builds the pieces of text that generated functions, spreadsheet formulas and Abaqus tables are
 * made of. getEquationUnitsStr writes the head of a function: unit comments, then statements that
 * convert the argument, then the logarithm for ln x fits, in an order that matters because each
 * statement reads what earlier ones wrote. Zone bounds and tolerances gain digits until the text
 * reads back as the same double. wrapAsComment and linesAsComment only split text and escape
 * nothing, so outside text has to pass CodeCommentText::clean first.
 */
#include "numeric/CodeOutputTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "catalog/DefinePropNames.h"
#include "catalog/OutputOptions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "numeric/CodeCommentText.h"

namespace {

using UO = UserOptionsEnums;

// A comment line breaks at the first blank after this many characters.
constexpr int COMMENT_LINE_LENGTH = 60;
// A unit factor this close to 1 needs no conversion line.
constexpr double UNIT_FACTOR_TOLERANCE = 1e-6;
// A comment line with a column limit holds at least this much text.
constexpr int LEAST_COMMENT_ROOM = 20;
// Beyond this many decimals a bound in fixed form is written in exponent form.
constexpr int MOST_FIXED_DECIMALS = 20;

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
  // A factor within the tolerance of 1, or a property without a convertTo text, falls through to
  // the plain comment at the end.
  if (convertTo && std::fabs(xFactor - 1.0) > UNIT_FACTOR_TOLERANCE) {
    // Every digit of the factor: the argument must meet the bounds exactly.
    const FXString factor = CodeOutputTexts::exactText(xFactor, ConstantsForNumberDecimals::VALUES_DECIMALS);
    // A comment followed by a real statement: argument h with factor 1000 gives h =
    // h/1.000000e+03. The argument itself is overwritten, so a logarithm emitted later works on
    // the converted value.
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
  // Unit labels are written like any other text in a comment.
  FXString s = commentLine(lead, commentOpen, CodeCommentText::clean(unitsText, outputFormat),
                           commentClose);
  s += argumentLine(property, type, xFactor, CodeCommentText::clean(xUnit, outputFormat), lead,
                    indent, terminator, commentOpen, commentClose, argumentName);
  const bool temperatureVariable = DefinePropNames::isPropTemperatureDependent(property);
  if ((temperatureVariable || timeArgument) && !singleValue) {
    s += commentLine(lead, commentOpen, "t must be in degrees Kelvin for these equations",
                     commentClose);
    if (temperatureUnit != UnitsNamesEnums::KELVIN) {
      // With ln of a temperature the argument is the doubled name: the
      // conversion works on the variable, which takes the argument first.
      if (EquationTypeEnums::isLogOfXFit(type) && temperatureVariable)
        s += indent + variableName + " = " + argumentName + terminator + "\n";
      // In Celsius, with argument tt and variable t, an ln fit gets t = tt, t = t + 273.15, tt =
      // t, t = log(tt). The conversion text names t literally, so variableName has to be t in this
      // case.
      s += getTempConversionStr(outputFormat, temperatureUnit, indent, commentOpen, commentClose,
                                terminator);
    }
  }
  if (EquationTypeEnums::isLogOfXFit(type) && !singleValue) {
    if (temperatureUnit != UnitsNamesEnums::KELVIN && temperatureVariable)
      s += indent + argumentName + " = " + variableName + terminator + "\n";
    // Python's log raises on x <= 0, where the other languages give a NaN
    // that the range tests then pass by: an argument below the range must
    // reach its out-of-range value there too.
    const FXString guard =
        outputFormat == UO::PYTHON_FORMAT ? " if " + argumentName + " > 0.0 else 0.0" : FXString();
    s += indent + variableName + " = log(" + argumentName + ")" + guard + terminator + "\n";
  }
  return s;
}

FXString CodeOutputTexts::getTempConversionStr(int outputFormat, int temperatureUnit,
                                               const FXString& indent,
                                               const FXString& commentOpen,
                                               const FXString& commentClose,
                                               const FXString& terminator) {
  // Each case sets both pointers, and a unit without a case returns before they are used. As a
  // check, 212 deg. F gives (212 - 32)/1.8 + 273.15 = 373.15.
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
      // Only a variable the argument is not: a second declaration of the
      // argument's own name does not compile.
      if (argumentName != variableName)
        s.format("%sdouble %s;\n", indent.text(), variableName.text());
      break;
    case UO::FORTRAN_FORMAT:
      // Fortran ignores case in names, so T and t are one variable and may be declared only once;
      // hence a comparison without case, unlike the exact one for C and C#.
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
  // Both templates take the same five arguments in the same order. At 800 K, constant 20 and 1000
  // h the written line evaluates to 800 * (20 + 3) / 1000 = 18.4.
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
  *t1Text = boundText(property, type, t1);
  *t2Text = boundText(property, type, t2);
}

FXString CodeOutputTexts::boundText(int property, EquationTypeEnums::EquationFitTypes type,
                                    double bound) {
  // A bound is compared with x exactly, so it is written with the digits
  // that read back as the very bound: a point just below it must not land
  // in the next zone.
  if (DefinePropNames::printWith6DecimalsInCodeOutput(property))
    return exactText(bound, ConstantsForNumberDecimals::VALUES_DECIMALS);
  // This is only the starting precision. For 300.125 two decimals give 300.12, which reads back as
  // another number, so the loop goes on to three and returns 300.125.
  int decimals = type == EquationTypeEnums::LMP ? 3 : 2;
  FXString s;
  for (; decimals <= MOST_FIXED_DECIMALS; ++decimals) {
    s.format("%.*lf", decimals, bound);
    // An infinite or NaN bound returns its first text at once: more decimals would not change it,
    // and NaN never equals itself.
    if (FoxCompat::toDouble(s) == bound || !std::isfinite(bound)) return s;
  }
  // Reached by bounds too small for the fixed form: 1e-25 is all zeros at 20 decimals, but comes
  // out here as 1.000000e-25.
  return exactText(bound, ConstantsForNumberDecimals::VALUES_DECIMALS);
}

// Raises the decimals one at a time: 1.23456789, started at 6, passes 1.234568e+00 and
// 1.2345679e+00 and stops at 1.23456789e+00.
FXString CodeOutputTexts::exactText(double v, int decimals) {
  FXString s;
  for (; decimals < 17; ++decimals) {
    s.format("%.*le", decimals, v);
    if (FoxCompat::toDouble(s) == v || !std::isfinite(v)) return s;
  }
  return s.format("%.17le", v);
}

FXString CodeOutputTexts::boundWithTolerance(int property, EquationTypeEnums::EquationFitTypes type,
                                             double bound, double tolerance, const FXString& op) {
  // The negated test makes NaN count as no tolerance too. Bound 300 with tolerance 1e-6 and op " +
  // " gives 300.00 + 1e-06, a sum left for the generated code to evaluate.
  if (!(tolerance > 0.0)) return boundText(property, type, bound);
  return boundText(property, type, bound) + op + shortestText(tolerance);
}

FXString CodeOutputTexts::shortestText(double v) {
  FXString s;
  // These are significant digits, not decimals: 0.001 needs one, while the double sum of 0.1 and
  // 0.2 needs all seventeen and so leaves the loop. A NaN ends at the last line as well.
  for (int digits = 1; digits < 17; ++digits) {
    s.format("%.*lg", digits, v);
    if (FoxCompat::toDouble(s) == v) return s;
  }
  return s.format("%.17lg", v);
}

FXString CodeOutputTexts::undefinedText(double undefinedValue) {
  // A text that is no number ("inf") would not compile.
  const double v = std::isfinite(undefinedValue) ? undefinedValue : OutputOptions().undefinedValue;
  FXString s;
  return s.format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, v);
}

FXString CodeOutputTexts::endValueText(double value, double undefinedValue) {
  if (!std::isfinite(value)) return undefinedText(undefinedValue);
  FXString s;
  return s.format("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, value);
}

FXString CodeOutputTexts::formatExcelEqn(const FXString& formula) {
  FXString s = formula;
  // Only an e directly before a sign changes, so 1.2e-03 becomes 1.2E-03 and exp( stays. The last
  // argument extends this to every match.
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
  // The ratio goes on the same line as the value: 200000 with a comma as separator and ratio 0.3
  // gives 200000,0.300.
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
  // readMinMaxStr parses this text back, so the two numbers must stay first, with blanks between
  // them. Rounding to the printed decimals means they may not read back exactly.
  s.format("%.*le %.*le %s", ConstantsForNumberDecimals::VALUES_DECIMALS, lo,
           ConstantsForNumberDecimals::VALUES_DECIMALS, hi, temperatureUnitLabel.text());
  return s;
}

bool CodeOutputTexts::readMinMaxStr(const FXString& range, double* lo, double* hi) {
  // sscanf stores as it goes: when only the first number parses, *lo has changed although the
  // result is false. Use the two values only after true.
  return std::sscanf(range.text(), "%lf %lf", lo, hi) == 2;
}

bool CodeOutputTexts::getMultiColumnE(int outputFormat, int property, bool zadarThreeColumns) {
  if (property != 3) return false;
  if (outputFormat == UO::ABAQUS_FORMAT) return true;
  return outputFormat == UO::ZADAR_FORMAT && zadarThreeColumns;
}

// Collects characters in line and writes it out on three occasions: no room is left, a blank comes
// after enough text, or the text ends. Lengths are in bytes, so a multi-byte character counts as
// several.
FXString CodeOutputTexts::wrapAsComment(const FXString& text, const FXString& indent,
                                        const FXString& commentOpen, const FXString& commentClose,
                                        int lastColumn) {
  if (text.empty()) return FXString();
  const int fixed = indent.length() + commentOpen.length() + commentClose.length();
  // For column 72 with no indent, a two-byte opener and no closer the room is 70. The minimum
  // keeps a deep indent from squeezing the text to almost nothing.
  const int room =
      lastColumn > 0 ? std::max(lastColumn - fixed, LEAST_COMMENT_ROOM) : std::numeric_limits<int>::max();
  FXString s, line;
  auto flush = [&](const FXString& l) { s += indent + commentOpen + l + commentClose + "\n"; };
  const int n = text.length();
  int i = 0;
  while (i < n) {
    const int k = std::max(1, FoxCompat::utf8CharLength(text.text() + i, n - i));
    // The test for an empty line guarantees progress: a fresh line takes its first character
    // whatever the room.
    if (line.length() + k > room && !line.empty()) {
      // Full: break after the line's last blank, or within a word that
      // fills the whole line, never inside a character.
      const int blank = line.rfind(' ');
      // rfind gives -1 when there is no blank. With room 20, "abcdefgh ijklmnop qrstuv" is full
      // after "qr": the last blank is at index 17, so 18 bytes are written and "qr" opens the next
      // line.
      if (blank > 0) {
        flush(line.left(blank + 1));
        line = line.mid(blank + 1, line.length() - blank - 1);
      } else {
        flush(line);
        line = FXString();
      }
      // The character is not consumed yet; it is tried again on the shortened or emptied line.
      continue;
    }
    line.append(text.text() + i, k);
    i += k;
    if (text[i - 1] == ' ' && line.length() > COMMENT_LINE_LENGTH && i < n) {
      flush(line);
      line = FXString();
    }
  }
  if (!line.empty()) flush(line);
  return s;
}

FXString CodeOutputTexts::linesAsComment(const FXString& text, const FXString& indent,
                                         const FXString& commentOpen,
                                         const FXString& commentClose, int lastColumn) {
  FXString s;
  // Counts line ends, so the last line needs one as well: text after the final line end is not
  // written.
  const int lines = text.contains('\n');
  for (int i = 0; i < lines; ++i) {
    const FXString line = text.section('\n', i);
    // An empty line has its own case because wrapAsComment returns nothing for empty text, and the
    // bare comment line would vanish.
    if (line.empty())
      s += indent + commentOpen + commentClose + "\n";
    else
      s += wrapAsComment(line, indent, commentOpen, commentClose, lastColumn);
  }
  return s;
}
