// The small pieces of text that generated program code, spreadsheet
// formulas and Abaqus tables of a data set are assembled from: unit
// comments, temperature conversions, declarations, the Larson-Miller line,
// zone bounds and the Abaqus keyword and value lines.
//
// Everything is static and depends only on its arguments; the data sheet
// passes its current output format, property and temperature unit.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "base/FoxCompat.h"

class CodeOutputTexts {
public:
  /// Comment lines stating the units of a function's argument and result,
  /// with the conversions the argument needs.  temperatureUnit is the
  /// program-wide unit (UnitsNamesEnums::TemperatureUnitTypes).
  static FXString getEquationUnitsStr(int outputFormat, int property, int temperatureUnit,
                                      EquationTypeEnums::EquationFitTypes type, double xFactor,
                                      const FXString& unitsText, const FXString& xUnit,
                                      const FXString& indent, const FXString& terminator,
                                      const FXString& commentOpen, const FXString& commentClose,
                                      const FXString& argumentName, const FXString& variableName,
                                      bool timeArgument, bool singleValue);
  /// The lines that turn t from the program-wide unit into kelvin; empty
  /// for kelvin.
  static FXString getTempConversionStr(int outputFormat, int temperatureUnit,
                                       const FXString& indent, const FXString& commentOpen,
                                       const FXString& commentClose, const FXString& terminator);
  /// Declaration of the argument of a function whose variable is not
  /// temperature; empty otherwise and for Larson-Miller curves.
  static FXString declareTvariable(int outputFormat, int property,
                                   EquationTypeEnums::EquationFitTypes type, const FXString& indent,
                                   const FXString& variableName, const FXString& argumentName);
  static FXString getLMPequationAsCode(int outputFormat, const FXString& indent,
                                       const FXString& terminator, double constant,
                                       const FXString& temperatureName, const FXString& timeName);
  /// Both zone bounds printed alike for the property and equation type.
  static void getT1T2Strings(int property, EquationTypeEnums::EquationFitTypes type, double t1,
                             double t2, FXString* t1Text, FXString* t2Text);
  /// Exponents in the capital form spreadsheets print ("1.2E-03").
  static FXString formatExcelEqn(const FXString& formula);
  /// The Abaqus keyword line of a property; empty for properties without one.
  static FXString getAbaqusHeaderString(int property, const FXString& zeroTemperature);
  /// One Abaqus value: the keyword line when asked, the value and, for the
  /// elastic modulus without a Poisson's-ratio curve, the constant ratio.
  static FXString getAbaqusSingleValueString(int property, const FXString& value,
                                             const FXString& zeroTemperature,
                                             const FXString& separator, bool poissonsRatioCurve,
                                             bool header, double poissonsRatio);
  /// "lo hi unit" with both bounds in "%.6le".
  static FXString defineMinMaxStr(double lo, double hi, const FXString& temperatureUnitLabel);
  /// The two bounds of such a text; false when it does not start with two numbers.
  static bool readMinMaxStr(const FXString& range, double* lo, double* hi);
  /// A text as comment lines: each line opens with indent and opener and,
  /// once more than 60 characters are on it, closes after the next blank;
  /// a text without blanks stays on one line.
  static FXString wrapAsComment(const FXString& text, const FXString& indent,
                                const FXString& commentOpen, const FXString& commentClose);
  /// Every line of a text (each ended by a line end) as one comment line.
  static FXString linesAsComment(const FXString& text, const FXString& indent,
                                 const FXString& commentOpen, const FXString& commentClose);
  /// Whether the elastic modulus goes out with its Poisson's ratio columns.
  static bool getMultiColumnE(int outputFormat, int property, bool zadarThreeColumns);
};
