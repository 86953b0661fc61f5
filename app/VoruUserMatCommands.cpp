// The User Materials commands that rearrange the list: spacers and the new
// order.  Each rewrites the local file and reads it back, so the array, the
// list and the indexes come from the file.
#include "app/Voru.h"

#include "base/QuotedText.h"
#include "usermats/ReorderUserMats.h"
#include "utilities/Utilities_voru.h"

namespace {
constexpr int USER_MATERIALS_TAB = 24;  ///< the tab of list box 100
}  // namespace

void Voru::reloadUserMatsFromFile() {
  removeUserMatsFromArray();
  readUserMatFile(true);
}

long Voru::onCmdInsertUserMatListSpacer(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  FXList* list = materialList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  FXint row = list ? list->getCurrentItem() : -1;
  if (row < 0) row = 0;
  if (!list || row >= list->getNumItems() || !list->isItemSelected(row)) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Error",
                                     "You must first select a user material.");
    focusQuickSearch();
    return 1;
  }
  const long first = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex;
  const long before = first + row + (FXSELID(sel) == ID_INSERT_SPACER_AFTER ? 1 : 0);
  getApp()->beginWaitCursor();
  if (writeLocalUserMatsFile(true, before, 0, false, Material())) reloadUserMatsFromFile();
  getApp()->endWaitCursor();
  enableDisableAllUserMatMenuCommands(USER_MATERIALS_TAB);
  focusQuickSearch();
  return 1;
}

long Voru::onCmdReorderUserMats(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  const long first = lastBuiltInIndex + 1;
  const long count = materialsArray.no() - first;
  if (count < 2) return 1;
  reorderNumbers.clear();
  FXArray<FXString> names;
  for (long i = first; i < materialsArray.no(); ++i) {
    reorderNumbers.push_back(i);
    names.append(materialsArray[(FXint)i].getFullName());
  }
  const UIColorsStruct colors = getUIColors();
  {
    ReorderUserMats dialog(this, "User materials", false, colors.windowBackgroundColor,
                           colors.widgetBackgroundColor);
    dialog.setData(names, reorderNumbers.data());
    if (dialog.execute(PLACEMENT_OWNER)) {
      dialog.getData(nullptr, reorderNumbers.data());
      getApp()->beginWaitCursor();
      if (writeLocalUserMatsFile(false, -1, 0, false, Material())) reloadUserMatsFromFile();
      getApp()->endWaitCursor();
    }
  }
  reorderNumbers.clear();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  focusQuickSearch();
  return 1;
}

long Voru::onCmdDeleteMaterial(FXObject*, FXSelector, void*) {
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Delete a user material",
                                   "Double-click on the user material you want to delete.");
  userMatCommand.armDelete();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  return 1;
}

long Voru::onCmdDeleteMaterialDirect(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  deleteUserMat(true);
  return 1;
}

long Voru::onCmdCancelUserMatCommand(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

void Voru::deleteUserMat(bool confirm) {
  FXList* list = materialList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  const FXint row = list ? list->getCurrentItem() : -1;
  if (row < 0 || getCurrentTab() != USER_MATERIALS_TAB) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Delete error",
                                     "You must select a User Material to delete.");
    return;
  }
  const long index = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex + row;
  if (index >= materialsArray.no()) return;
  materialIndexToGetDataFor = index;
  if (confirm) {
    // The name is cut, not the sentence: a box cut to the screen lost the
    // closing quote and the question mark of a long name.
    FXString question;
    question.format("Are you sure you want to delete \"%s\"?",
                    QuotedText::of(materialsArray[(FXint)index].getFullName()).text());
    if (Utilities_voru::ThemedMessageBox(this, getUIColors(), MBOX_YES_NO, "Delete user material",
                                         question) != MBOX_CLICKED_YES)
      return;
  }
  getApp()->beginWaitCursor();
  backupUserMatDataFile();
  // Deleting the last material leaves a file with no materials (not none),
  // so the back-up and the file's place stay as the user knows them.
  if (writeLocalUserMatsFile(true, -1, index, false, Material())) reloadUserMatsFromFile();
  updateUserCustomProperties();
  if (list && list->getNumItems() > 0) {
    const FXint current = row < list->getNumItems() ? row : list->getNumItems() - 1;
    list->setCurrentItem(current);
    list->selectItem(current);
    onCmdClickMatList(list, FXSEL(SEL_CLICKED, ID_MAT_LIST), nullptr);
  }
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  getApp()->endWaitCursor();
}
