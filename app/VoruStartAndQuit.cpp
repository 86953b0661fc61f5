// Start-up and quit of the main window: data directory, program defaults,
// title and icon, window geometry, the settings file and the quit command.
#include "app/Voru.h"

#include <unistd.h>

#include "app/Utilities_voru.h"
#include "app/VoruConstants.h"
#include "app/VoruDataDirectory.h"
#include "app/VoruDefaultFont.h"
#include "app/VoruGeometry.h"
#include "app/VoruIcons.h"
#include "catalog/OutputOptions.h"
#include "widgets/AtomicFileWriter.h"
#include "widgets/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

// ---- directories -------------------------------------------------------------------

void Voru::setDirectoriesForDifferentVersions() {
  programOSType = 1;
  const FXString home = VoruDataDirectory::homeDirectory();
  dataDirectory = VoruDataDirectory::chooseDataDirectory(home);
  iniFilePathName = dataDirectory + "/" + VoruConstants::INI_NAME;
  flow3DMaterialsDirectory = FXSystem::getHomeDirectory() + "/FLOW-3D/gui/MaterialsDatabase";
}

// ---- font and defaults -----------------------------------------------------------------

void Voru::setDefaultFont() {
  VoruDefaultFont::apply(getApp());
  getApp()->getNormalFont()->getFontDesc(programFontDescription);
}

void Voru::setDefaults() {
  // The toolkit's own colours are the theme defaults.
  windowBackgroundColor = tabButtons[0]->getBackColor();
  defaultButtonColor = windowBackgroundColor;
  widgetBackgroundColor = quickSearchField->getBackColor();
  widgetShadowColor = phaseColorButtons[0]->getShadowColor();
  widgetHiliteColor = phaseColorButtons[0]->getHiliteColor();
  highlight_color = FoxCompat::fromARGB(0xffdcffdc);
  setWidgetBackgroundColor();

  assignProgramDefaults();
  const bool settingsRead = readIniFile(INI_FULL);
  if (!settingsRead) assignProgramDefaults();
  currentListBoxIndex = -1;

  useLocalUserMatFileCheck->setCheck(readLocalUserMatFile);
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  if (settingsRead) setWidgetBackgroundColor();
  resetUserMatSelectionType();
  colorsForHighlightingCheck->setCheck(enableHighlighting);
  setUseUnicodeSymbols();
  for (bool& open : databaseOpen) open = false;
  copyMatToUserMatPending = false;

  setQuickSearchLabel();
  setHighlightingCmdLabel();
  getApp()->setWheelLines(mouseScrollWheelLines);
  setShowToolbar();
  setShowAvailablePropCompositionMaterialNote();
  sizeOtherEls(false);
}

void Voru::assignProgramDefaults() {
  mainWindowStartUpWidth = 1500;
  mainWindowStartUpHeight = 940;
  mainWindowStartUpX = 150;
  mainWindowStartUpY = 100;
  mouseScrollWheelLines = 1;
  for (bool& exclude : excludeFromSearch) exclude = false;
  pathToRemoteUserMatFile = dataDirectory;
  outputOptions->directoryForUserDataFilesStr = dataDirectory;
  useSystemProgramCheck->setCheck(TRUE);
  rememberMultiPlotMatsCheck->setCheck(TRUE);
  compoSearchStr = "Fe|";
  materialIndexToGetDataFor = 0;
  readLocalUserMatFile = true;
  useBoldFontForSelectedItems = false;
  showAllDesignationsInNoteCheck->setCheck(TRUE);
  showToolbar = true;
  showMaterialNote = true;
  showComposition = true;
  showAvailableProperty = true;
  for (bool& show : showStandardInName) show = false;
  useUnicodeSymbols = true;
  separateListingsCheck->setCheck(TRUE);
  splashScreenCheck->setCheck(TRUE);
  gas_elm_color = FoxCompat::fromARGB(0xffdcd7be);
  liquid_elm_color = FoxCompat::fromARGB(0xff64aa64);
  solid_elm_color = FoxCompat::fromARGB(0xffafd7d7);
  for (int i = 0; i < VoruConstants::NUM_RECENT_MATERIALS; ++i) {
    recentlyUsedMatsDisplayStr[i] = "";
    recentlyUsedMatsSearchStr[i] = "";
  }
  setWindowSizePosition();
  setDefaultFont();
}

// ---- the settings file -------------------------------------------------------------------

bool Voru::readIniFile(INI_FILE_TYPE) {
  // Reading the settings is still to come; until then every run starts
  // on the program defaults.
  iniFileVersion = 0;
  lastTabIndex = 0;
  return false;
}

void Voru::writeIniFile() {
  FXString text;
  text.format("<version>%s.%s\n", VoruConstants::VERSION_MAJOR.text(),
              VoruConstants::VERSION_MINOR.text());
  // Until the settings are read and written in full, the lines of an
  // existing file are carried over unchanged, so nothing in it is lost.
  FXArray<FXString> lines;
  if (Utilities_zrk1::readFile(iniFilePathName, &lines))
    for (int i = 0; i < lines.no(); ++i)
      if (!lines[i].empty() && lines[i].find("<version>") != 0) text += lines[i] + "\n";
  if (AtomicFileWriter::writeFile(iniFilePathName, text)) return;
  FXString folder = iniFilePathName;
  folder.substitute(VoruConstants::INI_NAME, "", true);
  if (folder.empty()) folder = FXSystem::getCurrentDirectory();
  FXString message;
  message.format("Make sure you a have write permissions to this directory:\n\n%s\n\n and try "
                 "again. (1)",
                 folder.text());
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Ini file write error", message);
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
  VoruGeometry::checkPosition(isMinimized, getRoot()->getWidth(), getRoot()->getHeight(),
                              &mainWindowStartUpX, &mainWindowStartUpY);
}

void Voru::setWindowSizePosition() {
  VoruGeometry::checkSize(getRoot()->getWidth(), getRoot()->getHeight(), &mainWindowStartUpWidth,
                          &mainWindowStartUpHeight);
  position(mainWindowStartUpX, mainWindowStartUpY, mainWindowStartUpWidth,
           mainWindowStartUpHeight);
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
  readLocalUserMatFile = useLocalUserMatFileCheck->getCheck() != FALSE;
  mainWindowStartUpWidth = getWidth();
  mainWindowStartUpHeight = getHeight();
  mainWindowStartUpX = getX();
  mainWindowStartUpY = getY();
  isMinimized = FXMainWindow::isMinimized() != FALSE;
  writeIniFile();
  getApp()->exit(0);
  return 1;
}
