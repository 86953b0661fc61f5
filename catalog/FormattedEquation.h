// One segment of a data set's piecewise equation: parsed into terms, scaled
// into the display unit, evaluated at any x, and written out as spreadsheet
// formula or program code.
//
// Typical use: setEquation for a segment, then value as often as needed;
// getEquationString parses and returns the printed form in one pass.  A
// segment that could not be parsed reports its error through the printed
// form (and setEquation's result); its value is then 0.
//
// A user's x-y segment is taken as it is stored, its table points in front
// of its line: every reading of a text for value or print keeps the line
// alone (adjustUserMatPointDataEqn), so no caller needs to cut it first.
#pragma once

#include "catalog/EquationSegment.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "base/TextConstant.h"

class FormattedEquation {
public:
  static constexpr double MIN_VALUE_COEFF_TO_BE_NONZERO = 1e-100;
  static constexpr int NUM_TERMS_IN_HEAT_CAPACITY_EQN = 4;
  static constexpr int NUM_TERMS_IN_VAPOR_PRESSURE_EQN = 5;
  static constexpr int MAX_NUM_TERMS_IN_POLY_EQN = 7;
  /// Highest power of x a term may carry.
  static constexpr int MAX_POWER_OF_X = 100;

  /// Temperature words of user-material units texts.
  static constexpr TextConstant T_K_USER_MATS{"T_K"};
  static constexpr TextConstant T_C_USER_MATS{"T_C"};
  static constexpr TextConstant T_R_USER_MATS{"T_R"};
  static constexpr TextConstant T_F_USER_MATS{"T_F"};

  FormattedEquation();
  void zeroLocals();

  /// Parses a segment for value.  unitsFactor is the display factor of the
  /// property's unit family, xUnitsCorrection the x correction of magnetic
  /// properties (1 otherwise).  Returns whether the segment parsed.
  bool setEquation(double unitsFactor, int property, int outputFormat, int equationType,
                   const FXString& equation, bool asBH, double xUnitsCorrection);
  /// A segment's text read into numbers for a property and type, as
  /// setEquation reads it, before any unit is applied.
  static EquationSegment readSegment(int property, int equationType, const FXString& equation);
  /// The same as setEquation for a segment read beforehand: the same value
  /// at every x.  The printed form is not made (getEquationString needs the
  /// text).
  bool setSegment(double unitsFactor, int property, int equationType, const EquationSegment& segment,
                  double xUnitsCorrection);
  /// Parses a segment and returns its printed form (or its error message).
  FXString getEquationString(double unitsFactor, int property, int outputFormat, int equationType,
                             const FXString& xStr, const FXString& equation, bool asBH);
  /// Stores the segment; vapour-pressure texts are normalised to single
  /// blanks between their numbers, x-y segments cut to their line.
  void setEquationString(int property, int outputFormat, int equationType, const FXString& xStr,
                         const FXString& equation);
  /// Parses the stored segment and returns its printed form.
  FXString getEquationString(bool asBH);

  /// The segment's value at x in the display unit; 0 when the last parse failed.
  double value(double x) const;

  /// "VORU_ERROR": the printed form carries it when the units factor is unusable.
  static FXString getErrorStr();
  /// x in kelvin to the unit (UnitsNamesEnums::TemperatureUnitTypes).
  static double getConvertedTemperature(int unit, double x);
  /// The spreadsheet expression turning a cell in the selected temperature
  /// unit into kelvin.
  static FXString getExcelTemperatureStr(const FXString& cell);

  // User materials.
  static FXString formatUserMat(const double coefficients[7], int equationType);
  /// Prepares a user-material text for getUserMatEquationCoefficients (an
  /// x-y segment whole, its points included).
  void setUserMatEquationString(const FXString& equation, int equationType);
  /// Copies the parsed coefficients (at most 7) out: in text order for types
  /// 1 and 4, reversed for x-y segments (whose numbers are read by place),
  /// else all seven, coefficient i that of x^i (0 for a power the text
  /// leaves out).
  /// False, and nothing copied, when the text does not parse or holds a
  /// power of x below 0 or above 6.
  bool getUserMatEquationCoefficients(double* coefficients, bool asBH);
  static int getTemperatureUnitsIndex(const FXString& units);
  static void getPropertyIndex(int property, double xFactor, double yFactor, int* xUnitIndex,
                               int* yUnitIndex);
  static bool getUserMatXYTableValues(int property, const FXString& units, double x1, double y1,
                                      double x2, double y2, double* slope, double* intercept,
                                      double* x1Out, double* x2Out, bool wantUnitIndexes,
                                      int* xUnitIndex, int* yUnitIndex);
  static void getUserMatSinglePointValue(int property, const FXString& units, double x, double y,
                                         double* xOut, double* yOut, bool wantUnitIndexes,
                                         int* xUnitIndex, int* yUnitIndex);
  /// An x-y segment text (type 5) cut to its line; other types unchanged.
  static FXString adjustUserMatPointDataEqn(int equationType, const FXString& equation);

  int getNumTerms() const { return numTerms; }
  int getPowerOfX(int term) const;
  double getCoefficient(int term) const;

private:
  /// A text as normalised gives it, read.
  static EquationSegment readNormalised(int property, int equationType, const FXString& equation);
  /// The stored text as it is read for value and print: vapour pressure
  /// with single blanks, an x-y segment its line alone.
  static FXString normalised(int equationType, const FXString& equation);
  bool parse();
  /// Checks the segment and the units factor, then applies the factor.
  bool use(const EquationSegment& segment);
  bool usePolynomial(const EquationSegment& segment);
  bool useVaporPressure(const EquationSegment& segment);
  bool useHeatCapacity(const EquationSegment& segment);
  bool fail(const char* message);

  int numTerms;
  int property;
  int powerOfX[MAX_NUM_TERMS_IN_POLY_EQN];
  double y_Terms[MAX_NUM_TERMS_IN_POLY_EQN];
  double unitsFactor;
  double lnUnitsFactor;
  double xUnitsCorrection;
  double ln10;
  FXString xStr;
  FXString equationStr;
  FXString outputStr;
  UserOptionsEnums::EquationOutputFormatTypes outputFormat;
  EquationTypeEnums::EquationFitTypes equationType;
  bool parsed;  ///< the last parse succeeded
};
