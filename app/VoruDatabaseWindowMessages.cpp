// The main window's side of the database window: opening it from the menu
// for a SOLIDWORKS or Workbench database, raising it, and the answers to
// its messages (begin a material, hand over the material's text, take
// back the window's settings).
#include "app/Voru.h"

#include <vector>

#include "app/VoruConstants.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "export/DatabaseWindow.h"
#include "export/SolidWorksProp.h"
#include "export/WriteXMLDatabases.h"

using W = WriteXMLDatabases;
using UO = UserOptionsEnums;

// Opens the database window for the format whose menu command was clicked. No databaseOpen flag is
// set here; that happens when the window begins its first material.
long Voru::onCmdCreateNewDB(FXObject* sender, FXSelector, void*) {
  resetUserMatSelectionType();
  int outputFormat;
  // The test for a null sender keeps it from matching a command pointer that is null as well. An
  // unknown sender returns before any state has changed.
  if (sender && sender == createEditDatabaseCommands[0]) outputFormat = UO::SOLIDWORKS_XML_FORMAT;
  else if (sender && sender == createEditDatabaseCommands[1]) outputFormat = UO::ZADAR_XML_FORMAT;
  else return 1;
  withBulkAndShearModuli = true;
  databaseBeingBuilt = true;
  databaseMaterialStarted = false;
  // The commands stay disabled until takeOverDatabaseWindowSettings or setSolidWorksSettings
  // enables them again.
  for (FXMenuCommand* command : createEditDatabaseCommands) command->disable();
  createDatabaseCommand->disable();
  // The window is made once and then reused, so later databases only give it new data. create()
  // must come before show(), since it makes the underlying window.
  if (!databaseWindow) {
    databaseWindow = new DatabaseWindow(getApp(), this, programOSType, VoruConstants::VERSION_MAJOR.text(),
                                        VoruConstants::VERSION_MINOR.text());
    databaseWindow->create();
  }
  // Handed over on every opening, because a reused window would otherwise still hold the values of
  // the previous database.
  databaseWindow->setData(dataFileFolder(), outputFormat, settings.solidWorksTemperatureDependentData,
                          settings.solidWorksZadarTempRange, settings.solidWorksZadarXML_dt,
                          settings.useSolidWorksZadarMatNameFromVORU, settings.displayDatabaseUnitsInTheUI,
                          getUIColors(), settings.useBoldFontForSelectedItems, settings.enableHighlighting,
                          settings.databaseWindowWidth, settings.databaseWindowHeight);
  databaseWindow->show(PLACEMENT_SCREEN);
  databaseWindowButton->enable();
  enableDisableDatabaseMenu();
  return 1;
}

// Also covers the time before the window is first created, so callers that test this need no null
// check of their own.
bool Voru::databaseWindowShown() const { return databaseWindow && databaseWindow->shown(); }

void Voru::raiseDatabaseWindow() {
  if (databaseWindowShown()) databaseWindow->raise();
}

long Voru::onCmdRaiseDatabaseWindow(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  if (databaseWindowShown()) {
    // Colours and fonts may have been changed in the main window since the database window opened,
    // so they are passed on before it is raised.
    databaseWindow->updateColorsAndFonts(getUIColors(), settings.enableHighlighting,
                                         settings.useBoldFontForSelectedItems);
    databaseWindow->raise();
  }
  return 1;
}

// Only databaseBeingBuilt is cleared. The databaseOpen flags stay, so a database that has been
// begun still counts as open for the data sheet.
long Voru::onCmdHidingDatabaseNonmodalWindow(FXObject*, FXSelector, void*) {
  databaseBeingBuilt = false;
  databaseWindowButton->disable();
  enableDisableDatabaseMenu();
  return 1;
}

// Clears just the two database types that belong to the window; a ZADAR Classic or FLOW-3D
// database is not affected.
long Voru::onCmdCancelNewDB(FXObject*, FXSelector, void*) {
  databaseMaterialStarted = false;
  databaseOpen[SOLIDWORKS_DATABASE] = false;
  databaseOpen[ZADAR_XML_DATABASE] = false;
  setSolidWorksSettings();
  return 1;
}

// Copies the window's choices into the main window's settings and shows them in the menu.
// databaseWindow must not be null, which the callers check. With withIncrementRadios true, the
// increment display is refreshed and the create commands are enabled too.
void Voru::takeOverDatabaseWindowSettings(bool withIncrementRadios) {
  databaseWindow->getData(&outputOptions->directoryForUserDataFilesStr,
                          &settings.solidWorksTemperatureDependentData, &settings.solidWorksZadarTempRange,
                          &settings.solidWorksZadarXML_dt, &settings.useSolidWorksZadarMatNameFromVORU,
                          &settings.displayDatabaseUnitsInTheUI, &settings.databaseWindowWidth,
                          &settings.databaseWindowHeight);
  // The menu's tick is the choice whatever the format: a FLOW-3D file's
  // name is suggested by it too.
  useDatabaseMatNameCheck->setCheck(settings.useSolidWorksZadarMatNameFromVORU);
  setSolidWorksTemperatureData();
  setSolidWorksZadarTempRange();
  // If database units are not to be shown in the main window, the user's units return at once.
  // Otherwise they stay until onCmdEndSolidWorksZadarMat restores them.
  if (!settings.displayDatabaseUnitsInTheUI) __global_unitsIndexClass.restoreUnits();
  if (!withIncrementRadios) return;
  setSolidWorksZadarTempInc();
  for (FXMenuCommand* command : createEditDatabaseCommands) command->enable();
  createDatabaseCommand->enable();
}

long Voru::onCmdGetDataFromDatabase(FXObject*, FXSelector, void*) {
  if (databaseWindow) takeOverDatabaseWindowSettings(true);
  return 1;
}

// The database window starts a material of its database: the main window
// takes the format and the window's settings, then begins the material.
long Voru::beginMaterialForDatabaseWindow(FXObject* sender, int format, int outputFormat,
                                          int lastFile, OpenDatabaseType type) {
  // Set before beginDatabaseMaterial, which reads the format to decide whether to ask for a name
  // and whether to show the colour prompt.
  settings.xml_DB_Format = format;
  settings.materialDataFormOptions.equationOutputFormat = outputFormat;
  lastFileWrittenType = lastFile;
  databaseOpen[type] = true;
  // The window's settings must be in place before the material begins, because one of them decides
  // whether the user is asked for its name.
  if (databaseWindow) takeOverDatabaseWindowSettings(true);
  if (format == W::ZADAR_WB_12_DB)
    useDatabaseMatNameCheck->setCheck(settings.useSolidWorksZadarMatNameFromVORU);
  return beginDatabaseMaterial(sender, true);
}

long Voru::onCmdBeginSolidWorksXML_Mat_fromNonmodal(FXObject* sender, FXSelector, void*) {
  return beginMaterialForDatabaseWindow(sender, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT,
                                        W::LAST_SOLIDWORKS, SOLIDWORKS_DATABASE);
}

long Voru::onCmdBeginWorkBenchXML_31_Mat_fromNonmodal(FXObject* sender, FXSelector, void*) {
  return beginMaterialForDatabaseWindow(sender, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, W::LAST_ZADAR_WB,
                                        ZADAR_XML_DATABASE);
}

// Turns the collected properties into the text of one material and passes it to the database
// window. A format that is neither SOLIDWORKS nor Workbench 2 passes an empty text.
long Voru::onCmdMaterialForNonmodal(FXObject*, FXSelector sel, void*) {
  // The writers work on a copy, so the collected records stay as they are.
  std::vector<SolidWorksProp> records(__global_solidWorksZadarXML_PropArray,
                                      __global_solidWorksZadarXML_PropArray + SolidWorksProp::NUM_ENTRIES);
  const FXString& name = settings.multiplePropOutputOptions.databaseMaterialName;
  FXString text;
  if (settings.xml_DB_Format == W::SOLIDWORKS_DB) {
    text = W::writeDataToSolidWorksXMLdatabase(name, solidWorksMaterialColor, records.data());
  } else if (settings.xml_DB_Format == W::ZADAR_WB_12_DB) {
    FXString messages;
    text = W::get_Zadar_WB2_material(name, nullptr, records.data(), withBulkAndShearModuli, &messages);
    // The messages only inform the user; the text is passed on all the same.
    if (!messages.empty()) showDatabaseMessage(databaseWindow, "Stress-strain error", messages);
  }
  // Renumbering is requested only when the window sent its finish-append message and the format is
  // ZADAR_WB_12_DB. Every other combination passes false.
  const bool renumber =
      FXSELID(sel) == DatabaseWindow::MSG_FINISH_APPEND && settings.xml_DB_Format == W::ZADAR_WB_12_DB;
  if (databaseWindow) databaseWindow->passMaterial(text, renumber);
  databaseMaterialStarted = false;
  return 1;
}

long Voru::onCmdEndSolidWorks_WorkBench_31_XML_Mat_fromNonmodal(FXObject*, FXSelector, void*) {
  databaseMaterialStarted = false;
  return 1;
}

long Voru::onCmdGetWorkBench31MetadataFromNonmodal(FXObject*, FXSelector, void*) {
  // The window supplies its own reference name option and receives the finished metadata in the
  // same step. Without a window there is nobody to answer, so nothing is built.
  if (databaseWindow)
    databaseWindow->pass_ZadarXML_WB_2_Meta(
        W::getZadarXML_WB_2_Meta(withBulkAndShearModuli, databaseWindow->getUseOldMTERefTName()));
  return 1;
}
