// The waiting command of the User Materials menu: "Edit material..." and
// "Delete material..." arm an edit or a delete, "Copy material to User
// Materials" arms a copy; the next double-click on a list row (for a copy
// also a click on an element) carries it out, and any other command cancels
// it.  Also which menu entries are usable in each state.
#pragma once

class UserMatCommandState {
public:
  enum Pending { EDIT_PENDING = 1, DELETE_PENDING = 2, NONE_PENDING = 3 };
  /// What a double-click or an element click does.
  enum Action { OPEN_MATERIAL, COPY_MATERIAL, EDIT_MATERIAL, DELETE_MATERIAL };
  /// The entries of the User Materials menu, in menu order.
  enum Item {
    USE_LOCAL, SET_REMOTE, ADD, EDIT, DELETE, CANCEL, SPACER_BEFORE, SPACER_AFTER, REORDER, COPY,
    BACKUP_LOCAL, PARANOID, NUM_ITEMS
  };
  static constexpr const char* COPY_TEXT = "Copy material to User Materials";
  static constexpr const char* CANCEL_COPY_TEXT = "Cancel copy material to User Materials";

  void armEdit() { pending = EDIT_PENDING; copy = false; }
  void armDelete() { pending = DELETE_PENDING; copy = false; }
  /// "Copy material to User Materials": arms a copy, or cancels the one
  /// waiting; true when a copy now waits.
  bool toggleCopy();
  /// Any other command: nothing waits any more.
  void reset() { pending = NONE_PENDING; copy = false; }
  void copyDone() { copy = false; }

  /// A double-click on a row: what it does, the waiting command spent.
  Action doubleClick(bool userMaterial);
  /// A click on an element of the periodic table.
  Action elementClick();

  Pending getPending() const { return pending; }
  bool copyPending() const { return copy; }
  /// Edit, delete or copy waits: the user list offers no menu then.
  bool anythingPending() const { return pending != NONE_PENDING || copy; }

  /// Whether a menu entry is usable with the local or the remote file in
  /// use and the User Materials tab shown or not.
  bool isEnabled(Item item, bool localFileInUse, bool userMaterialsTab) const;
  const char* copyItemText() const { return copy ? CANCEL_COPY_TEXT : COPY_TEXT; }

private:
  Pending pending = NONE_PENDING;
  bool copy = false;
};
