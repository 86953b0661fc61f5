// The spreadsheet conventions of Excel formula output: the input cell (or
// the time and temperature cells of a Larson-Miller formula) and the list
// and decimal symbols.  One record, owned by the main window and saved in
// the settings file under its member names.
#pragma once

#include "base/FoxCompat.h"

class ExcelOptions {
public:
  static constexpr int NUM_MEMBERS = 5;

  ExcelOptions();
  ExcelOptions(const ExcelOptions& other);
  ~ExcelOptions() {}

  ExcelOptions& operator=(const ExcelOptions& other);
  /// Copies without the self test; a null pointer copies nothing.
  ExcelOptions& operator=(const ExcelOptions* other);
  /// Takes over the status and the five members; the status turns false
  /// when this record's member count is not NUM_MEMBERS.
  void copy(const ExcelOptions& other);
  void copy(const ExcelOptions* other);

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

private:
  bool status;
  int numMembers;

public:
  /// In two-cell mode the temperature cell is the column after the time cell.
  bool adjacentColumnsForLPM_timeTemp;
  /// The input cell (the time cell in two-cell mode), upper case, "$" kept.
  FXString column_for_excel_str;
  /// The temperature cell of two-cell mode.
  FXString column_for_excel_2_str;
  int excelSeparator;      ///< list symbol: 0 ",", 1 ";"
  int excelDecimalSymbol;  ///< decimal symbol: 0 ".", 1 ","
};
