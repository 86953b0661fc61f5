// Writes one parsed equation segment as a spreadsheet formula or as an
// expression of generated program code.
#pragma once

#include "base/FoxCompat.h"

class EquationPrinter {
public:
  /// A parsed segment, as FormattedEquation holds it.
  struct Segment {
    int equationType;
    int property;
    int outputFormat;     ///< UserOptionsEnums::EquationOutputFormatTypes
    FXString xStr;        ///< the cell holding x in the spreadsheet form
    int numTerms;
    const int* powerOfX;
    const double* y_Terms;
  };

  /// The printed form of a segment, with the property's transform
  /// (reciprocal for electrical conductivity, division by the variable for
  /// the permeabilities unless asBH).  Always written with "." decimals.
  static FXString print(const Segment& segment, bool asBH);

  /// A number as "%.*le" with the equation decimals (12).
  static FXString number(double value);

  /// The spreadsheet expression that turns a cell holding a temperature in
  /// the program-wide selected unit into kelvin.
  static FXString excelTemperature(const FXString& cell);

private:
  static FXString polynomial(const Segment& s, bool codeStyle, const FXString& v,
                             const FXString& plainV);
  static FXString vaporPressure(const Segment& s, bool spreadsheet, bool cSharp, const FXString& v);
  static FXString heatCapacity(const Segment& s, const FXString& v);
};
