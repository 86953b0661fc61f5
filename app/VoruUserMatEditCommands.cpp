// The User Materials commands that run the editor or copy a material: add,
// edit (at once or on the next double-click), copy (on the next pick), and
// the waiting-command state with the menu entries it leaves usable.  Each
// change rewrites the local file through the one writer.
#include "app/Voru.h"
#include "model/DataSetOrder.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatCopy.h"
#include "utilities/Utilities_voru.h"

namespace {

constexpr int USER_MATERIALS_TAB = 24;  ///< the tab of list box 100

}  // namespace

// ---- the waiting command ---------------------------------------------------------------------

void Voru::resetUserMatSelectionType() {
  userMatCommand.reset();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
}

void Voru::enableDisableAllUserMatMenuCommands(int tab) {
  const bool local = settings.readLocalUserMatFile;
  for (int item = 0; item < UserMatCommandState::NUM_ITEMS; ++item) {
    FXWindow* entry = userMatMenuItems[item];
    if (!entry) continue;
    if (userMatCommand.isEnabled((UserMatCommandState::Item)item, local, tab == USER_MATERIALS_TAB))
      entry->enable();
    else
      entry->disable();
  }
  if (FXMenuCommand* copy = dynamic_cast<FXMenuCommand*>(userMatMenuItems[UserMatCommandState::COPY]))
    copy->setText(FoxCompat::drawableText(userMatCommand.copyItemText()));
}

bool Voru::copyPendingMaterialToUserMaterials() {
  if (userMatCommand.elementClick() != UserMatCommandState::COPY_MATERIAL) return false;
  copyMatToUserMatsFile();
  return true;
}

bool Voru::runPendingUserMatCommand(long index) {
  switch (userMatCommand.doubleClick(index > lastBuiltInIndex)) {
    case UserMatCommandState::COPY_MATERIAL: copyMatToUserMatsFile(); return true;
    case UserMatCommandState::EDIT_MATERIAL: editUserMat(); return true;
    case UserMatCommandState::DELETE_MATERIAL: deleteUserMat(true); return true;
    default: return false;
  }
}

// ---- add and edit ------------------------------------------------------------------------------

bool Voru::runUserMatEditor(bool add, Material* material) {
  bool accepted = false;
  {
    AddMaterial dialog(this, add ? UserOptionsEnums::ADD_NEW_MATERIAL : UserOptionsEnums::EDIT_MATERIAL,
                       getUIColors(), settings.useUnicodeSymbols);
    dialog.create();
    dialog.setData(settings.addMaterialWidth, settings.addMaterialHeight, false, lastBuiltInIndex,
                   materialsArray.no(), settings.addMatSplitterHeight, programOSType,
                   settings.lastFilenamePathManuallyOpened, dataDirectory,
                   VoruConstants::ERROR_E_MAIL.text(), outputOptions->formatting, &settings.plotOptions);
    dialog.setMaterialToAddEdit(*material);
    if (dialog.execute(PLACEMENT_SCREEN)) {
      *material = dialog.getMaterialToAddEdit();
      accepted = true;
    }
    dialog.getData(&settings.addMaterialWidth, &settings.addMaterialHeight,
                   &settings.addMatSplitterHeight, &settings.lastFilenamePathManuallyOpened);
  }
  return accepted;
}

long Voru::onCmdAddUserMaterial(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  Material material;
  // A file that may not be written is said before the user types a whole
  // material that could not be kept.
  if (mayWriteLocalUserMatFile() && runUserMatEditor(true, &material)) {
    const long index = materialsArray.no();
    material.setMatArrayIndex(index);
    materialsArray.append(material);
    getApp()->beginWaitCursor();
    _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = index;
    // A file that could not be written (it was said why) keeps the material
    // in the list as it was typed, to be mended and saved.
    writeLocalUserMatsFile(true, -1, 0, false, Material());
    _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = materialsArray.no() - 1;
    addUserMatsToListBox();
    getApp()->endWaitCursor();
  }
  userMatCommand.reset();
  updateUserCustomProperties();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  focusQuickSearch();
  return 1;
}

long Voru::onCmdEditUserMaterial(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Edit a user material",
                                   "Double-click on the user material you want to edit.");
  userMatCommand.armEdit();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  return 1;
}

long Voru::onCmdEditUserMaterialDirect(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  editUserMat();
  return 1;
}

bool Voru::currentUserMatRow(long* index) {
  FXList* list = materialList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  const FXint row = list ? list->getCurrentItem() : -1;
  if (row < 0) return false;
  *index = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex + row;
  return *index > lastBuiltInIndex && *index < materialsArray.no();
}

void Voru::editUserMat() {
  long index = 0;
  if (!currentUserMatRow(&index)) return;
  materialIndexToGetDataFor = index;
  if (materialsArray[(FXint)index].getFullName() == Material::BREAK_STRING.str()) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material", "You can't edit this.");
    return;
  }
  if (!mayWriteLocalUserMatFile()) return;  // said before the edit, not after it
  backupUserMatDataFile();
  Material material = materialsArray[(FXint)index];
  if (runUserMatEditor(false, &material)) {
    getApp()->beginWaitCursor();
    bool anyProperty = false;
    for (int p = 0; p < AddMaterial::NUM_PROPERTIES && !anyProperty; ++p)
      anyProperty = DataSetOrder::holdsData(material, p);
    if (anyProperty) {
      if (writeLocalUserMatsFile(true, -1, index, true, material)) {
        reloadUserMatsFromFile();
      } else {
        // Not written (it was said why): the list keeps the edit as the user
        // left it, to be mended and saved.
        materialsArray[(FXint)index] = material;
        addUserMatsToListBox();
      }
    } else {
      deleteUserMat(false);
    }
    getApp()->endWaitCursor();
  }
  updateUserCustomProperties();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
}

// ---- copy --------------------------------------------------------------------------------------

long Voru::onCmdCopyMatToUserMatsFile(FXObject*, FXSelector, void*) {
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  if (!userMatCommand.toggleCopy()) {
    enableDisableAllUserMatMenuCommands(getCurrentTab());
    return 1;
  }
  Utilities_voru::ThemedMessageBox(
      this, getUIColors(), "Copy material",
      "The next material you select will be copied to the \"User Materials\" section.");
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  focusQuickSearch();
  return 1;
}

void Voru::copyMatToUserMatsFile() {
  userMatCommand.copyDone();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  const long current = materialIndexToGetDataFor;
  if (current < 0 || current >= materialsArray.no()) return;
  // The array may move when the copy joins it: the name is kept first.
  const FXString sourceName = materialsArray[(FXint)current].getFullNamePlainText();
  Material copy;
  if (!UserMatCopy::makeCopy(materialsArray[(FXint)current], current > lastBuiltInIndex, &copy)) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material",
                                     "You can't copy this material, it has no data.");
    return;
  }
  // A file that may not be written is said before the copy joins the list.
  if (!mayWriteLocalUserMatFile()) return;
  const long index = materialsArray.no();
  copy.setMatArrayIndex(index);
  materialsArray.append(copy);
  getApp()->beginWaitCursor();
  ListBoxStruct& box = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX];
  box.lastIndex = index;
  // A copy that could not be written (it was said why: another VORU kept
  // the file locked, the disk is full) stays in the list as an added
  // material does, and goes into the file with the next change saved.
  const bool written = writeLocalUserMatsFile(true, -1, 0, false, Material());
  box.lastIndex = materialsArray.no() - 1;
  addUserMatsToListBox();
  getApp()->endWaitCursor();
  if (!written) return;
  FXString done;
  done.format("\"%s\" was successfully copied.", sourceName.text());
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Copy material to a user material", done);
}
