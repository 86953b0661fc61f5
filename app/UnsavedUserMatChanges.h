// Whether the User materials list holds changes the user-material file
// does not: a save another VORU kept from happening, or that failed, leaves
// the change in the list, and the program must not be left, nor another
// file read in the list's place, without the user deciding what becomes of
// it.  The list and the file are told apart by what the file would hold of
// each, so a change undone again leaves nothing to ask about.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"

class UnsavedUserMatChanges {
public:
  UnsavedUserMatChanges() {}
  ~UnsavedUserMatChanges() {}

  /// The list as the file now holds it: just read from the file, or just
  /// written to it.  Nothing is waiting to be saved.
  void fileHolds(const FXArray<Material>& list);
  /// The list holds a change the file does not.
  bool holdsChanges(const FXArray<Material>& list, OutputOptions::Formatting formatting) const;

  /// A save of `list` did not happen and the list keeps it as the user
  /// left it: a later save that writes it says so.
  void leftUnsaved(const FXArray<Material>& list, OutputOptions::Formatting formatting);
  /// A save of `list` about to be made writes, beside its own change, one
  /// that an earlier save left unsaved (the user was told it is not saved).
  bool savesEarlierChanges(const FXArray<Material>& list, OutputOptions::Formatting formatting) const;
  /// The user has just been asked about the changes waiting: a save of them
  /// now needs no word that they are saved too.
  void toldOfWaitingChanges() { waiting = false; }

private:
  FXArray<Material> inFile;
  bool waiting = false;
};
