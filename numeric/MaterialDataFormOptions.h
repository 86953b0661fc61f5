// The data sheet's choices that outlive one sheet: the last property,
// phase, orientation and output format, the window geometry, the check
// entries of its menus and the Larson-Miller inputs.
//
// A plain option record owned by the main window (kept in the settings file
// under the member names) and edited in place by the sheet.  The flags at
// the end are no settings: the main window sets them before it opens a sheet.
#pragma once

#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class MaterialDataFormOptions {
public:
  static constexpr int NUM_MEMBERS = 31;
  /// Extension of the data sheet's and the Larson-Miller form's text files.
  static constexpr TextConstant VORU_DATA_FILE_EXTENSION{"voru"};

  MaterialDataFormOptions();
  MaterialDataFormOptions(const MaterialDataFormOptions& other);
  ~MaterialDataFormOptions() {}

  MaterialDataFormOptions& operator=(const MaterialDataFormOptions& other);
  MaterialDataFormOptions& operator=(const MaterialDataFormOptions* other);
  void copy(const MaterialDataFormOptions& other);
  void copy(const MaterialDataFormOptions* other);
  void copy_ptr_to_obj(const MaterialDataFormOptions& other) { copy(other); }

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  // ---- kept in the settings file ----
  int equationOutputFormat;  ///< UserOptionsEnums::EquationOutputFormatTypes
  bool zadar3ColumnChecked;
  int iMaterialProperty;     ///< 0 to 51
  int materialDataFormWidth;
  int materialDataFormHeight;
  int materialDataFormLeft;
  int materialDataFormTop;
  int editorWindowWidth;
  int editorWindowHeight;
  bool show_consistentUnits_Btn;
  bool showMatWindowToolbar;
  bool singleTemperatureUnitsChk;
  FXString singleTemperatureUnitsStr;
  FXString LMPTempStr;  ///< kelvin, "%.1lf"; empty when none was entered
  FXString LMPTimeStr;  ///< hours, as typed
  bool copyNoteAsPlainText;
  int iPhaseToGetDataFor;        ///< 0 to 85
  int iOrientationToGetDataFor;  ///< 0 to 63
  bool autoCopyDataToClipBoardOnMaterialDataForm;
  int whichTabToStartWith;
  bool enableColorTabsOfMaterialDataForm;
  /// 0 keep the tab; 1 to 3 switch to Reference, Note or Data after a display.
  int autoSwitchToTabIndex;
  bool showUnitsInPropLabels;

  // ---- set by the main window before it opens a sheet ----
  /// A material of a CAD/FEA database is being built.
  bool databaseMaterialOpen;
  /// A CAD/FEA database is open (the units may not change then).
  bool databaseOpen;
  /// The ZADAR formats are offered.
  bool zadarFormatsOffered;
  bool showAllMatDesignationsInNote_Menu_Chk;
  bool useLinuxOSXSystemTextEditor_Chk;
  bool includeArticleTitleInReference;
  bool enquoteArticleTitleInReference;
  /// The main window's support address for error reports.
  FXString supportAddress;

private:
  bool status;
  int numMembers;
};
