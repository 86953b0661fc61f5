// The User materials list against the list as the user-material file holds
// it, each as the file would hold it.
#include "app/UnsavedUserMatChanges.h"

#include <vector>

#include "app/UserMatFileSync.h"

namespace {

/// What the file would hold of each material of a list: its record, or,
/// for one that cannot be written, why (so that a material kept alike in
/// the file and the list is still alike, and the others still compared).
std::vector<FXString> recordsOf(const FXArray<Material>& list, OutputOptions::Formatting formatting) {
  std::vector<FXString> records;
  for (FXint i = 0; i < list.no(); ++i) {
    FXString text, error;
    records.push_back(UserMatFileSync::recordOf(list[i], formatting, &text, &error) ? text : "not written\t" + error);
  }
  return records;
}

}  // namespace

void UnsavedUserMatChanges::fileHolds(const FXArray<Material>& list) {
  inFile = list;
  waiting = false;
}

bool UnsavedUserMatChanges::holdsChanges(const FXArray<Material>& list,
                                         OutputOptions::Formatting formatting) const {
  // Composed alike now, with the formatting of now: a note written under
  // other options is no change of the user's.
  return recordsOf(list, formatting) != recordsOf(inFile, formatting);
}

void UnsavedUserMatChanges::leftUnsaved(const FXArray<Material>& list, OutputOptions::Formatting formatting) {
  waiting = holdsChanges(list, formatting);
}

bool UnsavedUserMatChanges::savesEarlierChanges(const FXArray<Material>& list,
                                                OutputOptions::Formatting formatting) const {
  // A save that leaves the file as it is (the change waiting undone) saves none.
  return waiting && holdsChanges(list, formatting);
}
