/*
 * Two marks hold what waits: the edit or delete in pending, and the copy flag. Setting one clears
 * the other, so at most one waits; a click reads its mark, clears it and returns the action.
 */
#include "usermats/UserMatCommandState.h"

bool UserMatCommandState::toggleCopy() {
  // Read before reset() clears it; otherwise a second call would arm the copy again instead of
  // cancelling it.
  const bool wasPending = copy;
  reset();
  copy = !wasPending;
  return copy;
}

UserMatCommandState::Action UserMatCommandState::doubleClick(bool userMaterial) {
  if (copy) {
    copy = false;
    return COPY_MATERIAL;
  }
  // The command is spent even on a row that is no user material, which is then just opened.
  const Pending was = pending;
  pending = NONE_PENDING;
  if (userMaterial && was == EDIT_PENDING) return EDIT_MATERIAL;
  if (userMaterial && was == DELETE_PENDING) return DELETE_MATERIAL;
  return OPEN_MATERIAL;
}

UserMatCommandState::Action UserMatCommandState::elementClick() {
  if (!copy) return OPEN_MATERIAL;
  copy = false;
  return COPY_MATERIAL;
}

bool UserMatCommandState::isEnabled(Item item, bool localFileInUse, bool userMaterialsTab) const {
  // A waiting copy does not enable CANCEL; the COPY entry itself takes it back.
  if (pending == EDIT_PENDING || pending == DELETE_PENDING) return item == CANCEL;
  if (item == CANCEL) return false;
  if (item == USE_LOCAL || item == SET_REMOTE) return true;
  if (!localFileInUse) return false;
  if (userMaterialsTab) return true;
  return item == COPY || item == BACKUP_LOCAL || item == PARANOID;
}
