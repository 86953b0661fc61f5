// Start-up and quit of the main window: data directory, program defaults,
// title and icon, window geometry, the settings file and the quit command.
#include "app/Voru.h"

#include <ctime>

#include "app/SettingsFileReader.h"
#include "utilities/Utilities_voru.h"
#include "app/VoruConstants.h"
#include "app/VoruDataDirectory.h"
#include "app/VoruDefaultFont.h"
#include "app/VoruGeometry.h"
#include "app/VoruIcons.h"
#include "catalog/GlobalUnits.h"
#include "export/DatabaseWindow.h"
#include "widgets/FallbackFont.h"
#include "widgets/WidgetIcons.h"

// ---- directories -------------------------------------------------------------------

void Voru::setDirectoriesForDifferentVersions() {
  programOSType = 1;
  const FXString home = VoruDataDirectory::homeDirectory();
  dataDirectory = VoruDataDirectory::chooseDataDirectory(home);
  iniFilePathName = VoruDataDirectory::fileIn(dataDirectory, VoruConstants::INI_NAME);
  flow3DMaterialsDirectory = FXSystem::getHomeDirectory() + "/FLOW-3D/gui/MaterialsDatabase";
}

// ---- font and defaults -----------------------------------------------------------------

void Voru::setDefaultFont() {
  VoruDefaultFont::apply(getApp());
  getApp()->getNormalFont()->getFontDesc(settings.programFontDescription);
  FallbackFont::setDefault(settings.programFontDescription);
}

void Voru::setDefaults() {
  for (FXString& slot : settings.quickSearchHistory) slot = "";
  userMatFileBackupArmed = true;

  // The toolkit's own colours are the theme defaults.
  settings.windowBackgroundColor = tabButtons[0]->getBackColor();
  defaultButtonColor = settings.windowBackgroundColor;
  settings.defaultWindowBackgroundColor = settings.windowBackgroundColor;
  settings.widgetBackgroundColor = quickSearchField->getBackColor();
  settings.widgetShadowColor = phaseColorButtons[0]->getShadowColor();
  settings.widgetHiliteColor = phaseColorButtons[0]->getHiliteColor();
  settings.highlight_color = FoxCompat::fromARGB(0xffdcffdc);
  setWidgetBackgroundColor();

  // Program defaults, the settings file, the range check.
  setDefaultFont();
  const FXFontDesc defaultFont = settings.programFontDescription;
  settings.dataDirectory = dataDirectory;
  SettingsFileReader::Status found = SettingsFileReader::READ;
  FXString reason;
  const bool settingsRead = SettingsFileReader::readAtStartUp(iniFilePathName, settings,
                                                             defaultFont, (long)time(nullptr), &found, &reason);
  // A file that is there but did not read holds settings this run does not
  // know: the quit does not replace it with the defaults.
  unreadSettingsFileReason = found == SettingsFileReader::UNREADABLE ? reason : FXString();
  materialIndexToGetDataFor = settings.materialIndexToGetDataFor;
  applyMenuChecksFromSettings();
  setWindowSizePosition();
  if (settingsRead) {
    applyReadSettings();
    applyFullRead();
  }
  applyUnitsFromSettings();
  settings.plotOptions.temperatureUnits =
      settings.unitIndex[UnitsNamesEnums::TEMPERATURE_FAMILY];
  currentListBoxIndex = -1;
  applyProgramFont();

  useLocalUserMatFileCheck->setCheck(settings.readLocalUserMatFile);
  backupLocalUserMatFileCheck->setCheck(settings.autoBackupUserMatFile);
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  if (settingsRead) setWidgetBackgroundColor();
  resetUserMatSelectionType();
  colorsForHighlightingCheck->setCheck(settings.enableHighlighting);
  setUseUnicodeSymbols();
  for (bool& open : databaseOpen) open = false;
  lastFileWrittenType = 3;  // a data text file

  setSolidWorksSettings();
  setSolidWorksTemperatureData();
  setSolidWorksZadarTempInc();
  setSolidWorksZadarTempRange();
  setXML_DB_Format();

  setQuickSearchLabel();
  setHighlightingCmdLabel();
  setScrollWheel();
  setShowToolbar();
  setShowAvailablePropCompositionMaterialNote();
  sizeOtherEls(false);
}

// ---- title and geometry ---------------------------------------------------------------------

void Voru::setTitleAndFileNames() {
  windowIcon = WidgetIcons::make(getApp(), VoruIcons::VORU_32x32_transparent);
  windowIcon->create();
  setIcon(windowIcon);
  setMyTitle();
}

void Voru::setMyTitle() {
  windowTitle = VoruConstants::APP_NAME;
  FXString version;
  version.format("%s%s%s%s", " v", VoruConstants::VERSION_MAJOR.text(), ".",
                 VoruConstants::VERSION_MINOR.text());
  windowTitle += version;
  setTitle(windowTitle);
}

void Voru::checkWindowPositionValues() {
  VoruGeometry::checkPosition(settings.isMinimized, getRoot()->getWidth(), getRoot()->getHeight(),
                              &settings.mainWindowStartUpX, &settings.mainWindowStartUpY);
}

void Voru::setWindowSizePosition() {
  VoruGeometry::checkSize(getRoot()->getWidth(), getRoot()->getHeight(),
                          &settings.mainWindowStartUpWidth, &settings.mainWindowStartUpHeight);
  VoruGeometry::fitIntoScreen(getRoot()->getWidth(), getRoot()->getHeight(),
                              settings.mainWindowStartUpWidth, settings.mainWindowStartUpHeight,
                              &settings.mainWindowStartUpX, &settings.mainWindowStartUpY);
  position(settings.mainWindowStartUpX, settings.mainWindowStartUpY,
           settings.mainWindowStartUpWidth, settings.mainWindowStartUpHeight);
}

// ---- quit ---------------------------------------------------------------------------------------

void Voru::setDatabaseOpen(OpenDatabaseType type, bool open) {
  if (type >= 0 && type < NUM_DATABASE_TYPES) databaseOpen[type] = open;
}

int Voru::openDatabaseType() const {
  for (int type = 0; type < NUM_DATABASE_TYPES; ++type)
    if (databaseOpen[type]) return type;
  return -1;
}

long Voru::onCmdQuit(FXObject*, FXSelector, void*) {
  const int open = openDatabaseType();
  if (open >= 0) {
    const char* const names[NUM_DATABASE_TYPES] = {"SolidWorks", "ZADAR XML", "ZADAR Classic",
                                                   "FLOW-3D"};
    FXString title, message;
    title.format("%s database error", names[open]);
    message.format("You have a %s database open - You must close it before exiting.", names[open]);
    Utilities_voru::ThemedMessageBox(this, getUIColors(), title, message);
    raiseDatabaseWindow();
    return 1;
  }
  // An opened database's renames and removals set no open flag: they live
  // only in the window until saved, so leaving asks as the window's Close.
  if (databaseWindowShown() && databaseWindow->holdsUnsavedChanges()) {
    databaseWindow->raise();
    if (!databaseWindow->mayDropUnsavedChanges()) return 1;
  }
  // So are the user-material changes a save left in the list unsaved.
  if (!mayLeaveUserMatList("before VORU exits")) return 1;
  settings.readLocalUserMatFile = useLocalUserMatFileCheck->getCheck() != FALSE;
  settings.mainWindowStartUpWidth = getWidth();
  settings.mainWindowStartUpHeight = getHeight();
  settings.mainWindowStartUpX = getX();
  settings.mainWindowStartUpY = getY();
  settings.isMinimized = FXMainWindow::isMinimized() != FALSE;
  // The units a database window shows in the program are the database's:
  // the file keeps the user's own, which the window gives back as it closes.
  if (databaseWindowShown() && databaseWindow->showsDatabaseUnits()) __global_unitsIndexClass.restoreUnits();
  writeIniFile();
  getApp()->exit(0);
  return 1;
}
