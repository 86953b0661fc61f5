// The settings file of the main window: reading it into the settings model
// and applying the model to the widgets, collecting the model from the
// widgets and writing it on quit.
#include "app/Voru.h"

#include <cstring>

#include "catalog/GlobalUnits.h"
#include "app/SettingsFileReader.h"
#include "app/SettingsFileWriter.h"
#include "base/AtomicFileWriter.h"
#include "utilities/Utilities_voru.h"
#include "base/Utilities_zrk1.h"
#include "search/SearchReportUnitChange.h"
#include "widgets/FallbackFont.h"
#include "widgets/FontSelector_zrk1.h"

namespace {

// A program font size beyond the bounds: 9 points.
const FXushort FALLBACK_FONT_SIZE = 90;

} // namespace

// ---- applying the settings ------------------------------------------------------------------

int Voru::getCheckSettings(CheckSetting* list) {
  const CheckSetting checks[] = {
      {splashScreenCheck, &settings.DISPLAY_SPLASH_SCREEN},
      {alternatePeriodicTableCheck, &settings.alternate_periodic_table},
      {saveQuickSearchIfFoundCheck, &settings.saveQuickSearchIfAnyFound_Chk},
      {openChangesFileCheck, &settings.openChangesFileAfter_Chk},
      {useSystemProgramCheck, &settings.useLinuxOSXSystemTextEditor_Chk},
      {rememberMultiPlotMatsCheck, &settings.saveMultiPlotMats_Chk},
      {paranoidModeCheck, &settings.paranoidModeUserMatsMenu_Chk},
      {useDatabaseMatNameCheck, &settings.solidWorksMatNameMenu_Chk},
      {showAllDesignationsInNoteCheck, &settings.showAllMatDesignationsInNote_Menu_Chk},
      {clearQuickSearchAtStartCheck, &settings.clearQuickSearchMenuItem_Chk},
      {separateListingsCheck, &settings.addNewlineBetweenMats_Chk},
      {backupLocalUserMatFileCheck, &settings.autoBackupUserMatFile},
  };
  int n = 0;
  for (const CheckSetting& c : checks) list[n++] = c;
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    list[n++] = CheckSetting{showStandardChecks[s], &settings.showStandardInName[s]};
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    list[n++] = CheckSetting{excludeChecks[i], &settings.excludeFromSearch[i]};
  return n;
}

void Voru::applyMenuChecksFromSettings() {
  CheckSetting checks[NUM_CHECK_SETTINGS];
  const int n = getCheckSettings(checks);
  for (int i = 0; i < n; ++i)
    if (checks[i].check) checks[i].check->setCheck(*checks[i].value);
  if (checkForUpdatesEvery30DaysCheck)
    checkForUpdatesEvery30DaysCheck->setCheck(settings.checkForUpdatesEvery30Days_Menu);
}

void Voru::updateExcludedTypesFromSearch() {
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    if (excludeChecks[i]) excludeChecks[i]->setCheck(settings.excludeFromSearch[i]);
}

void Voru::applyReadSettings() {
  applyMenuChecksFromSettings();
  if (!settings.quickSearchText.empty() && !settings.clearQuickSearchMenuItem_Chk) {
    // A text saved before the field had its limit would draw as nothing.
    quickSearchField->setLimitedText(settings.quickSearchText);
    clearQuickSearchButton->enable();
  }
  updateExcludedTypesFromSearch();
}

void Voru::applyFullRead() {
  addMatToRecentlyUsedList(false, 0);
  setWindowSizePosition();
  setShowHide_WNr_EN_DIN();
  if (settings.lastTabIndex >= 0 && settings.lastTabIndex < TabIDs::NUM_TABS && tabSwitcher)
    showTab(settings.lastTabIndex);
  setShowAvailablePropCompositionMaterialNote();
  materialIndexToGetDataFor = settings.materialIndexToGetDataFor;
  materialIndexChosen = settings.materialIndexChosen;
}

void Voru::applyUnitsFromSettings() {
  for (int family = 0; family < UnitsIndexClass::NUM_FAMILIES; ++family)
    if (UnitsIndexClass::getSettingsKey(family)[0])
      __global_unitsIndexClass.setUnitIndex(family, settings.unitIndex[family]);
  // The Search/Report numbers of the file are in its units, whatever a
  // CAD/FEA database forces on the program when the window first opens.
  settings.searchReportOptions.keptUnits = SearchReportUnitChange::selectedUnits();
}

void Voru::applyProgramFont() {
  // A face the window system cannot make (one left empty) is the default
  // font's, and so is the face written back at the quit.
  FXFontDesc description = FallbackFont::usable(getApp(), settings.programFontDescription);
  std::memcpy(settings.programFontDescription.face, description.face, sizeof(description.face));
  if (description.size != FontSelector_zrk1::boundedSize(description.size))
    description.size = FALLBACK_FONT_SIZE;
  // A font from a larger screen would leave menus taller than this one.
  description.size = FXMIN(description.size, largestFontSizeForScreen(description));
  FXFont* font = getApp()->getNormalFont();
  font->destroy();
  font->setFontDesc(description);
  FallbackFont::create(font);
  updateUIFont();
}

void Voru::updateUIFont() {
  FXFont* font = getApp()->getNormalFont();
  Utilities_zrk1::updateUIFont(this, font);
  FXWindow* const panes[] = {fileMenu,      materialsMenu,     searchMenu,          optionsMenu,
                             multiPlotMenu, userMaterialsMenu, solidWorksZadarMenu, helpMenu};
  for (FXWindow* pane : panes)
    if (pane) {
      Utilities_zrk1::updateUIFont(pane, font);
      pane->repaint();
    }
  FXWindow* const subPanes[] = {unsMenu, temperatureIncrementMenu, temperatureRangeMenu,
                                scrollWheelMenu};
  for (FXWindow* pane : subPanes)
    if (pane) Utilities_zrk1::updateUIFont(pane, font);
  if (mainToolTip) {
    mainToolTip->setFont(font);
    mainToolTip->repaint();
  }
  repaint();
}

// ---- reading ---------------------------------------------------------------------------------

bool Voru::readIniFile(INI_FILE_TYPE mode) {
  settings.dataDirectory = dataDirectory;
  if (!SettingsFileReader::read(iniFilePathName, settings,
                                static_cast<SettingsFileReader::Mode>(mode)))
    return false;
  applyReadSettings();
  if (mode == INI_FULL) applyFullRead();
  return true;
}

// ---- collecting and writing ------------------------------------------------------------------

int Voru::tabOfCurrentMaterial() const {
  const long index = materialIndexToGetDataFor;
  if (index < 0 || index >= materialsArray.no()) return 0;
  const int box = materialsArray[(FXint)index].getListBoxIndex();
  if (box < 0 || box >= ListBoxIDs::NUM_LIST_BOXES) return 0;
  const int tab = _listBoxDefinition[box].tabIndex;
  return tab >= 0 && tab < TabIDs::NUM_TABS ? tab : 0;
}

void Voru::collectSettingsFromWidgets() {
  CheckSetting checks[NUM_CHECK_SETTINGS];
  const int n = getCheckSettings(checks);
  for (int i = 0; i < n; ++i)
    if (checks[i].check) *checks[i].value = checks[i].check->getCheck() != FALSE;
  if (checkForUpdatesEvery30DaysCheck)
    settings.checkForUpdatesEvery30Days_Menu = checkForUpdatesEvery30DaysCheck->getCheck() != FALSE;
  settings.quickSearchText = quickSearchField->getText();
  settings.mouseScrollWheelLines = getApp()->getWheelLines();
  for (int family = 0; family < UnitsIndexClass::NUM_FAMILIES; ++family)
    settings.unitIndex[family] = __global_unitsIndexClass.getUnitIndex(family);
  // Written in the units written with them, whatever units the window last
  // kept them in (the Units command may have changed them since).
  SearchReportUnitChange::keepRecordIn(&settings.searchReportOptions, SearchReportUnitChange::selectedUnits());
  settings.materialIndexToGetDataFor = materialIndexToGetDataFor;
  settings.lastTabIndex = tabOfCurrentMaterial();
  collectMultiPlotMatNames();
}

void Voru::writeIniFile() {
  collectSettingsFromWidgets();
  if (!unreadSettingsFileReason.empty()) {
    FXString message;
    message.format("The settings file\n\"%s\"\ncould not be read when the program started: %s.\n"
                   "The file was left as it was.\nThe settings of this run are not saved.",
                   iniFilePathName.text(), unreadSettingsFileReason.text());
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Ini file write error", message);
    return;
  }
  if (AtomicFileWriter::isReadOnly(iniFilePathName)) {
    FXString message;
    message.format("The settings file (%s) is read only, so it is not changed:\nthe settings of "
                   "this run are not saved.",
                   iniFilePathName.text());
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Ini file write error", message);
    return;
  }
  int errorNumber = 0;
  if (!SettingsFileWriter::write(iniFilePathName, settings, &errorNumber)) showIniFileWriteError(errorNumber);
}

void Voru::showIniFileWriteError(int errorNumber) {
  // The file is replaced only once it is whole: a failure that is no matter
  // of permissions (a full disk) says what the system said.
  if (!AtomicFileWriter::isPermissionError(errorNumber)) {
    Utilities_voru::ThemedMessageBox(
        this, getUIColors(), "Ini file write error",
        AtomicFileWriter::leftAsItWasText("settings file", iniFilePathName, errorNumber) +
            "\nThe settings of this run are not saved.");
    return;
  }
  FXString folder = iniFilePathName;
  folder.substitute(VoruConstants::INI_NAME, "", true);
  if (folder.empty()) folder = FXSystem::getCurrentDirectory();
  FXString message;
  message.format("Make sure you a have write permissions to this directory:\n\n%s\n\n and try "
                 "again. (1)",
                 folder.text());
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Ini file write error", message);
}
