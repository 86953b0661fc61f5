/*
 * Sets the default output options and copies them between objects. The copy constructor and both
 * assignments end in copy(const OutputOptions&), so the member list is written out there once. The
 * constructor counts the members as it sets them, and each copy compares that count with
 * NUM_MEMBERS. A failed check shows only in status, which callers read through getStatus.
 */
#include "catalog/OutputOptions.h"

// The count ends at 21: ten single members, four for formatting, then seven more. A new member
// needs a line here, one in copy and a higher NUM_MEMBERS.
OutputOptions::OutputOptions() : status(true), numMembers(0) {
  showLowTemperatureDataWarning = true;   ++numMembers;
  useNAForExcelOutOfRangeValue = true;    ++numMembers;
  hideZadarClassicMaterialID = false;     ++numMembers;
  printAbaqusHeaders = true;              ++numMembers;
  hideANSYSWBWarning = false;             ++numMembers;
  printNoteToSubroutine = true;           ++numMembers;
  includeArticleTitleInReference = true;  ++numMembers;
  enquoteArticleTitleInReference = false; ++numMembers;
  undefinedValue = DEFAULT_UNDEFINED_VALUE; ++numMembers;
  directoryForUserDataFilesStr = FXSystem::getCurrentDirectory(); ++numMembers;
  // Counts as four because Formatting holds four choices.
  formatting = Formatting();              numMembers += 4;
  c_cpp_comment_symbol = 1;               ++numMembers;
  fortran_comment_symbol = 0;             ++numMembers;
  function_or_subroutine = 1;             ++numMembers;
  outOfRangeValueType = 0;                ++numMembers;
  matNameOrPropertyFirst = 0;             ++numMembers;
  dataSeparatorSymbol = UserOptionsEnums::SPACES_SEPARATOR; ++numMembers;
  lmpGroupArgumentType = 0;               ++numMembers;
}

// The default constructor runs first because copy does not set numMembers, only checks it.
OutputOptions::OutputOptions(const OutputOptions& other) : OutputOptions() { copy(other); }

OutputOptions::~OutputOptions() {}

OutputOptions& OutputOptions::operator=(const OutputOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

OutputOptions& OutputOptions::operator=(const OutputOptions* other) {
  copy(other);
  return *this;
}

void OutputOptions::copy(const OutputOptions* other) {
  if (other) copy(*other);
}

void OutputOptions::copy_ptr_to_obj(const OutputOptions& other) { copy(other); }

void OutputOptions::copy(const OutputOptions& other) {
  // Taken from the source, so a failed state travels with the copy; the checks below can only
  // lower it.
  status = other.status;
  showLowTemperatureDataWarning = other.showLowTemperatureDataWarning;
  useNAForExcelOutOfRangeValue = other.useNAForExcelOutOfRangeValue;
  hideZadarClassicMaterialID = other.hideZadarClassicMaterialID;
  printAbaqusHeaders = other.printAbaqusHeaders;
  hideANSYSWBWarning = other.hideANSYSWBWarning;
  printNoteToSubroutine = other.printNoteToSubroutine;
  includeArticleTitleInReference = other.includeArticleTitleInReference;
  enquoteArticleTitleInReference = other.enquoteArticleTitleInReference;
  undefinedValue = other.undefinedValue;
  directoryForUserDataFilesStr = other.directoryForUserDataFilesStr;
  // On a mismatch the copy stops halfway: the members above already hold the new values, those
  // below keep their old ones.
  if (directoryForUserDataFilesStr != other.directoryForUserDataFilesStr) {
    status = false;
    return;
  }
  formatting = other.formatting;
  c_cpp_comment_symbol = other.c_cpp_comment_symbol;
  fortran_comment_symbol = other.fortran_comment_symbol;
  function_or_subroutine = other.function_or_subroutine;
  outOfRangeValueType = other.outOfRangeValueType;
  matNameOrPropertyFirst = other.matNameOrPropertyFirst;
  dataSeparatorSymbol = other.dataSeparatorSymbol;
  lmpGroupArgumentType = other.lmpGroupArgumentType;
  if (numMembers != NUM_MEMBERS) status = false;
}
