// The user-material editor: a modal dialog that edits its own copy of one
// Material (name, user fields and data sets) and hands it back only after
// "OK".  The checks, the stored forms and the change test live in
// UserMatDataSet, UserMatZones, UserMatForm and UserMatEquationTypes; the
// dialog moves texts between them and its widgets.  Its units helper is
// shared by the file reader and the main window.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "catalog/UserOptionsEnums.h"
#include "model/Material.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatForm.h"
#include "usermats/UserMatSessionChanges.h"
#include "usermats/UserMatTableRows.h"
#include "usermats/UserMatUnitsChoice.h"

class ComboBox_zrk1;
class PlotOptions;
class RowScrollWindow;

class AddMaterial : public FXDialogBox {
  FXDECLARE(AddMaterial)

public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr int NUM_PHASES = 86;
  static constexpr int NUM_ORIENTATIONS = 64;
  static constexpr int MAX_ZONES = UserMatForm::MAX_ZONES;
  static constexpr int NUM_COEFFICIENTS = UserMatForm::NUM_COEFFICIENTS;
  static constexpr int NUM_UNIT_FAMILIES = UserMatUnitsChoice::NUM_FAMILIES;
  static constexpr const char* DEFAULT_PHASE_ORIENT_NAME = "undefined";

  enum {
    ID_SAVE_DATA_SET = FXDialogBox::ID_LAST,
    ID_DELETE_DATA_SET,
    ID_SAVE_USER_FIELDS,
    ID_NUMBER_OF_USER_FIELDS,
    ID_CLEAR_DATA_SET,
    ID_PLOT_DATA_SET,
    ID_CLEAR_ORIENTATIONS,
    ID_SINGLE_POINT,
    ID_TABLE,
    ID_TABLE_INSERT_ROW,
    ID_TABLE_CLEAR_ROW,
    ID_TABLE_DELETE_ROW,
    ID_TABLE_UNDELETE_ROW,
    ID_EQN_TYPE,
    ID_PARSE_EQUATION,
    ID_FEWER_ZONES,
    ID_MORE_ZONES,
    ID_PROPERTY,
    ID_PHASE,
    ID_ORIENTATION,
    ID_UNITS_COMBO,
    ID_LAST
  };

  AddMaterial(FXTopWindow* owner, UserOptionsEnums::WhatToDoTypes mode, UIColorsStruct uiColors,
              bool useUnicodeSymbols);
  ~AddMaterial() override;

  void setData(int width, int height, bool dataCheck, long lastBuiltInIndex, long newUniqueID,
               int splitterPosition, int osType, FXString plotFilePath, FXString dataDirectory,
               FXString errorReportAddress, OutputOptions::Formatting formatting,
               PlotOptions* plotOptions);
  void setMaterialToAddEdit(Material material);
  Material getMaterialToAddEdit() const { return materialToAddEdit; }
  void getData(int* width, int* height, int* splitterPosition, FXString* plotFilePath) const;

  /// " %.9le" of the factor: " 1.000000000e+00".
  static FXString getUnitsConversionFactorString(double factor);

  long onCmdSaveDataSet(FXObject*, FXSelector, void*);
  long onCmdDeleteDataSet(FXObject*, FXSelector, void*);
  long onCmdSaveUserFields(FXObject*, FXSelector, void*);
  long onCmdNumberOfUserFields(FXObject*, FXSelector, void*);
  long onCmdSelectProperty(FXObject*, FXSelector, void*);
  long onCmdSelectPhase(FXObject*, FXSelector, void*);
  long onCmdSelectOrientation(FXObject*, FXSelector, void*);
  long onCmdClearDataSet(FXObject*, FXSelector, void*);
  long onCmdPlotDataSet(FXObject*, FXSelector, void*);
  long onCmdSelectEqnType(FXObject*, FXSelector, void*);
  long onCmdClearOrientations(FXObject*, FXSelector, void*);
  long onCmdParseEquation(FXObject*, FXSelector, void*);
  long onCmdTable(FXObject*, FXSelector, void*);
  long onCmdTableRightButton(FXObject*, FXSelector, void*);
  long onKeyPress(FXObject*, FXSelector, void*);
  long onCmdTableClearRow(FXObject*, FXSelector, void*);
  long onCmdTableDeleteRow(FXObject*, FXSelector, void*);
  long onCmdTableUndeleteRow(FXObject*, FXSelector, void*);
  long onCmdTableInsertRow(FXObject*, FXSelector, void*);
  long onCmdUnitsCombo(FXObject*, FXSelector, void*);
  long onCmdSinglePointData(FXObject*, FXSelector, void*);
  long onCmdNumTempZones(FXObject*, FXSelector, void*);
  long onCmdPhaseOrientationLabel(FXObject*, FXSelector, void*);
  /// "OK": asks before unsaved entries of the data set shown are dropped,
  /// and keeps the name in the name box.
  long onCmdAccept(FXObject*, FXSelector, void*);
  /// "Cancel", Escape and the close box: ask before changes stored in this
  /// window are discarded; No keeps the window open.
  long onCmdCancel(FXObject*, FXSelector, void*);

  // What the window tests reach.
  FXRadioButton* getPropertyRadio(int property) const { return propertyRadioButtons[property]; }
  FXRadioButton* getPhaseRadio(int phase) const { return phaseRadioButtons[phase]; }
  FXRadioButton* getOrientationRadio(int o) const { return orientationRadioButtons[o]; }
  FXRadioButton* getEqnTypeRadio(int radio) const { return eqnTypeRadios[radio]; }
  FXText* getNameText() const { return nameText; }
  FXText* getReferenceText() const { return referenceText; }
  FXTable* getDataTable() const { return dataTable; }
  FXTable* getUserFieldTable() const { return userFieldTable; }
  FXCheckButton* getSinglePointCheck() const { return singlePointCheck; }
  FXTextField* getZoneMinField(int z) const { return zoneMinFields[z]; }
  FXTextField* getZoneMaxField(int z) const { return zoneMaxFields[z]; }
  FXTextField* getCoefficientField(int z, int power) const { return zoneCoefficientFields[z][power]; }
  FXTextField* getNumberOfEquationsField() const { return numberOfEquationsField; }
  FXArrowButton* getMoreZonesArrow() const { return moreZonesArrow; }
  FXTextField* getReferenceTemperatureField() const { return referenceTemperatureField; }
  FXTextField* getMetaDataField() const { return metaDataField; }
  FXButton* getOkButton() const { return okButton; }
  FXButton* getSaveDataSetButton() const { return saveDataSetButton; }
  FXButton* getCancelButton() const { return cancelButton; }
  FXButton* getParseEquationButton(int z) const { return parseEquationButtons[z]; }
  ComboBox_zrk1* getUnitsCombo(int family) const { return unitsCombos[family]; }
  ComboBox_zrk1* getNumberOfUserFieldsCombo() const { return numberOfUserFieldsCombo; }
  int getCurrentProperty() const { return selection.property; }
  int getCurrentPhase() const { return selection.phase; }
  int getCurrentOrientation() const { return selection.orientation; }
  int getEqnType() const { return eqnType; }
  /// Whether the form differs from what was loaded (the unsaved-data test).
  bool hasAnyDataChanged() const;

protected:
  AddMaterial() {}

private:
  // Construction (AddMaterial.cpp).
  void buildUpperPane(FXComposite* pane);
  void buildPropertyBox(FXComposite* row);
  void buildEquationBox(FXComposite* row);
  void fixEquationBoxSize();
  void buildUserFieldsBox(FXComposite* row);
  void buildPhaseAndOrientationBoxes(FXComposite* pane);
  void buildLowerPane(FXComposite* pane);
  void buildZones(FXComposite* frame);
  void buildButtons(FXComposite* frame);
  void setDefaults();
  void setToolTips();
  void setUpUserFieldTable();
  void fillInUserFields();
  void saveUserFields();
  std::vector<FXString> userFieldTexts() const;
  void message(const FXString& title, const FXString& text);

  // Selection (AddMaterialSelection.cpp).
  bool unsavedDataGuard();
  void setPhase(int phase);
  void setOrientation(int orientation);
  void setPropertyRadioButtons();
  void setPhaseRadioButtons();
  void setOrientationRadioButtons();
  void highlightAvailableProperties();
  void highlightAvailablePhases();
  void highlightAvailableOrientations();
  void markPhaseOrientationLabelForMissingUnits(const FXString& unitsString);
  void resetPhaseLabels();
  void resetOrientationLabels();
  void showPropertyCaptions();
  void showUnitBoxesFor(int property);
  FXString getPhaseOrientationName(FXString currentLabel);
  FXColor normalBackground() const;

  // The data-set form (AddMaterialDataSet.cpp).
  UserMatForm form() const;
  void showForm(const UserMatForm& shown);
  void fillFormWithZeroData();
  void fillFormWithExistingData();
  void copyExistingData();
  void setCurveFitRadioButtons();
  void setEqnType();
  void setUpEqnTermsVisibility();
  void updateUIForSinglePointData();
  void setTableHeadings();
  void setTableRows(int rows);
  void applyZoneCount();
  void setDefaultUnitsAndBoxes();
  void setListBoxes();
  UserMatSelection currentSelection() const;
  void focusAfterRefusal(const UserMatDataSet::SaveResult& result);

  // The table's rows and the plot (AddMaterialTable.cpp).
  int selectedSingleRow() const;
  std::vector<UserMatForm::Row> tableRows() const;
  void putTableRows(const std::vector<UserMatForm::Row>& rows);
  void plotData();

  FXRadioButton* propertyRadioButtons[NUM_PROPERTIES] = {};
  FXGroupBox* unitsGroups[NUM_UNIT_FAMILIES] = {};
  ComboBox_zrk1* unitsCombos[NUM_UNIT_FAMILIES] = {};
  FXGroupBox* equationGroup = nullptr;
  FXGroupBox* phaseGroup = nullptr;
  FXGroupBox* orientationGroup = nullptr;
  ComboBox_zrk1* numberOfUserFieldsCombo = nullptr;
  FXTable* userFieldTable = nullptr;
  FXTable* dataTable = nullptr;
  FXRadioButton* eqnTypeRadios[8] = {};
  FXRadioButton* phaseRadioButtons[NUM_PHASES] = {};
  FXRadioButton* orientationRadioButtons[NUM_ORIENTATIONS] = {};
  FXMenuCommand* insertAboveCommand = nullptr;
  FXMenuCommand* insertBelowCommand = nullptr;
  FXCheckButton* singlePointCheck = nullptr;
  FXScrollWindow* zonesScrollWindow = nullptr;
  FXButton* clearOrientationsButton = nullptr;
  FXButton* okButton = nullptr;
  FXButton* cancelButton = nullptr;
  FXButton* saveDataSetButton = nullptr;
  FXButton* deleteDataSetButton = nullptr;
  FXArrowButton* moreZonesArrow = nullptr;
  FXArrowButton* fewerZonesArrow = nullptr;
  FXText* nameText = nullptr;
  FXText* referenceText = nullptr;
  FXText* noteText = nullptr;
  FXTextField* numberOfEquationsField = nullptr;
  FXLabel* equationFormLabel = nullptr;
  FXLabel* unitsLabel = nullptr;
  FXLabel* metaDataLabel = nullptr;
  FXTextField* metaDataField = nullptr;
  FXTextField* referenceTemperatureField = nullptr;
  FXHorizontalFrame* metaDataRow = nullptr;
  FXHorizontalFrame* referenceTemperatureRow = nullptr;
  FXHorizontalFrame* numberOfEquationsRow = nullptr;
  FXVerticalFrame* tablePane = nullptr;
  FXGroupBox* zoneGroups[MAX_ZONES] = {};
  FXLabel* zoneMinLabels[MAX_ZONES] = {};
  FXLabel* zoneMaxLabels[MAX_ZONES] = {};
  FXTextField* zoneMinFields[MAX_ZONES] = {};
  FXTextField* zoneMaxFields[MAX_ZONES] = {};
  FXLabel* zoneCoefficientLabels[MAX_ZONES][NUM_COEFFICIENTS] = {};
  FXTextField* zoneCoefficientFields[MAX_ZONES][NUM_COEFFICIENTS] = {};  ///< index = power
  FXButton* parseEquationButtons[MAX_ZONES] = {};
  FXSplitter* splitter = nullptr;
  RowScrollWindow* upperScroll = nullptr;  ///< the texts, the property grid and the condition radios

  UserMatForm snapshot;  ///< the form as it was filled, for the change test
  Material materialToAddEdit;
  UserMatSessionChanges sessionChanges;  ///< what the material was when given
  UIColorsStruct uiColors = {};
  PlotOptions* plotOptions = nullptr;
  OutputOptions::Formatting formatting;  ///< the defaults until setData
  bool dataSetPending = false;
  bool dataCheck = false;
  bool useUnicodeSymbols = false;
  UserMatSelection selection;
  UserMatUnitsChoice units;
  FXString unitsLabels[UserMatUnitsChoice::NUM_SLOTS];
  std::vector<UserMatForm::Row> rowCommandRows;  ///< the table while a row command runs
  UserMatTableRows rowCommands{rowCommandRows};  ///< keeps the row to undo
  long lastBuiltInIndex = 0;
  long newUniqueID = 0;
  FXString plotFilePath;
  FXString dataDirectory;
  FXString errorReportAddress;
  int osType = 0;
  UserOptionsEnums::WhatToDoTypes mode = UserOptionsEnums::ADD_NEW_MATERIAL;
  int eqnType = UserMatForm::NO_EQUATION_TYPE;
  int numTempZones = 1;
  FXString xHeading;
};
