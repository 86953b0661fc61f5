// The rule "the User materials list holds changes the file does not": every
// change the file would keep is one, what the file does not keep (the
// list's own display state) is none, a change undone is none, and a
// material that cannot be written hides no other change.  And a later save
// that writes a change an earlier one left unsaved is told apart from one
// that writes only its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/UnsavedUserMatChanges.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using UserMatFileFixtures::sample;

FXArray<Material> inFile() {
  FXArray<Material> list;
  list.append(sample("Balsa", "a note", "a reference", "solid"));
  list.append(UserMatFileFixtures::spacer());
  list.append(sample("Ash", "a note", "a reference", "solid"));
  return list;
}

/// A material no file can hold: a field longer than a line of the file.
Material unwritable() {
  Material m = sample("Long", "", "", "solid");
  m.setUserField(1, FXString('x', ReadWriteUserMats::MAX_LINE_BYTES + 1));
  return m;
}

struct Change {
  const char* what;
  std::function<void(FXArray<Material>&)> make;
};

const Change CHANGES[] = {
    {"a material added", [](FXArray<Material>& l) { l.append(sample("Oak", "", "", "solid")); }},
    {"a material deleted", [](FXArray<Material>& l) { l.erase(0); }},
    {"a spacer deleted", [](FXArray<Material>& l) { l.erase(1); }},
    {"a spacer put after the last", [](FXArray<Material>& l) { l.append(UserMatFileFixtures::spacer()); }},
    {"a new order",
     [](FXArray<Material>& l) {
       const Material first = l[0];
       l[0] = l[2];
       l[2] = first;
     }},
    {"a material renamed", [](FXArray<Material>& l) { l[2].setFullName("Ash wood"); }},
    {"a user field changed", [](FXArray<Material>& l) { l[0].setUserField(0, "hardness: 60 HRC"); }},
    {"a single value changed",
     [](FXArray<Material>& l) { l[0].setSinglePointRTData(1, 0, "solid", "a note", "a reference", 2.5, "100"); }},
    {"a data set dropped", [](FXArray<Material>& l) { l[2].getProperty(8)->setAvailability(false); }},
    {"a material that cannot be written added", [](FXArray<Material>& l) { l.append(unwritable()); }},
};

}  // namespace

TEST(UnsavedUserMatChanges, EveryChangeTheFileWouldKeepIsOne) {
  for (const Change& change : CHANGES) {
    SCOPED_TRACE(change.what);
    UnsavedUserMatChanges unsaved;
    unsaved.fileHolds(inFile());
    FXArray<Material> list = inFile();
    change.make(list);
    EXPECT_TRUE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
    // Saved (or read back) so, the list holds none.
    unsaved.fileHolds(list);
    EXPECT_FALSE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
  }
}

// What the list sets on its materials as it shows them is not in the file:
// no change, nothing to ask about when the program ends.
TEST(UnsavedUserMatChanges, TheListsOwnDisplayStateIsNoChange) {
  UnsavedUserMatChanges unsaved;
  EXPECT_FALSE(unsaved.holdsChanges(FXArray<Material>(), OutputOptions::Formatting()));
  unsaved.fileHolds(inFile());
  FXArray<Material> list = inFile();
  for (FXint i = 0; i < list.no(); ++i) {
    list[i].setDisplayName("shown as " + list[i].getFullName());
    list[i].setMatArrayIndex(1000 + i);
    list[i].setUniqueID(2000 + i);
    list[i].setListBoxIndex(100);
    list[i].setMaterialType(MaterialTypes::POLYMERS);
  }
  EXPECT_FALSE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
}

TEST(UnsavedUserMatChanges, AChangeUndoneIsNone) {
  UnsavedUserMatChanges unsaved;
  unsaved.fileHolds(inFile());
  FXArray<Material> list = inFile();
  list.append(sample("Oak", "", "", "solid"));
  list[0].setFullName("Balsa wood");
  ASSERT_TRUE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
  list.erase(list.no() - 1);
  list[0].setFullName("Balsa");
  EXPECT_FALSE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
}

// A material that cannot be written, in the file's list and the list
// alike, hides no change of another material.
TEST(UnsavedUserMatChanges, AMaterialThatCannotBeWrittenHidesNoOtherChange) {
  FXArray<Material> file = inFile();
  file.append(unwritable());
  UnsavedUserMatChanges unsaved;
  unsaved.fileHolds(file);
  FXArray<Material> list = file;
  EXPECT_FALSE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
  list[2].setFullName("Ash wood");
  EXPECT_TRUE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
  list = file;
  list[3].setFullName("Longer");
  EXPECT_TRUE(unsaved.holdsChanges(list, OutputOptions::Formatting()));
}

// A save that did not happen leaves its change waiting: the next save that
// writes it (with a change of its own) is told so, unless it only undoes
// it, the user was asked about it meanwhile, or the list was saved or read.
TEST(UnsavedUserMatChanges, ALaterSaveWritingAChangeLeftUnsavedIsToldApart) {
  const OutputOptions::Formatting formatting;
  FXArray<Material> kept = inFile(), later;
  kept.erase(0);
  later = kept;
  later.append(sample("Oak", "", "", "solid"));

  UnsavedUserMatChanges unsaved;
  unsaved.fileHolds(inFile());
  EXPECT_FALSE(unsaved.savesEarlierChanges(later, formatting));
  unsaved.leftUnsaved(kept, formatting);
  EXPECT_TRUE(unsaved.savesEarlierChanges(later, formatting));
  EXPECT_TRUE(unsaved.savesEarlierChanges(kept, formatting));
  EXPECT_FALSE(unsaved.savesEarlierChanges(inFile(), formatting));
  unsaved.toldOfWaitingChanges();
  EXPECT_FALSE(unsaved.savesEarlierChanges(later, formatting));
  EXPECT_TRUE(unsaved.holdsChanges(kept, formatting));

  unsaved.leftUnsaved(kept, formatting);
  unsaved.fileHolds(later);
  EXPECT_FALSE(unsaved.savesEarlierChanges(later, formatting));

  // A failed save of what the file holds already leaves nothing waiting.
  unsaved.leftUnsaved(later, formatting);
  FXArray<Material> next = later;
  next.append(sample("Pine", "", "", "solid"));
  EXPECT_FALSE(unsaved.savesEarlierChanges(next, formatting));
}
