// A user-material change that a save left unsaved, another VORU holding
// the folder lock in a process of its own: the change stays in the User
// materials list, every way out of the list (File > Exit, the close box, the
// data sheet's "Exit program", the switch to another file) asks whether to
// save it, drop it or stay, and each answer, given through the display
// server, does what it says; a later save writes it along and says so.  The
// question of a locked folder closed without an answer waits no more.
#include "tests/app/gui/UserMatInstances.h"

using namespace UserMatInstances;

namespace {

/// The instances' settings name a remote folder that holds one material,
/// so that the switch shows another file.
class UserMatUnsavedChanges : public UserMatTwoWindows {
protected:
  void SetUp() override {
    const std::string remote = home.path() + "/remote";
    mkdir(remote.c_str(), 0700);
    FXArray<Material> list;
    list.append(UserMatFileFixtures::sample("Remote oak", "", "", "solid"));
    std::ofstream(remote + "/user_mats.txt", std::ios::binary) << UserMatFileFixtures::compose(list).text();
    home.writeIni("<version>9.95\n<pathToRemoteUserMatFile>" + remote + "\n");
    UserMatTwoWindows::SetUp();
  }

  static int countOf(const Reply& r, const std::string& text) {
    int n = 0;
    for (const std::string& m : r.messages)
      if (m.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string path() const { return home.path() + "/VORU_WEXO/user_mats.txt"; }
  /// The question of a way out, its title then its text, as the reply
  /// shows it (line feeds as '|').
  std::string notSavedQuestion(const char* leaving) const {
    return "User materials not saved||The User materials list holds changes that are not saved in the file (" +
           path() + ").|Save them " + leaving + "?";
  }
  static std::string all(const Reply& r) { return ::testing::PrintToString(r.messages); }
};

constexpr const char* BEFORE_EXIT = "before VORU exits";
constexpr const char* BEFORE_SWITCH = "before the list shows the other user-material file";
constexpr const char* NOT_CLOSED = "the box stayed open";
constexpr const char* EARLIER_SAVED = "Your earlier changes to the user materials, which could not be saved then";

}  // namespace

// Escape or the close box of the question asked while another VORU keeps
// the folder locked is no answer to wait again: the save stops as after
// No, once, its change kept in the list (it had waited another 5 s and
// asked again, for as long as the user closed the box).
TEST_F(UserMatUnsavedChanges, AQuestionOfALockedFolderClosedWithoutAnAnswerIsNo) {
  const int A = 0, B = 1;
  tell(A, "add", "Balsa");
  tell(B, "hold", "");
  Names rows = {"Balsa"};
  for (const char* how : {"escape", "closebox"}) {
    SCOPED_TRACE(how);
    const auto started = std::chrono::steady_clock::now();
    const Reply r = tell(A, "copy", "Steel A", how);
    const long tookMs = (long)std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(countOf(r, LOCKED_QUESTION), 1) << all(r);
    EXPECT_EQ(countOf(r, NOT_CLOSED), 0) << all(r);
    EXPECT_LT(tookMs, 2 * FolderLock::DEFAULT_WAIT_MS);
    EXPECT_EQ(countOf(r, "was successfully copied"), 0) << all(r);
    rows.push_back("Steel A - copy");
    EXPECT_EQ(r.rows, rows);
    EXPECT_EQ(namesInFile(), (Names{"Balsa"}));
  }
}

// A copy left unsaved while another VORU holds the lock: File > Exit, the
// close box and the data sheet's "Exit program" ask, and so does the switch
// to the remote file.  Cancel, Escape and the question's close box stay;
// Save that finds the folder still locked, answered No, stays with nothing
// said saved; once the other has let go, Save writes the copy beside the
// other's change, says so, and the program ends.  (Before, every way out
// ended the program at once and the copy was lost without a word.)
TEST_F(UserMatUnsavedChanges, EveryWayOutAsksAboutAChangeASaveLeftUnsaved) {
  const int A = 0, B = 1;
  tell(A, "add", "Balsa");
  tell(B, "hold", "");
  Reply r = tell(A, "copy", "Steel A", "no");
  ASSERT_EQ(countOf(r, LOCKED_QUESTION), 1) << all(r);
  const Names shown = {"Balsa", "Steel A - copy"};
  ASSERT_EQ(r.rows, shown);

  struct Stay {
    const char* way;
    const char* answer;
  };
  for (const Stay& stay : {Stay{"file-exit", "cancel"}, Stay{"close-box", "escape"}, Stay{"close-box", "closebox"},
                           Stay{"sheet-exit", "cancel"}, Stay{"switch", "cancel"}, Stay{"switch", "escape"}}) {
    SCOPED_TRACE(std::string(stay.way) + " answered " + stay.answer);
    r = tell(A, "leave", stay.way, std::string("notsaved=") + stay.answer);
    const std::string question = notSavedQuestion(std::string(stay.way) == "switch" ? BEFORE_SWITCH : BEFORE_EXIT);
    ASSERT_EQ(countOf(r, question), 1) << all(r);
    EXPECT_EQ(countOf(r, "Don't Save|Cancel|Save"), 1) << all(r);
    EXPECT_EQ(r.messages.size(), 1u) << all(r);
    EXPECT_FALSE(r.ended);
    EXPECT_TRUE(r.localFile);
    EXPECT_EQ(r.rows, shown);
    EXPECT_EQ(namesInFile(), (Names{"Balsa"}));
  }

  // Save, the folder still locked: asked to wait, No; nothing saved, nothing said saved.
  r = tell(A, "leave", "sheet-exit", "lock=no", "notsaved=save");
  EXPECT_EQ(countOf(r, notSavedQuestion(BEFORE_EXIT)), 1) << all(r);
  EXPECT_EQ(countOf(r, LOCKED_QUESTION), 1) << all(r);
  EXPECT_EQ(countOf(r, "was changed by another VORU"), 0) << all(r);
  EXPECT_EQ(countOf(r, EARLIER_SAVED), 0) << all(r);
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(r.rows, shown);
  EXPECT_EQ(namesInFile(), (Names{"Balsa"}));

  tell(B, "letgo", "Oak");
  r = tell(A, "leave", "file-exit", "notsaved=save");
  EXPECT_EQ(countOf(r, notSavedQuestion(BEFORE_EXIT)), 1) << all(r);
  EXPECT_EQ(countOf(r, "was changed by another VORU or program since this one read it"), 1) << all(r);
  EXPECT_EQ(countOf(r, EARLIER_SAVED), 0) << all(r);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Oak", "Steel A - copy"}));
}

// Don't Save drops what the list holds unsaved: the switch shows the other
// file, and the local file as it was when switched back; the close box
// ends the program with the file as it was.  A delete left unsaved is such
// a change: the material is gone from the list (it had stayed there, the
// delete dropped, though the message said it was not saved yet).
TEST_F(UserMatUnsavedChanges, DontSaveDropsTheChangesAndLeaves) {
  const int A = 0, B = 1;
  tell(A, "add", "Balsa");
  tell(A, "add", "Ash");
  const std::string before = fileText();
  tell(B, "hold", "");
  Reply r = tell(A, "delete", "Balsa", "no");
  EXPECT_EQ(countOf(r, LOCKED_QUESTION), 1) << all(r);
  EXPECT_EQ(r.rows, (Names{"Ash"}));
  EXPECT_EQ(fileText(), before);

  r = tell(A, "leave", "switch", "notsaved=dontsave");
  EXPECT_EQ(countOf(r, notSavedQuestion(BEFORE_SWITCH)), 1) << all(r);
  EXPECT_EQ(r.messages.size(), 1u) << all(r);
  EXPECT_FALSE(r.localFile);
  EXPECT_EQ(r.rows, Names{"Remote oak"});
  r = tell(A, "leave", "switch");
  EXPECT_TRUE(r.messages.empty()) << all(r);
  EXPECT_TRUE(r.localFile);
  EXPECT_EQ(r.rows, (Names{"Balsa", "Ash"}));

  r = tell(A, "delete", "Ash", "no");
  EXPECT_EQ(r.rows, (Names{"Balsa"}));
  r = tell(A, "leave", "close-box", "notsaved=dontsave");
  EXPECT_EQ(countOf(r, notSavedQuestion(BEFORE_EXIT)), 1) << all(r);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(fileText(), before);
}

// Changes left unsaved (a delete, a data set edited) go into the file with
// the next change saved, which says so, and nothing is left to ask about
// on the way out.
TEST_F(UserMatUnsavedChanges, ALaterSaveWritesTheEarlierChangesAndSaysSo) {
  const int A = 0, B = 1;
  for (const char* name : {"Balsa", "Ash"}) tell(A, "add", name);
  tell(B, "hold", "");
  Reply r = tell(A, "delete", "Balsa", "no");
  EXPECT_EQ(r.rows, (Names{"Ash"}));
  r = tell(A, "value", "Ash", "40", "lock=no");
  EXPECT_EQ(countOf(r, LOCKED_QUESTION), 1) << all(r);
  EXPECT_EQ(firstValuesInFile(), (Names{"Balsa 10", "Ash 10"}));
  tell(B, "letgo", "");

  r = tell(A, "add", "Pine");
  EXPECT_EQ(countOf(r, EARLIER_SAVED), 1) << all(r);
  EXPECT_EQ(countOf(r, "the file (" + path() + ") holds the User materials list as it is shown."), 1) << all(r);
  EXPECT_EQ(firstValuesInFile(), (Names{"Ash 40", "Pine 10"}));
  EXPECT_EQ(r.rows, namesInFile());
  // Saved: the next save says nothing of earlier changes.
  r = tell(A, "add", "Oak");
  EXPECT_TRUE(r.messages.empty()) << all(r);

  r = tell(A, "leave", "file-exit");
  EXPECT_TRUE(r.messages.empty()) << all(r);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(namesInFile(), (Names{"Ash", "Pine", "Oak"}));
}
