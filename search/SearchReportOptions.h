// The user's choices in the Search/Report window: size and splitter, mode,
// number and table options, the eleven condition values, the include,
// optional and limit states of the properties and the ticked material
// classes.  A plain option record owned by the main window (kept in the
// settings file under the member names) and edited in place by the window.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "search/QueryNumber.h"
#include "search/SearchReportUnitChange.h"

class SearchReportOptions {
public:
  static constexpr int NUM_MEMBERS = 25;
  static constexpr int NUM_CONSTRAINTS = 11;
  /// Ends the flag part of searchSettingsStr.
  static constexpr char SEPERATOR_SYM = 'Z';
  /// Stands for an empty limit field in searchSettingsStr.
  static constexpr char ZERO_SYM = 'z';
  /// Ends the property part of a user field of a user material.
  static constexpr char USER_CUSTOM_PROPERTY_SEPARATOR = ':';

  /// Indices of searchReportConstraints.
  enum Constraint {
    TEMPERATURE_K = 0,
    TIME_H = 1,
    CYCLES = 2,
    TEMPERATURE_RANGE = 3,
    MAGNETIC_FLUX = 4,
    MAGNETIC_FIELD = 5,
    SHEAR_RATE = 6,
    FREQUENCY = 7,
    WAVELENGTH = 8,
    WAVELENGTH_RANGE = 9,
    CREEP_RATE = 10
  };

  /// searchReportWindowType values.
  enum WindowType { REPORT = 0, SEARCH = 1 };

  SearchReportOptions();
  SearchReportOptions(const SearchReportOptions& other) : SearchReportOptions() { copy(other); }
  ~SearchReportOptions() {}

  SearchReportOptions& operator=(const SearchReportOptions& other);
  /// Copies from a pointer; a null pointer copies nothing.
  SearchReportOptions& operator=(const SearchReportOptions* other);
  void copy(const SearchReportOptions& other);
  void copy(const SearchReportOptions* other);
  void copy_ptr_to_obj(const SearchReportOptions& other) { copy(other); }

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  bool mte_cte_as_PPM_Chk;
  bool replaceDecimalCommaSearch;
  bool searchReportValuesAsDecimals_Chk;
  bool searchReportTableRowColorsFollowScheme;
  bool searchReportWriteMultipleValuesForAProperty;
  bool showMaterialCompositionInSearchReport;
  int searchReportWindowType;  ///< 1 Search, 0 Report (anything else reads as 0)
  int searchReportWidth;
  int searchReportHeight;
  int searchReportSplitter;
  int numDecimalsForSearchReportData;  ///< item 0 to 6 of the decimals list
  /// Temperature (K), time (h), cycles, temperature range, B, H, shear
  /// rate, frequency, wavelength, wavelength range, creep rate.
  double searchReportConstraints[NUM_CONSTRAINTS];
  FXString searchSettingsStr;
  FXString userCustomPropertyNames;  ///< rebuilt by the main window, not kept in the file
  FXString searchReportCheckedMaterialTypes;

  /// The units of the numbers kept as typed (the limits in
  /// searchSettingsStr, the temperature range, B and H): those of the
  /// settings file they were read from, then those the captions of the
  /// window that kept them named.  Not one of the members and not in the
  /// settings file, whose numbers are written in the units it keeps
  /// (SearchReportUnitChange::keepRecordIn): temperature -1 stands for the
  /// units selected, in a record read from no file.
  SearchReportUnitChange::Units keptUnits{-1, UnitsDefinitions()};
  /// The limits of the database properties as typed, with the units they
  /// were typed in: what the limit texts of searchSettingsStr show, and
  /// what they are converted from when the units change.  Not one of the
  /// members and not in the settings file, which holds the texts shown.
  QueryNumber& typedLimit(int property, bool upper);

private:
  std::vector<QueryNumber> typedLimits;  ///< lower, upper of property 0, ...
  bool status;
  int numMembers;
  friend class SearchReportOptionsTestAccess;
};
