// Writes one data set as a spreadsheet formula: nested if-functions over
// the zones that evaluate the piecewise equation for the value in a cell
// (or, for a Larson-Miller set with grouped arguments, for a time cell and
// a temperature cell).
#pragma once

#include "datasheet/DataSetOutputContext.h"
#include "dialogs/ExcelOptions.h"

class SpreadsheetFormulaWriter {
public:
  /// The formula, upper-cased; "VORU_ERROR" with *problem (error 7) when a
  /// zone's expression cannot be printed.  With a decimal comma the
  /// arguments are always separated by ";", which the spreadsheet then
  /// expects (a "," would split every number).
  static FXString write(const DataSetZones& zones, const DataSetOutputContext& ctx,
                        const ExcelOptions& excel, OutputProblem* problem);
  /// The argument separator the options give.
  static FXString separator(const ExcelOptions& excel);
};
