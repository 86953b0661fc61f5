// How numeric and equation output is written and how labels are rendered.
//
// A plain option record owned by the main window; the member names double as
// the settings-file keys.
#pragma once

#include "catalog/UserOptionsEnums.h"
#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

class OutputOptions {
public:
  static constexpr int NUM_MEMBERS = 21;
  /// The values undefinedValue may take: numbers that every output format
  /// writes and reads back, spreadsheets included (they stop short of 1e308).
  static constexpr TypedNumber::Range UNDEFINED_VALUE_RANGE = {-1e300, 1e300};
  static constexpr double DEFAULT_UNDEFINED_VALUE = 1e100;

  /// The four rendering choices passed by value to the label renderer.
  struct Formatting {
    UserOptionsEnums::TemperatureLabelUnits tempUnitsToUseInLabels = UserOptionsEnums::C_AND_F;
    UserOptionsEnums::LengthOrder outputOrderTypeForLabelsNoteInchMM = UserOptionsEnums::MM_AND_INCH;
    UserOptionsEnums::StressOrder outputOrderTypeForLabelsNoteStress = UserOptionsEnums::MPA_AND_KSI;
    UserOptionsEnums::PowerOfTenType powerOfTenTypeForLabelsNotes =
        UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT;
  };

  /// The defaults; the directory is the process's current directory.
  OutputOptions();
  OutputOptions(const OutputOptions& other);
  ~OutputOptions();

  OutputOptions& operator=(const OutputOptions& other);
  /// Copies from a pointer without the self test; a null pointer copies nothing.
  OutputOptions& operator=(const OutputOptions* other);
  void copy(const OutputOptions& other);
  void copy(const OutputOptions* other);
  void copy_ptr_to_obj(const OutputOptions& other);

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  bool showLowTemperatureDataWarning;
  bool useNAForExcelOutOfRangeValue;
  bool hideZadarClassicMaterialID;
  bool printAbaqusHeaders;
  bool hideANSYSWBWarning;
  bool printNoteToSubroutine;
  bool includeArticleTitleInReference;
  bool enquoteArticleTitleInReference;
  double undefinedValue;
  FXString directoryForUserDataFilesStr;
  Formatting formatting;
  int c_cpp_comment_symbol;    ///< 0 "/* */", 1 "//"
  int fortran_comment_symbol;  ///< 0 "C", 1 "!", 2 "*"
  int function_or_subroutine;  ///< 0 function, 1 subroutine
  int outOfRangeValueType;     ///< 0 the fixed undefinedValue, 1 the closest value
  int matNameOrPropertyFirst;  ///< 0 material name first, 1 property name first
  int dataSeparatorSymbol;     ///< UserOptionsEnums::DataSeperatorTypes
  int lmpGroupArgumentType;    ///< 0 pass in the LMP, 1 time and temperature

private:
  bool status;
  int numMembers;
};
