// The database window's commands: the button states, starting, finishing
// and cancelling databases, materials and appends, and closing.
#include "catalog/GlobalUnits.h"
#include "export/DatabaseWindow.h"
#include "widgets/ComboBox_zrk1.h"

// Besides the caption, this sets the flag that the Start command reads: while databaseStarted is
// false a click opens an empty database, and once it is true a click begins a material in that
// database.
void DatabaseWindow::setStartButton(bool started) {
  databaseStarted = started;
  FXButton* b = getButton(ID_START);
  b->setText(started ? "Start Mat" : "Start DB");
  b->setTipText(started ? "Add a material to the database." : "Start a new database.");
}

// materialStarted decides what the Cancel command drops, so the flag and the caption change
// together here.
void DatabaseWindow::setCancelButton(bool material) {
  materialStarted = material;
  FXButton* b = getButton(ID_CANCEL);
  b->setText(material ? "Cancel Mat" : "Cancel DB");
  b->setTipText(material ? "Cancel the material." : "Cancel the database.");
}

// Also runs after a successful save, when the materials are still in the table, so Rename is
// decided by the current cell instead of simply being switched off.
void DatabaseWindow::setInitialButtonStates() {
  for (int id : {ID_CLOSE, ID_OPEN, ID_START}) getButton(id)->enable();
  unitsCheck->enable();
  for (int id : {ID_APPEND, ID_FINISH_APPEND, ID_FINISH_MAT, ID_SAVE, ID_CANCEL}) getButton(id)->disable();
  setCancelButton(false);
  setStartButton(false);
  setRenameBtnState();
}

// Save goes off here even when changes are pending, so the commands that end an append call
// keepUnsavedChangesSavable afterwards. The append flag has to fall before the count label is
// updated, because the label leaves out the file name while it is set.
void DatabaseWindow::setButtonsAfterAppend() {
  for (int id : {ID_OPEN, ID_CLOSE, ID_START}) getButton(id)->enable();
  unitsCheck->enable();
  for (int id : {ID_APPEND, ID_SAVE, ID_FINISH_APPEND, ID_CANCEL_APPEND}) getButton(id)->disable();
  appendingMaterial = false;
}

// The file names and the database are emptied before the label is updated, so that it shows 0
// materials without a file and Display goes off.
void DatabaseWindow::resetAll() {
  newDatabase = false;
  openedFile = "";
  savedFile = "";
  database.clear();
  updateNumMaterialsLabel();
  clearTable();
}

long DatabaseWindow::onCmdStartNewMatNewDB(FXObject*, FXSelector, void*) {
  if (!databaseStarted) {
    resetAll();
    newDatabase = true;
    // Unsaved from the start, yet holdsUnsavedChanges also asks for at least one material, so an
    // empty new database can be closed without a question.
    databaseSaved = false;
    database.useOldMTERefTName = false;
    database.resetIds();
    database.metadataSection = "";
    getButton(ID_CANCEL)->enable();
    for (int id : {ID_OPEN, ID_APPEND, ID_FINISH_APPEND, ID_FINISH_MAT, ID_SAVE, ID_CLOSE})
      getButton(id)->disable();
    unitsCheck->disable();
    setCancelButton(false);
    setStartButton(true);
    return 1;
  }
  const FXSelector start = database.workbench ? MSG_START_WORKBENCH_MATERIAL : MSG_START_SOLIDWORKS_MATERIAL;
  // The owner refuses by returning 0; no button has changed by then, so the user can simply click
  // Start again.
  if (owner && !owner->handle(this, FXSEL(SEL_COMMAND, start), nullptr)) return 1;
  getButton(ID_FINISH_MAT)->enable();
  incrementList->disable();
  rangeList->disable();
  nameCheck->disable();
  getButton(ID_START)->disable();
  setCancelButton(true);
  if (owner) owner->raise();
  return 1;
}

long DatabaseWindow::onCmdFinishNewMat(FXObject*, FXSelector, void*) {
  // With room temperature only, the two lists are left as they are, so that finishing a material
  // does not switch them on.
  if (!roomTemperatureOnly) {
    incrementList->enable();
    rangeList->enable();
  }
  nameCheck->enable();
  getButton(ID_START)->enable();
  getButton(ID_SAVE)->enable();
  getButton(ID_FINISH_MAT)->disable();
  setRenameBtnState();
  setCancelButton(false);
  // Keeps the database marked as started, so the next click on Start adds another material instead
  // of clearing those already gathered.
  setStartButton(true);
  tell(MSG_FINISH_MATERIAL);
  return 1;
}

long DatabaseWindow::onCmdCancelNewMatNewDB(FXObject*, FXSelector, void*) {
  // With a material in progress only that material is dropped and the database stays started; a
  // second click then reaches the part below and cancels the database itself.
  if (materialStarted) {
    if (!roomTemperatureOnly) {
      incrementList->enable();
      rangeList->enable();
    }
    nameCheck->enable();
    getButton(ID_START)->enable();
    getButton(ID_FINISH_MAT)->disable();
    setStartButton(true);
    setCancelButton(false);
    tell(MSG_CANCEL_MATERIAL);
    return 1;
  }
  if (database.count() > 0) {
    const bool cancel = question("Cancel database",
                                 "You will lose all of the materials in this database.\nDo you still want to cancel?");
    raise();
    if (!cancel) return 1;
  }
  resetAll();
  setInitialButtonStates();
  tell(MSG_DATABASE_CLOSED);
  return 1;
}

long DatabaseWindow::onCmdAppendMat(FXObject*, FXSelector, void*) {
  const FXSelector start = database.workbench ? MSG_START_WORKBENCH_MATERIAL : MSG_START_SOLIDWORKS_MATERIAL;
  if (owner && !owner->handle(this, FXSEL(SEL_COMMAND, start), nullptr)) return 1;
  getButton(ID_FINISH_APPEND)->enable();
  getButton(ID_CANCEL_APPEND)->enable();
  for (int id : {ID_CLOSE, ID_APPEND, ID_OPEN, ID_SAVE, ID_START}) getButton(id)->disable();
  unitsCheck->disable();
  appendingMaterial = true;
  if (owner) owner->raise();
  return 1;
}

long DatabaseWindow::onCmdFinishAppendMat(FXObject*, FXSelector, void*) {
  // Counted before the owner is told, since passMaterial may run during that call: 7 before and 8
  // after means a material arrived, 7 and 7 means there is nothing to write.
  const int before = database.count();
  tell(MSG_FINISH_APPEND);
  // Only a material that arrived is written, to the opened file without asking.
  const bool arrived = database.count() > before;
  // The null sender makes onCmdSave choose currentFile instead of showing the file dialog.
  if (arrived) onCmdSave(nullptr, 0, nullptr);
  const bool changed = arrived || databaseModified;
  databaseModified = true;
  setButtonsAfterAppend();
  keepUnsavedChangesSavable(changed);
  updateNumMaterialsLabel();
  return 1;
}

long DatabaseWindow::onCmdCancelAppendMat(FXObject*, FXSelector, void*) {
  setButtonsAfterAppend();
  keepUnsavedChangesSavable(databaseModified);
  updateNumMaterialsLabel();
  return 1;
}

// A change made during an append, or an append whose save failed, stays
// for "Save DB" once the append has ended.
void DatabaseWindow::keepUnsavedChangesSavable(bool changed) {
  if (changed && !databaseSaved) getButton(ID_SAVE)->enable();
}

bool DatabaseWindow::holdsUnsavedChanges() const {
  // Opening a file also sets databaseSaved to false, so that flag alone would report an untouched
  // file as unsaved.
  const bool changed = (newDatabase && database.count() >= 1) || (!newDatabase && databaseModified);
  return !databaseSaved && changed;
}

bool DatabaseWindow::mayDropUnsavedChanges() {
  return !holdsUnsavedChanges() ||
         question("Database not saved",
                  "This database was not saved. If you continue any changes will be lost.\nDo you want to continue?");
}

long DatabaseWindow::onCmdCloseDialog(FXObject*, FXSelector, void*) {
  __global_unitsIndexClass.restoreUnits();
  if (!mayDropUnsavedChanges()) return 1;
  resetAll();
  setInitialButtonStates();
  hide();
  // The owner is told only after the reset, so a handler that reads this window finds an empty
  // database.
  for (FXSelector m : {MSG_DATABASE_CLOSED, MSG_CANCEL_MATERIAL, MSG_WINDOW_CLOSING, MSG_WINDOW_HIDDEN}) tell(m);
  return 1;
}

void DatabaseWindow::passMaterial(const FXString& text, bool renumberIds) {
  const bool added = database.add(text, renumberIds);
  showNotices();
  if (added) {
    const int n = database.count() - 1;
    // With 100 rows and a 101st material, n is 100, so one row is added and headed 101.
    if (table->getNumRows() <= n) {
      table->insertRows(table->getNumRows(), n + 1 - table->getNumRows());
      table->setRowText(n, FXStringFormat("%d", n + 1));
    }
    table->setItemText(n, 0, FoxCompat::drawableText(database.shownName(n)));
    table->setItemText(n, 3, FoxCompat::drawableText(database.materials[n].properties));
  }
  if (database.count() > 0) setColumnWidths(true);
  updateNumMaterialsLabel();
}
