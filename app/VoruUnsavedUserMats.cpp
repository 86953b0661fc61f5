// User-material changes the file does not hold yet: a save that did not
// happen (another VORU kept the folder locked, the disk was full) leaves
// the change in the User materials list as the user left it, and no way out
// of the list (the program's end, another file read in its place) drops it
// without asking.
#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "utilities/Utilities_voru.h"

namespace {

const char* const NOT_SAVED_QUESTION =
    "The User materials list holds changes that are not saved in the file (%s).\n"
    "Save them %s?";

}  // namespace

FXArray<Material> Voru::userMatList() const {
  FXArray<Material> list;
  for (long i = lastBuiltInIndex + 1; i < materialsArray.no(); ++i) list.append(materialsArray[(FXint)i]);
  return list;
}

bool Voru::userMatListHoldsUnsavedChanges() const {
  return unsavedUserMatChanges.holdsChanges(userMatList(), outputOptions->formatting);
}

void Voru::keepUnsavedUserMatList(const FXArray<Material>& list, bool placesChanged) {
  removeUserMatsFromArray();
  ListBoxStruct& box = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX];
  box.firstIndex = materialsArray.no();
  for (FXint i = 0; i < list.no(); ++i) {
    const long index = materialsArray.no();
    materialsArray.append(list[i]);
    if (placesChanged) materialsArray[(FXint)index].setUniqueID(index);
  }
  box.lastIndex = materialsArray.no() - 1;
  addUserMatsToListBox();
  updateUserCustomProperties();
  unsavedUserMatChanges.leftUnsaved(list, outputOptions->formatting);
}

bool Voru::mayLeaveUserMatList(const char* leaving) {
  if (!userMatListHoldsUnsavedChanges()) return true;
  FXString question;
  question.format(NOT_SAVED_QUESTION, localUserMatFilePath().text(), leaving);
  const int answer = Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::QUESTION_ICON,
                                                      MBOX_SAVE_CANCEL_DONTSAVE, "User materials not saved", question);
  if (answer == MBOX_CLICKED_NO) return true;  // "Don't Save"
  // "Cancel", or the box closed without an answer: nothing is left.
  if (answer != MBOX_CLICKED_SAVE) return false;
  unsavedUserMatChanges.toldOfWaitingChanges();
  getApp()->beginWaitCursor();
  // The one save, with its lock and its checks; one that did not happen
  // (it was said why) keeps the user here, the changes still in the list.
  const bool saved = writeLocalUserMatsFile(true, -1, 0, false, Material());
  getApp()->endWaitCursor();
  return saved;
}
