// Whether a session of the user-material editor holds changes that "OK"
// would hand back, the test the editor asks by before Cancel discards them.
#include <gtest/gtest.h>

#include <functional>

#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatSessionChanges.h"

using UserMatEditorSession::Session;

namespace {
const OutputOptions::Formatting FORMATTING;
}  // namespace

TEST(UserMatSessionChanges, WhatTheFileWouldKeepCountsAndNothingElse) {
  Session made;
  ASSERT_TRUE(made.store(1, 0, -1, "ref a").stored);
  ASSERT_TRUE(made.store(24, 1, 3, "ref b").stored);
  const Material given = made.ok();  // as the main window hands it to the editor
  const struct {
    const char* what;
    std::function<void(Session&)> act;
    bool changed;
  } cases[] = {
      {"nothing done", [](Session&) {}, false},
      {"a data set saved again as it was", [](Session& s) { s.store(1, 0, -1, "ref a"); }, false},
      {"the user fields stored as they were", [](Session& s) { s.material.setUserField(0, ""); }, false},
      {"a refused save (the user fields stored)",
       [](Session& s) {
         s.form.clearDataSet();
         s.form.table[0] = {"300", "12abc"};
         s.form.table[1] = {"400", "1"};
         EXPECT_FALSE(
             UserMatDataSet::save(s.form, s.at(1, 0, -1), s.units, OutputOptions::Formatting(), s.material, 7).stored);
       },
       false},
      {"a user field typed and stored", [](Session& s) { s.material.setUserField(0, "hardness: 50 HRC"); }, true},
      {"a data set saved with another reference", [](Session& s) { s.store(1, 0, -1, "ref c"); }, true},
      {"a new data set", [](Session& s) { s.store(2, 0, -1, "ref d"); }, true},
      {"a data set deleted", [](Session& s) { s.remove(24, 1, 3); }, true},
      {"a data set dropped (cleared and saved)", [](Session& s) { s.clearAndSave(1, 0, -1); }, true},
      {"the material renamed by a save",
       [](Session& s) {
         s.form.name = "Renamed";
         s.store(1, 0, -1, "ref a");
       },
       true},
  };
  for (const auto& c : cases) {
    Session s(given);
    UserMatSessionChanges changes;
    changes.start(s.material, FORMATTING);
    c.act(s);
    EXPECT_EQ(changes.holdsChanges(s.material), c.changed) << c.what;
  }
  // A session never started compares with an empty material.
  UserMatSessionChanges none;
  none.start(Material(), FORMATTING);
  EXPECT_FALSE(none.holdsChanges(Material()));
  EXPECT_TRUE(none.holdsChanges(given));
}

// A material the file cannot hold (a line longer than it takes) is the
// user's work all the same: it counts as changed, so that nothing of it
// goes without a question.
TEST(UserMatSessionChanges, AMaterialThatCannotBeWrittenCountsAsChanged) {
  Session s;
  ASSERT_TRUE(s.store(1, 0, -1, "ref a").stored);
  UserMatSessionChanges changes;
  changes.start(s.material, FORMATTING);
  EXPECT_FALSE(changes.holdsChanges(s.material));
  Material tooLong = s.material;
  tooLong.setUserField(0, FXString('x', ReadWriteUserMats::MAX_LINE_BYTES + 1));
  EXPECT_TRUE(changes.holdsChanges(tooLong));
}
