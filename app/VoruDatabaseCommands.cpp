// The main window's CAD/FEA database commands: create and close a ZADAR
// Classic or FLOW-3D database (whose files the main window owns), begin and
// close a database material.  SOLIDWORKS and Workbench databases belong to
// the database window (VoruDatabaseWindowMessages.cpp); the files are
// written in VoruDatabaseFiles.cpp.
#include "app/Voru.h"

#include <cstring>

#include "app/CadFeaMenuRules.h"
#include "base/QuotedText.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "export/DatabaseWindow.h"
#include "export/SolidWorksColorWindow.h"
#include "export/SolidWorksProp.h"
#include "export/WriteXMLDatabases.h"
#include "export/ZadarClassicFile.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuTitleWin10Style.h"

using W = WriteXMLDatabases;
using UO = UserOptionsEnums;

// ---- shared steps -------------------------------------------------------------------------

void Voru::clearExportArray() {
  // The array is global: the FLOW-3D and the database window's writers take their records from it.
  // The loop variable has to be a reference, or copies would be cleared and the old properties
  // would stay.
  for (SolidWorksProp& record : __global_solidWorksZadarXML_PropArray) record.clear();
}

// Puts the whole program on the units of the database. saveUnits comes first, because the
// restoreUnits call that ends the database is meant to return to the units in force before the
// preset was applied.
void Voru::switchToDatabaseUnits(int preset, bool flow3D) {
  __global_unitsIndexClass.saveUnits();
  __global_unitsIndexClassDatabases = __global_unitsIndexClass;
  if (flow3D) __global_unitsIndexClassDatabases.setFlow_3D_units(preset);
  else __global_unitsIndexClassDatabases.setZadarClassicUnits(preset);
  __global_unitsIndexClass = __global_unitsIndexClassDatabases;
}

// A null owner falls back to the main window, so callers may pass databaseWindow even before it
// has been created.
void Voru::showDatabaseMessage(FXWindow* owner, const FXString& title, const FXString& text) {
  Utilities_voru::ThemedMessageBox(owner ? owner : this, getUIColors(), title, text);
}

// Only a clicked Cancel, or No in the yes/no form, gives false; every other answer is taken as
// agreement.
bool Voru::askDatabaseQuestion(const FXString& title, const FXString& text, bool okCancel) {
  const int answer = Utilities_voru::ThemedMessageBox(
      this, getUIColors(), Utilities_voru::QUESTION_ICON, okCancel ? MBOX_OK_CANCEL : MBOX_YES_NO,
      title, text);
  return okCancel ? answer != MBOX_CLICKED_CANCEL : answer != MBOX_CLICKED_NO;
}

// folder is a reference to the stored option, so falling back to the current directory also
// replaces the setting for later calls.
FXString Voru::dataFileFolder() {
  FXString& folder = outputOptions->directoryForUserDataFilesStr;
  if (!FXStat::isDirectory(folder)) folder = FXSystem::getCurrentDirectory();
  return folder;
}

// ---- create and close a database ------------------------------------------------------------

long Voru::onCmdCreateSolidWorksZadarDB(FXObject*, FXSelector, void*) {
  // Starts the database whose format radio is ticked. A FLOW-3D database begins without a file and
  // gets one when it is closed, while a ZADAR Classic database asks for its file at once.
  resetUserMatSelectionType();
  // Set before a file is chosen; createZadarClassicDatabase takes this flag and the button back
  // when the user cancels or the file cannot be started.
  databaseBeingBuilt = true;
  withBulkAndShearModuli = true;
  databaseWindowButton->enable();
  // Properties left from an earlier database would otherwise be written into this one.
  clearExportArray();
  bool checked[CadFeaMenuRules::NUM_FLOW_3D_RADIOS];
  for (int i = 0; i < CadFeaMenuRules::NUM_FLOW_3D_RADIOS; ++i)
    checked[i] = databaseFormatRadios[i]->getCheck() == TRUE;
  settings.xml_DB_Format = CadFeaMenuRules::createFormat(checked);
  if (W::isFlow3D(settings.xml_DB_Format)) startFlow3DDatabase(settings.xml_DB_Format);
  else createZadarClassicDatabase();
  focusQuickSearch();
  return 1;
}

// Opens a FLOW-3D database that exists only in memory: properties collect in the global array
// until closing calls writeFlow3DDatabase. Its material counts as started from here on, so no
// separate begin command is needed.
void Voru::startFlow3DDatabase(int format) {
  settings.multiplePropOutputOptions.databaseMaterialName = "";
  databaseOpen[FLOW_3D_DATABASE] = true;
  databaseMaterialStarted = true;
  settings.materialDataFormOptions.equationOutputFormat = UO::FLOW_3D_FORMAT;
  lastFileWrittenType = format;
  // The last units are offered as the starting choice, and user-selected units only for the
  // FLOW_3D_CSV format. The answer is the preset for the next step, so the question has to come
  // first.
  settings.flow_3d_units_type = askFlow3DUnits(settings.flow_3d_units_type, format == W::FLOW_3D_CSV);
  switchToDatabaseUnits(settings.flow_3d_units_type, true);
  outputOptions->directoryForUserDataFilesStr = flow3DMaterialsDirectory;
  setSolidWorksSettings();
}

long Voru::onCmdCloseSolidWorksZadarDB(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  databaseBeingBuilt = false;
  databaseWindowButton->disable();
  // The argument false leaves the increment radios and the create commands alone;
  // setSolidWorksSettings sets those commands at the end of closing.
  if (databaseWindow) takeOverDatabaseWindowSettings(false);
  if (settings.xml_DB_Format == W::ZADAR_WB_12_DB &&
      !askDatabaseQuestion("Close ZADAR Workbench 2 data file",
                           "Are you sure you want to close this data file?\nOnce it is closed you "
                           "cannot add additional materials to it.",
                           true))
    return 1;
  // Copied before the loop below clears the flags, because the remaining steps depend on which
  // database was open.
  const bool classic = databaseOpen[ZADAR_CLASSIC_DATABASE];
  const bool flow3D = databaseOpen[FLOW_3D_DATABASE];
  for (bool& open : databaseOpen) open = false;
  databaseMaterialStarted = false;
  // Only a file that is still open is closed here, so one that was closed earlier brings no error
  // message.
  if (classic && classicFile->isOpen() && !classicFile->close()) {
    FXString text;
    text.format("The \"%s\" file could not be finished. (3)", QuotedText::of(databaseFileName).text());
    // The system's reason, a full disk or the file-size limit, with it.
    if (classicFile->errorNumber()) text += FXString("\n") + strerror(classicFile->errorNumber()) + ".";
    showDatabaseMessage(this, "Write error", text);
  }
  // writeFlow3DDatabase also returns true when the user cancels the file dialog or there is
  // nothing to write, and the database then ends without a file. Only a failed write leads into
  // this branch.
  if (flow3D && !writeFlow3DDatabase(settings.xml_DB_Format)) {
    // The file could not be written: the database stays open with what was
    // collected, so that it can be written elsewhere, and the data sheet
    // still adds to it.
    databaseOpen[FLOW_3D_DATABASE] = true;
    databaseMaterialStarted = true;
    databaseBeingBuilt = true;
    databaseWindowButton->enable();
    setSolidWorksSettings();
    focusQuickSearch();
    return 1;
  }
  // The database's units end with it.
  if (classic || flow3D) __global_unitsIndexClass.restoreUnits();
  // Reads the databaseOpen flags, so it has to follow every change made to them above.
  setSolidWorksSettings();
  focusQuickSearch();
  return 1;
}

// ---- begin and close a database material ------------------------------------------------------

long Voru::onCmdBeginSolidWorksZadarMat(FXObject* sender, FXSelector, void*) {
  resetUserMatSelectionType();
  return beginDatabaseMaterial(sender, false);
}

// Asks until a usable name is typed or the dialog is cancelled, and stores it directly in the
// settings. Typing "  steel " stores "steel"; three blanks trim to nothing, so they are refused
// and the dialog opens again.
bool Voru::askDatabaseMaterialName(FXWindow* owner) {
  FXString& name = settings.multiplePropOutputOptions.databaseMaterialName;
  for (;;) {
    FXInputDialog dialog(owner, "Enter a name for this material", "Material name");
    dialog.setNumColumns(75);
    ChangeWidgetColors::changeWidgetColors(&dialog, getUIColors());
    if (!dialog.execute(PLACEMENT_OWNER)) {
      showDatabaseMessage(owner, "Material name error", "A new material will not be created.");
      return false;
    }
    const FXString typed = dialog.getText();
    // Trims a copy, so that the refusal below can quote the text exactly as typed.
    name = FXString(typed).trim();
    if (!name.empty()) return true;
    showDatabaseMessage(owner, "Material name error",
                        FXString().format("The name you entered \"%s\" is invalid. (1)", QuotedText::of(typed).text()));
  }
}

// Begins a material for both the menu and the database window. It returns 0 only when the database
// window asked and the user gave no name; the menu path returns 1 in that case too, as its command
// has been handled.
long Voru::beginDatabaseMaterial(FXObject* sender, bool fromDatabaseWindow) {
  settings.multiplePropOutputOptions.databaseMaterialName = "";
  // The casts give both branches of the conditional the same type.
  FXWindow* owner = fromDatabaseWindow && databaseWindow ? (FXWindow*)databaseWindow : (FXWindow*)this;
  // Nothing has been changed yet apart from the emptied name, so a cancelled question leaves the
  // menu as it was.
  if (settings.xml_DB_Format != W::ZADAR_CLASSIC_DB && !settings.useSolidWorksZadarMatNameFromVORU &&
      !askDatabaseMaterialName(owner)) {
    if (fromDatabaseWindow) {
      databaseWindow->raise();
      return 0;
    }
    return 1;
  }
  useDatabaseMatNameCheck->disable();
  if (!fromDatabaseWindow && sender) setMenuTitleTint(true, CadFeaMenuRules::GREEN_TINT);
  solidWorksMaterialColor = CadFeaMenuRules::START_MATERIAL_COLOR;
  if (settings.xml_DB_Format == W::SOLIDWORKS_DB) {
    const UIColorsStruct colors = getUIColors();
    SolidWorksColorWindow prompt(this, solidWorksMaterialColor, FoxCompat::toARGB(colors.windowBackgroundColor),
                                 FoxCompat::toARGB(colors.widgetBackgroundColor));
    // The chosen colour is not read back here: onCmdSetSolidWorksColor has stored each change in
    // solidWorksMaterialColor while the prompt was open.
    prompt.execute(PLACEMENT_OWNER);
    databaseMaterialStarted = true;
    settings.materialDataFormOptions.equationOutputFormat = UO::SOLIDWORKS_XML_FORMAT;
    raise();
  } else {
    databaseMaterialStarted = true;
    settings.materialDataFormOptions.equationOutputFormat = UO::ZADAR_XML_FORMAT;
  }
  // While a material is open, neither a second one can be begun nor the database closed from the
  // menu. onCmdEndSolidWorksZadarMat reverses these three.
  beginMaterialCommand->disable();
  closeDatabaseCommand->disable();
  closeMaterialCommand->enable();
  // Each material starts with empty records, so that no property of the previous one is carried
  // over.
  clearExportArray();
  return 1;
}

long Voru::onCmdEndSolidWorksZadarMat(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  databaseMaterialStarted = false;
  useDatabaseMatNameCheck->enable();
  setMenuTitleTint(true, CadFeaMenuRules::YELLOW_TINT);
  beginMaterialCommand->enable();
  closeMaterialCommand->disable();
  closeDatabaseCommand->enable();
  // With this setting on, takeOverDatabaseWindowSettings leaves the database units in force, and
  // they end here with the material. With it off, that method has already restored the user's
  // units.
  if (settings.displayDatabaseUnitsInTheUI) __global_unitsIndexClass.restoreUnits();
  focusQuickSearch();
  // The menu comes back only after a click on its own item, not when another sender ends the
  // material.
  if (sender == closeMaterialCommand) showDatabaseMenuAgain(sender, data);
  return 1;
}
