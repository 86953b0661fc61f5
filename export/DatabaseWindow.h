// The non-modal window "Manage XML Databases": a new or opened SOLIDWORKS or
// Workbench 12+ database shown as a table of materials, to which the main
// window's materials are appended and in which materials are renamed,
// removed, looked at and saved.  The file logic is XmlMaterialsDatabase.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/UnitsIndexClass.h"
#include "export/XmlMaterialsDatabase.h"

class ComboBox_zrk1;
class HighLightWidgets;

class DatabaseWindow : public FXDialogBox {
  FXDECLARE(DatabaseWindow)

public:
  using MaterialsDataBase = XmlMaterialsDatabase;

  enum {
    ID_OPEN = FXDialogBox::ID_LAST,
    ID_START,
    ID_CLOSE,
    ID_TABLE,
    ID_SAVE,
    ID_FINISH_MAT,
    ID_CANCEL,
    ID_TEMP_TYPE,
    ID_DISPLAY,
    ID_REMOVE,
    ID_APPEND,
    ID_FINISH_APPEND,
    ID_RENAME,
    ID_CANCEL_APPEND,
    ID_UNITS_CHECK,
    ID_NAME_CHECK,
    ID_LAST
  };
  /// The command messages sent to the owner (its ids, sent by number).
  enum OwnerMessage : FXSelector {
    MSG_DATABASE_CLOSED = 920,
    MSG_WINDOW_CLOSING = 921,
    MSG_FINISH_MATERIAL = 922,
    MSG_FINISH_APPEND = 923,
    MSG_START_SOLIDWORKS_MATERIAL = 924,
    MSG_START_WORKBENCH_MATERIAL = 925,
    MSG_CANCEL_MATERIAL = 926,
    MSG_WORKBENCH_METADATA = 927,
    MSG_WINDOW_HIDDEN = 99
  };
  static constexpr int FIRST_ROWS = 100;
  /// The format values of the settings (UserOptionsEnums::EquationOutputFormatTypes).
  static constexpr int SOLIDWORKS_FORMAT = 12;
  /// The increment written when the settings give none.
  static constexpr double DEFAULT_INCREMENT = 5.0;

  /// The number of an entry of the temperature-increment list (" 1" to
  /// " 10"), read by the checked reader; DEFAULT_INCREMENT for a text that
  /// is no increment from 1 to 10.
  static double incrementOf(const FXString& entry);

  DatabaseWindow(FXApp* app, FXMainWindow* owner, int osType, const FXString& versionMajor,
                 const FXString& versionMinor);
  virtual ~DatabaseWindow();
  /// Also makes the check icon of the table on the display.
  virtual void create();

  void setData(const FXString& directory, int format, bool temperatureDependent, int range,
               double increment, bool useDatabaseMatName, bool displayDatabaseUnits,
               UIColorsStruct colors, bool useBoldFont, bool useColors, int width, int height);
  void getData(FXString* directory, bool* temperatureDependent, int* range, double* increment,
               bool* useDatabaseMatName, bool* displayDatabaseUnits, int* width, int* height) const;
  void updateColorsAndFonts(UIColorsStruct colors, bool useColors, bool useBoldFont);
  /// A material text from the main window; renumberIds for an append to an opened Workbench file.
  void passMaterial(const FXString& text, bool renumberIds);
  void pass_ZadarXML_WB_2_Meta(const FXString& text) { database.metadataSection = text; }
  /// The name choice made in the main window's menu while this window is
  /// hidden: what getData hands back is then the user's last choice.
  void setUseDatabaseMatName(bool use);
  bool getUseOldMTERefTName() const { return database.useOldMTERefTName; }
  /// Whether the program shows the database's units (the units check is
  /// on): its own are held aside until the window closes.
  bool showsDatabaseUnits() const;
  /// Whether a rename, a removal or a new database's materials would be
  /// lost with the window: what its Close asks about.
  bool holdsUnsavedChanges() const;
  /// True when nothing unsaved would be lost, or the user answers Yes to
  /// the window's own question; No (or a box closed without an answer)
  /// keeps the database.
  bool mayDropUnsavedChanges();

  long onCmdCloseDialog(FXObject*, FXSelector, void*);
  long onCmdOpen(FXObject*, FXSelector, void*);
  long onCmdTempType(FXObject*, FXSelector, void*);
  long onCmdTableLeftButton(FXObject*, FXSelector, void*);
  long onCmdStartNewMatNewDB(FXObject*, FXSelector, void*);
  long onCmdCancelNewMatNewDB(FXObject*, FXSelector, void*);
  long onCmdFinishNewMat(FXObject*, FXSelector, void*);
  long onCmdDisplayMats(FXObject*, FXSelector, void*);
  long onCmdRemoveMats(FXObject*, FXSelector, void*);
  long onCmdAppendMat(FXObject*, FXSelector, void*);
  long onCmdFinishAppendMat(FXObject*, FXSelector, void*);
  long onCmdCancelAppendMat(FXObject*, FXSelector, void*);
  long onCmdRenameMat(FXObject*, FXSelector, void*);
  long onCmdDisplayDatabaseUnitsInUI(FXObject*, FXSelector, void*);
  long onCmdUseDatabaseMatName(FXObject*, FXSelector, void*);
  long onCmdSave(FXObject*, FXSelector, void*);

  // For the window tests and the main window.
  const MaterialsDataBase& getDatabase() const { return database; }
  const FXString& getOpenedFile() const { return openedFile; }
  const FXString& getCurrentFile() const { return currentFile; }
  bool isWorkbench() const { return database.workbench; }
  bool isRemoveFlagged(int row) const { return removeFlags[row]; }
  FXTable* getTable() const { return table; }
  FXButton* getButton(int id) const;
  FXLabel* getCountLabel() const { return countLabel; }
  FXLabel* getRemoveLabel() const { return removeLabel; }
  FXCheckButton* getNameCheck() const { return nameCheck; }
  /// The click of a user on a cell (as the table's release would report it).
  void clickCell(int row, int column);

protected:
  DatabaseWindow() {}

private:
  void build();
  FXButton* button(FXComposite* parent, const char* caption, const char* tip, int id);
  void showNotices();
  void message(const FXString& title, const FXString& text);
  bool question(const FXString& title, const FXString& text);
  void updateNumMaterialsLabel();
  void updateNumToRemoveLabel();
  void setColumnWidths(bool fit);
  void fillTable();
  void clearTable();
  void resetChecks();
  void drawIconsInTable();
  void toggleIcon(int row, int column);
  void setRenameBtnState();
  void setInitialButtonStates();
  void setButtonsAfterAppend();
  void setStartButton(bool started);
  void setCancelButton(bool material);
  void resetAll();
  void setUnits();
  void setDataTempType();
  void highlight();
  void tell(FXSelector message);
  bool saveDatabase(bool useCurrentFile);
  bool chooseSaveFile(bool useCurrentFile, FXString* path);
  bool writeFile(const FXString& path, const std::vector<bool>& removed, int errorNumber);
  /// After a rename or a removal: the database is unsaved, and "Save DB" writes it
  /// unless an append is in progress (whose end saves it).
  void markChanged();
  void keepUnsavedChangesSavable(bool changed);

  FXMainWindow* owner = nullptr;
  MaterialsDataBase database;
  std::vector<bool> removeFlags;
  int numToRemove = 0;
  bool newDatabase = false;
  bool databaseSaved = true;
  bool databaseModified = false;
  bool appendingMaterial = false;
  bool databaseStarted = false;
  bool materialStarted = false;
  bool roomTemperatureOnly = false;
  int databaseFormat = 5;
  FXString databaseDirectory;
  FXString openedFile;
  FXString currentFile;
  FXString savedFile;  ///< the file the last save wrote, named by the count label
  FXString versionMajor;
  FXString versionMinor;
  UnitsIndexClass savedUnits;
  UIColorsStruct colors = {0, 0, 0, 0, 0};
  bool useColors = false;
  bool useBoldFont = false;
  FXFont* boldFont = nullptr;
  HighLightWidgets* highLighter = nullptr;
  FXIcon* windowIcon = nullptr;
  FXIcon* checkIcon = nullptr;
  FXToolTip* toolTip = nullptr;  ///< the window's tips, its own
  int osType = 0;
  FXint pressX = 0, pressY = 0;

  FXTable* table = nullptr;
  FXLabel* countLabel = nullptr;
  FXLabel* removeLabel = nullptr;
  FXButton* buttons[ID_LAST - ID_OPEN] = {};
  FXRadioButton* temperatureRadio = nullptr;
  FXRadioButton* roomRadio = nullptr;
  ComboBox_zrk1* incrementList = nullptr;
  ComboBox_zrk1* rangeList = nullptr;
  FXCheckButton* nameCheck = nullptr;
  FXCheckButton* unitsCheck = nullptr;
};
