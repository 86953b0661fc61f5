// The files of the databases the main window owns: choosing and starting a
// ZADAR Classic file, choosing and writing a FLOW-3D file, and the FLOW-3D
// materials folder.  Files are written whole through AtomicFileWriter.
#include "app/Voru.h"

#include <unistd.h>

#include <vector>

#include "app/CadFeaMenuRules.h"
#include "base/AtomicFileWriter.h"
#include "base/FileNameRule.h"
#include "base/QuotedText.h"
#include "base/Utilities_zrk1.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "export/ExportFiles.h"
#include "export/Flow3Dunits.h"
#include "export/SolidWorksProp.h"
#include "export/WriteXMLDatabases.h"
#include "export/ZadarClassicFile.h"
#include "numeric/MaterialDataFormOptions.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

using W = WriteXMLDatabases;

// Repeats the file dialog until a name passes all checks, which returns true, or the user cancels,
// which returns false. The result is left in databaseFileName and databaseFilePath. Both are set
// before the checks, so after a false return they can hold a name that was refused.
bool Voru::chooseDatabaseFile(const FXString& title, const FXString& patterns, const FXString& folder,
                              const FXString& suggested, int nameErrorNumber, bool blanksToUnderscores) {
  for (;;) {
    FXFileDialog dialog(this, title, DECOR_ALL, 0, 0, 500, 300);
    dialog.setIcon(windowIcon);
    ChangeWidgetColors::changeWidgetColors(&dialog, getUIColors());
    dialog.setPatternList(patterns);
    dialog.setCurrentPattern(0);
    dialog.setDirectory(folder);
    if (!suggested.empty()) dialog.setFilename(folder + PATHSEPSTRING + suggested);
    if (!dialog.execute(PLACEMENT_OWNER)) return false;
    const FXString chosen = dialog.getFilename();
    // The extension comes from the file type selected in the dialog, not from the typed name.
    const FXString extension =
        "." + Utilities_zrk1::getFileExtensionFromPattern(dialog.getPatternText(dialog.getCurrentPattern()));
    // From here on the finished name is used, extension included, so the checks and the overwrite
    // question concern the file that will really be written.
    databaseFileName = CadFeaMenuRules::fileNameFor(chosen, extension, blanksToUnderscores);
    databaseFilePath = FXPath::directory(chosen) + PATHSEPSTRING + databaseFileName;
    // Prepared early because two of the checks below report it. The caller's number shows in the
    // message which kind of database asked.
    const FXString invalid = FXString().format("The name you entered \"%s\" is invalid. (%d)",
                                               QuotedText::of(databaseFileName).text(), nameErrorNumber);
    // A name no folder takes, or one that would write somewhere else, is
    // refused before any question about it.
    const FileNameRule::Problem problem = FileNameRule::check(databaseFileName);
    if (problem != FileNameRule::FITS) {
      showDatabaseMessage(this, "File name error", invalid + "\n\n" + FileNameRule::reason(problem, databaseFileName));
      continue;
    }
    // Declining to overwrite is no cancellation: the dialog opens again for another name.
    if (FXStat::exists(databaseFilePath) &&
        !askDatabaseQuestion("Overwrite",
                             FXString().format("%s already exists.\nDo you want to replace it?",
                                               QuotedText::of(databaseFileName).text()),
                             false))
      continue;
    // Tests the name without its extension; for "steel.txt" that is "steel".
    if (!Utilities_zrk1::isFilenameLegal(FXPath::title(databaseFileName))) {
      showDatabaseMessage(this, "File name error", invalid);
      continue;
    }
    return true;
  }
}

// ---- ZADAR Classic ------------------------------------------------------------------------

bool Voru::createZadarClassicDatabase() {
  // Chooses and starts the ZADAR Classic file. When either step fails, databaseBeingBuilt and the
  // database window button, both switched on by onCmdCreateSolidWorksZadarDB, are switched off
  // again.
  const FXString patterns = W::getPatternsListForDatabases(
      W::ZADAR_CLASSIC_DB, lastFileWrittenType, settings.lastUsedZadarClassicExt,
      MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text());
  if (!chooseDatabaseFile("ZADAR classic database filename", patterns, dataFileFolder(), "", 0, false)) {
    setXML_DB_Format();
    databaseBeingBuilt = false;
    databaseWindowButton->disable();
    return false;
  }
  // Kept so that the next pattern list can be built with the extension used last.
  settings.lastUsedZadarClassicExt = FXPath::extension(databaseFileName);
  getApp()->beginWaitCursor();
  const bool started = startZadarClassicFile();
  getApp()->endWaitCursor();
  if (!started) {
    databaseBeingBuilt = false;
    databaseWindowButton->disable();
  }
  // Needed after failure as well as success: the menu follows databaseOpen, which
  // startZadarClassicFile has set either way.
  setSolidWorksSettings();
  return started;
}

// Creates the file, switches the units, asks for a material ID and, if one is given, creates the
// file again with that ID. The steps that mark the database as usable come last, so a failure at
// either creation leaves databaseMaterialStarted and lastFileWrittenType unchanged.
bool Voru::startZadarClassicFile() {
  // A first header shows at once whether the folder takes the file.
  if (!classicFile->create(databaseFilePath, 0)) {
    databaseOpen[ZADAR_CLASSIC_DATABASE] = false;
    showDatabaseMessage(this, "Write error",
                        FXString().format("Make sure your have write permissions to the directory "
                                          "\"%s\"\nand that the \"%s\" file is not read only. (1)",
                                          QuotedText::of(FXPath::directory(databaseFilePath)).text(),
                                          QuotedText::of(databaseFileName).text()));
    return false;
  }
  // What was recorded as written belongs to the previous file, so it is forgotten only once the
  // new file exists.
  settings.multiplePropOutputOptions.clearZadarClassicWritten();
  databaseOpen[ZADAR_CLASSIC_DATABASE] = true;
  const int units = W::zadarClassicUnitsOfFile(databaseFilePath);
  // A negative result means no units were found for this path, and SI_MPL is used instead.
  switchToDatabaseUnits(units >= 0 ? units : (int)W::SI_MPL, false);
  // The caller has the wait cursor on. It is lifted while the user answers and then set again, so
  // that the caller's endWaitCursor still has its match.
  getApp()->endWaitCursor();
  // Zero means no ID, either because the question is switched off or because it was cancelled. The
  // file created above then stays as it is.
  const int number = outputOptions->hideZadarClassicMaterialID ? 0 : askZadarClassicMaterialId();
  getApp()->beginWaitCursor();
  // The units have been switched by now, so this failure must also restore them; the first one
  // returns before the switch.
  if (number > 0 && !classicFile->create(databaseFilePath, number)) {
    classicFile->close();
    databaseOpen[ZADAR_CLASSIC_DATABASE] = false;
    __global_unitsIndexClass.restoreUnits();
    return false;
  }
  lastFileWrittenType = W::LAST_ZADAR_CLASSIC;
  databaseMaterialStarted = true;
  settings.materialDataFormOptions.equationOutputFormat = UserOptionsEnums::ZADAR_CLASSIC_FORMAT;
  return true;
}

int Voru::askZadarClassicMaterialId() {
  // A field that takes every key: the reader refuses what is no whole
  // number of the range, and the prompt comes again with what was typed.
  FXInputDialog dialog(this, "ZADAR Classic material ID number",
                       CadFeaMenuRules::classicMaterialIdPrompt(usedZadarClassicMaterialIds), nullptr,
                       INPUTDIALOG_STRING);
  dialog.setNumColumns(10);
  ChangeWidgetColors::changeWidgetColors(&dialog, getUIColors());
  int number = 0;
  while (true) {
    // The dialog is created once, outside the loop, which is why a refused entry is still in its
    // field the next time round.
    if (!dialog.execute(PLACEMENT_OWNER)) {
      // Not asked again until the output options reset it.
      outputOptions->hideZadarClassicMaterialID = true;
      return 0;
    }
    if (CadFeaMenuRules::readClassicMaterialId(dialog.getText(), &number)) break;
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "ZADAR Classic material ID number",
                                     CadFeaMenuRules::CLASSIC_MATERIAL_ID_REFUSAL);
  }
  // The prompt text is made from this list, so an ID is recorded as soon as it is accepted.
  CadFeaMenuRules::addUsedClassicMaterialId(&usedZadarClassicMaterialIds, number);
  return number;
}

// ---- FLOW-3D ------------------------------------------------------------------------------

int Voru::askFlow3DUnits(int units, bool allowUserSelected) {
  // Returns the units picked in the prompt. The result of execute() is not looked at; chosen
  // starts as the value passed in, so that value is returned if getData leaves it alone.
  Flow3Dunits prompt(this, units, allowUserSelected);
  ChangeWidgetColors::changeWidgetColors(&prompt, getUIColors());
  prompt.execute(PLACEMENT_OWNER);
  int chosen = units;
  prompt.getData(&chosen);
  return chosen;
}

// Returns true only when the FLOW-3D folder exists and can be written to, if need be after
// creating it. A missing folder and one without write permission get different messages, but both
// lead to the same question.
bool Voru::checkForFLOW3DDirectory() {
  const FXString& folder = flow3DMaterialsDirectory;
  const bool exists = FXStat::isDirectory(folder);
  if (exists && access(folder.text(), W_OK) == 0) return true;
  if (exists)
    showDatabaseMessage(this, "FLOW-3D directory error",
                        FXString().format("You do not have write permission to the directory \"%s\".\n"
                                          "You will not be able to save *.f3d_dbs or *.f3d_dbf files",
                                          folder.text()));
  else
    showDatabaseMessage(this, "FLOW-3D directory error",
                        FXString().format("The directory \"%s\" does not exist.\nYou must create it "
                                          "before you can save *.f3d_dbs or *.f3d_dbf files",
                                          folder.text()));
  if (!askDatabaseQuestion("Create FLOW-3D directory",
                           FXString().format("Do you want to create it now?\n(%s)", folder.text()), false))
    return false;
  // Only a missing folder is made. Success is then judged by testing the folder itself, not by
  // what makeFolder reports.
  if (!exists) ExportFiles::makeFolder(folder);
  if (FXStat::isDirectory(folder) && access(folder.text(), W_OK) == 0) return true;
  showDatabaseMessage(this, "Directory error", "Directory could not be created.\nTry creating it yourself.");
  return false;
}

// Prepares the save but writes nothing: it checks that there is data, then that the folder is
// usable, then lets the user choose the file. A true return means databaseFilePath is ready for
// writeFlow3DDatabase.
bool Voru::saveFlow3DFile() {
  const int format = settings.xml_DB_Format;
  int count = 0;
  // These are indexes into the global array for the properties this format can hold. Data in any
  // other record does not count as something to write.
  const unsigned* order = W::propertyOrder(format, &count);
  bool any = false;
  for (int i = 0; i < count; ++i) any = any || __global_solidWorksZadarXML_PropArray[order[i]].getProp();
  if (!any) {
    showDatabaseMessage(this, "Data error", "There is no data to write.");
    return false;
  }
  FXString& name = settings.multiplePropOutputOptions.databaseMaterialName;
  // name is a reference, so the trimmed name is also the one handed to the writer later.
  name.trim();
  if (!checkForFLOW3DDirectory()) return false;
  // A name is suggested only if the setting asks for it and something is left after trimming;
  // otherwise the dialog opens without one.
  const FXString suggested = settings.useSolidWorksZadarMatNameFromVORU && !name.empty()
                                 ? CadFeaMenuRules::flow3DSuggestedName(name, format)
                                 : FXString();
  if (!chooseDatabaseFile("Save FLOW-3D file", CadFeaMenuRules::flow3DPattern(format),
                          flow3DMaterialsDirectory, suggested, 2, true)) {
    // Brings the format radios and the settings that depend on them back in line with the stored
    // format.
    setXML_DB_Format();
    return false;
  }
  return true;
}

// Returns false only when writing to disk failed, which tells onCmdCloseSolidWorksZadarDB to keep
// the database open. A cancelled dialog, a lack of data and a refused table all return true and
// let it close.
bool Voru::writeFlow3DDatabase(int format) {
  if (!saveFlow3DFile()) return true;  // the collected data are dropped
  getApp()->beginWaitCursor();
  // The writer gets a copy, so whatever it does to the records, the collected ones are unchanged
  // for another attempt after a failed write.
  std::vector<SolidWorksProp> records(__global_solidWorksZadarXML_PropArray,
                                      __global_solidWorksZadarXML_PropArray + SolidWorksProp::NUM_ENTRIES);
  FXString messages;
  const FXString text = W::getFlow3DFile(format, settings.solidWorksZadarXML_dt, settings.flow_3d_units_type,
                                         outputOptions->formatting,
                                         settings.multiplePropOutputOptions.databaseMaterialName,
                                         FXPath::title(databaseFileName), records.data(), &messages);
  // A table the writer refused leaves the file as it was.
  const bool refused = text.empty();
  int errorNumber = 0;
  // A refused table skips writeFile through the short circuit and counts as written, so the
  // failure message further down is not shown for it.
  const bool written =
      refused || AtomicFileWriter::writeFile(databaseFilePath, text, AtomicFileWriter::KEEP_MODE, &errorNumber);
  // The wait cursor ends before any message box asks for a click.
  getApp()->endWaitCursor();
  // Messages can also accompany a file that was written; the extra sentence is added only when it
  // was not.
  if (!messages.empty())
    showDatabaseMessage(this, "Data error", refused ? messages + "\n\nThe file was not written." : messages);
  if (!written) showDatabaseMessage(this, "File write error", flow3DWriteFailedText(errorNumber));
  return written;
}

// Builds the message for a failed write. The promise that the database is still open holds because
// writeFlow3DDatabase returns false right after showing it, and the close command then sets the
// open flags again.
FXString Voru::flow3DWriteFailedText(int errorNumber) const {
  // The collected data are kept: the user closes the database again and
  // writes it to another folder or under a shorter name.
  const char* const STILL_OPEN =
      "\n\nThe database is still open: close it again to write it to another folder or under another name.";
  return AtomicFileWriter::failureText(
             errorNumber, "Cannot open file for writing\n\nYou may not have write permissions for this directory. (2)",
             "FLOW-3D file", QuotedText::of(databaseFilePath)) +
         STILL_OPEN;
}
