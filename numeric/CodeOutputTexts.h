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
  /// Declaration of the variable the equations use when x is not
  /// temperature: in C and C# only where it is not the argument itself
  /// (ln x types), in Fortran with the argument and the result; empty for
  /// temperature and for Larson-Miller curves.
  static FXString declareTvariable(int outputFormat, int property,
                                   EquationTypeEnums::EquationFitTypes type, const FXString& indent,
                                   const FXString& variableName, const FXString& argumentName);
  static FXString getLMPequationAsCode(int outputFormat, const FXString& indent,
                                       const FXString& terminator, double constant,
                                       const FXString& temperatureName, const FXString& timeName);
  /// Both zone bounds printed alike for the property and equation type.
  static void getT1T2Strings(int property, EquationTypeEnums::EquationFitTypes type, double t1,
                             double t2, FXString* t1Text, FXString* t2Text);
  /// A bound in exponent form with 6 decimals for the six-decimal
  /// properties, else with 3 decimals for Larson-Miller curves and 2 for
  /// the others; more decimals where those would not read back as the
  /// bound itself.
  static FXString boundText(int property, EquationTypeEnums::EquationFitTypes type, double bound);
  /// What a zone test compares x with at a bound, by the numeric engine's
  /// rule that a point up to the tolerance past a bound still counts as at
  /// the bound: the bound, op (" + ", "-", ...) and the tolerance in its
  /// fewest digits; the bound alone for no tolerance.
  static FXString boundWithTolerance(int property, EquationTypeEnums::EquationFitTypes type,
                                     double bound, double tolerance, const FXString& op);
  /// v in exponent form with at least that many decimals, and as many more
  /// as it takes to read back as v itself.
  static FXString exactText(double v, int decimals);
  /// The fewest digits ("%.*lg") that read back as v.
  static FXString shortestText(double v);
  /// The undefined value in 6 decimals; the default one when it is no
  /// finite number.
  static FXString undefinedText(double undefinedValue);
  /// A value at an end of the range in 12 decimals; the undefined value
  /// where the equation gives no finite number there.
  static FXString endValueText(double value, double undefinedValue);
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
  /// a text without blanks stays on one line.  With a lastColumn no line
  /// passes that column (in bytes): a full line breaks after its last
  /// blank, or between two characters of a word that fills it.
  static FXString wrapAsComment(const FXString& text, const FXString& indent,
                                const FXString& commentOpen, const FXString& commentClose,
                                int lastColumn = 0);
  /// Every line of a text (each ended by a line end) as one comment line,
  /// wrapped as above where a lastColumn is given.
  static FXString linesAsComment(const FXString& text, const FXString& indent,
                                 const FXString& commentOpen, const FXString& commentClose,
                                 int lastColumn = 0);
  /// Whether the elastic modulus goes out with its Poisson's ratio columns.
  static bool getMultiColumnE(int outputFormat, int property, bool zadarThreeColumns);
};
