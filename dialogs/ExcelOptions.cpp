// The spreadsheet options record: defaults and copying.
#include "dialogs/ExcelOptions.h"

ExcelOptions::ExcelOptions() : status(true), numMembers(0) {
  adjacentColumnsForLPM_timeTemp = true;  ++numMembers;
  column_for_excel_str = "A2";            ++numMembers;
  column_for_excel_2_str = "B2";          ++numMembers;
  excelSeparator = 0;                     ++numMembers;
  excelDecimalSymbol = 0;                 ++numMembers;
}

ExcelOptions::ExcelOptions(const ExcelOptions& other) : ExcelOptions() { copy(other); }

ExcelOptions& ExcelOptions::operator=(const ExcelOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

ExcelOptions& ExcelOptions::operator=(const ExcelOptions* other) {
  copy(other);
  return *this;
}

void ExcelOptions::copy(const ExcelOptions& other) {
  status = other.status;
  adjacentColumnsForLPM_timeTemp = other.adjacentColumnsForLPM_timeTemp;
  column_for_excel_str = other.column_for_excel_str;
  column_for_excel_2_str = other.column_for_excel_2_str;
  excelSeparator = other.excelSeparator;
  excelDecimalSymbol = other.excelDecimalSymbol;
  if (numMembers != NUM_MEMBERS) status = false;
}

void ExcelOptions::copy(const ExcelOptions* other) {
  if (other) copy(*other);
}
