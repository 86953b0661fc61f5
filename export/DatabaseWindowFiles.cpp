// The database window's files: "Open existing" (the reading, then a backup
// copy of a file that read) and "Save DB" with the save that ends an append;
// both first clear their folder of what killed saves left there, and a save
// asks before it writes over what another program wrote to the file.
#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "export/DatabaseWindow.h"
#include "widgets/ChangeWidgetColors.h"

namespace {

const char* const CHANGED_ON_DISK =
    "The file\n\"%s\"\nwas changed by another program after it was opened or saved here.\nSaving writes "
    "over those changes.\nDo you want to save anyway?";

}  // namespace

long DatabaseWindow::onCmdOpen(FXObject*, FXSelector, void*) {
  database.resetIds();
  const bool workbench = database.workbench;
  FXFileDialog dialog(this, workbench ? "ZADAR XML database filename" : "SolidWorks XML database filename");
  dialog.resize(500, 300);
  dialog.setIcon(getIcon());
  dialog.setPatternList(workbench ? "ZADAR XML DB (*.xml)\n" : "SolidWorks XML DB (*.sldmat)\n");
  dialog.setSelectMode(SELECTFILE_EXISTING);
  if (!FXStat::isDirectory(databaseDirectory)) databaseDirectory = FXSystem::getCurrentDirectory();
  dialog.setDirectory(databaseDirectory);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  newDatabase = false;
  currentFile = "";
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;

  getApp()->beginWaitCursor();
  databaseDirectory = dialog.getDirectory();
  openedFile = dialog.getFilename();
  // What saves into this folder killed half-way left beside the databases.
  AtomicFileWriter::removeStaleTemporaryFiles(FXPath::directory(openedFile));
  clearTable();
  database.clear();
  savedFile = "";
  const bool ok = database.read(openedFile);
  // Only a file that reads is copied: a damaged one never replaces a good back-up.
  const bool backedUp = ok && XmlMaterialsDatabase::backUp(openedFile);
  getApp()->endWaitCursor();
  showNotices();
  if (ok && !backedUp)
    message("Back-up error", FXStringFormat("The back-up copy of the database could not be written to\n\"%s\"",
                                            XmlMaterialsDatabase::backUpPath(openedFile).text()));
  if (!ok) {
    // A refused file is never current: no later save can write over it.
    setButtonsAfterAppend();
    openedFile = "";
    updateNumMaterialsLabel();
  } else {
    fillTable();
  }
  currentFile = openedFile;
  if (!currentFile.empty()) {
    getButton(ID_APPEND)->enable();
    databaseSaved = false;
    databaseModified = false;
    setRenameBtnState();
  }
  return 1;
}

long DatabaseWindow::onCmdSave(FXObject* sender, FXSelector, void*) {
  FXString list;
  const int pairs = database.duplicateNames(&list);
  if (pairs > 0 &&
      !question("Duplicate material names",
                FXStringFormat("There are %d materials with the same name.\nDo you want to continue?%s", pairs,
                               pairs <= 10 ? ("\n\n" + list).text() : "")))
    return 1;
  if (saveDatabase(sender == nullptr)) {
    newDatabase = false;
    databaseSaved = true;
    setInitialButtonStates();
    updateNumMaterialsLabel();
  }
  return 1;
}

bool DatabaseWindow::chooseSaveFile(bool useCurrentFile, FXString* path) {
  if (useCurrentFile && !currentFile.empty()) {
    *path = currentFile;
    return true;
  }
  const bool workbench = database.workbench;
  if (!Utilities_zrk1::saveFile(this, workbench ? "Save ZADAR WorkBench Database" : "Save SolidWorks Database",
                                workbench ? "XML (*.xml)" : "SolidWorks (*.sldmat)", "", databaseDirectory, path,
                                false, colors))
    return false;
  databaseDirectory = FXPath::directory(*path);
  return true;
}

bool DatabaseWindow::writeFile(const FXString& path, const std::vector<bool>& removed, int errorNumber) {
  // What another program wrote to the file since it was read here would be
  // lost without a word.
  if (database.changedOnDisk(path) && !question("File changed", FXStringFormat(CHANGED_ON_DISK, path.text())))
    return false;
  getApp()->beginWaitCursor();
  AtomicFileWriter::removeStaleTemporaryFiles(FXPath::directory(path));
  const XmlMaterialsDatabase::SaveResult result =
      database.save(path, newDatabase, removed, versionMajor, versionMinor);
  getApp()->endWaitCursor();
  if (result == XmlMaterialsDatabase::NOT_WRITTEN)
    message("Write error", FXStringFormat("Make sure your have write permissions to the directory \"%s\"\nand "
                                          "that the \"%s\" file is not read only. (%d)",
                                          FXPath::directory(path).text(), FXPath::name(path).text(), errorNumber));
  else if (result == XmlMaterialsDatabase::WRITE_FAILED)
    // The file opened for writing: what failed is no matter of permissions.
    message("Write error", FXStringFormat("The database could not be written to\n\"%s\":\n%s.\nThe file was left "
                                          "as it was.",
                                          path.text(), database.saveError.text()));
  else if (result == XmlMaterialsDatabase::NOT_READ_BACK)
    message("Write error", FXStringFormat("The database did not read back as it was written, so nothing was "
                                          "written to\n\"%s\"%s",
                                          path.text(),
                                          database.saveError.empty() ? "" : (":\n" + database.saveError + ".").text()));
  if (result != XmlMaterialsDatabase::SAVED) return false;
  savedFile = path;
  return true;
}

bool DatabaseWindow::saveDatabase(bool useCurrentFile) {
  std::vector<bool> removed(removeFlags.begin(), removeFlags.begin() + database.count());
  const int kept = database.countKept(removed);
  if (newDatabase && database.count() == 0) {
    message("Save warning", "No materials have been added to this database, nothing will be written.");
    return true;
  }
  if (database.workbench && kept == 0) {
    message("Save warning", "All of the materials will be removed, nothing will be written.");
    return true;
  }
  FXString path;
  if (!chooseSaveFile(useCurrentFile, &path)) return false;
  if (!database.workbench && kept == 0) {
    if (!question("Confirm file delete",
                  "You are removing all of the materials from this database, it will be deleted.\nDo you want to "
                  "continue?"))
      return false;
    FXFile::remove(path);
    return true;
  }
  database.markHeaderUtf8();
  if (database.workbench && newDatabase) tell(MSG_WORKBENCH_METADATA);
  return writeFile(path, removed, database.workbench ? 0 : 1);
}
