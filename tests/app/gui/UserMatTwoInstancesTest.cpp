// VORU windows in processes of their own on one home folder, each changing
// the user materials through its own menu commands and editor: adds,
// copies, renames, data sets changed, deletes, spacers and a new order,
// one window's editor open while another saves, or holds the folder lock
// past the wait.  No change is lost, nothing is said saved that was not,
// and the window that found the others' changes says so and shows them.
// Each process is this test program run again as one instance
// (UserMatTwoInstances.Instance), driven through command files in a folder
// of its own.
#include "support/LocklessFolders.h"
#include "tests/app/gui/UserMatInstances.h"

using namespace UserMatInstances;

// One of the two programs of the test below; alone it does nothing.
TEST(UserMatTwoInstances, Instance) {
  const char* folder = std::getenv(INSTANCE_FOLDER);
  if (!folder) GTEST_SKIP() << "one of the two programs of UserMatTwoWindows";
  ASSERT_TRUE(std::freopen((std::string(folder) + "/log").c_str(), "w", stdout));
  Instance(folder).serve();
}

TEST_F(UserMatTwoWindows, NoChangeOfEitherIsLost) {
  const int A = 0, B = 1;
  Reply r = tell(A, "add", "Balsa");
  EXPECT_FALSE(saysMerged(r));
  r = tell(B, "add", "Beech");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech"}));
  r = tell(A, "copy", "Steel A");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_NE(r.messages.back().find("\"Steel A\" was successfully copied."), std::string::npos) << r.messages.back();
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Beech", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());

  r = tell(A, "rename", "Balsa", "Balsa wood");
  EXPECT_FALSE(saysMerged(r));
  r = tell(B, "rename", "Beech", "Beech wood");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "Beech wood", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());

  // The same material renamed in both: both names are kept, and said.
  r = tell(A, "rename", "Steel A - copy", "Steel X");
  EXPECT_TRUE(saysMerged(r));  // B renamed Beech since
  r = tell(B, "rename", "Steel A - copy", "Steel Y");
  ASSERT_TRUE(saysMerged(r));
  // A's version (the other VORU's to B) stands first, as the message says.
  EXPECT_NE(r.messages[0].find("\"Steel A - copy\" was changed in both: both versions are kept, the other "
                               "VORU's first, then yours."),
            std::string::npos)
      << r.messages[0];
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "Beech wood", "Steel X", "Steel Y"}));
  EXPECT_EQ(r.rows, namesInFile());
  // A shows the file as it is at its next change.
  r = tell(A, "rename", "Balsa wood", "Balsa");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech wood", "Steel X", "Steel Y"}));
}

// Three windows delete, edit a data set, insert spacers, reorder and
// rename, one while another has its editor open: each change arrives where
// it was made, and what one window changed that another had deleted or
// changed as well is kept and said.
TEST_F(UserMatTwoWindows, EveryKindOfChangeOfThreeArrives) {
  const int A = 0, B = 1, C = 2;
  for (const char* name : {"Balsa", "Beech", "Ash"}) tell(A, "add", name);
  tell(B, "add", "Oak");
  Reply r = tell(C, "add", "Pine");
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech", "Ash", "Oak", "Pine"}));

  // A data set changed in one, a spacer put before that material in another.
  tell(A, "value", "Beech", "40");
  r = tell(B, "spacer", "Beech", "before");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(firstValuesInFile(), (Names{"Balsa 10", "-----", "Beech 40", "Ash 10", "Oak 10", "Pine 10"}));
  EXPECT_EQ(r.rows, namesInFile());

  // Deleted in one, moved in another: it stays deleted.
  tell(C, "delete", "Ash");
  r = tell(A, "moveup", "Ash");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "-----", "Beech", "Oak", "Pine"}));
  EXPECT_EQ(r.rows, namesInFile());

  // Edited in a window whose editor stays open while another deletes it.
  tell(A, "holdrename", "Balsa", "Balsa wood");
  tell(C, "delete", "Balsa");
  r = tell(A, "release", "");
  EXPECT_TRUE(says(r, "\"Balsa\" was deleted or moved in the other VORU: your changed version is kept."))
      << ::testing::PrintToString(r.messages);
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "-----", "Beech", "Oak", "Pine"}));

  // Deleted in one after another changed its data set: the change is kept.
  tell(C, "value", "Pine", "70");
  r = tell(B, "delete", "Pine");
  EXPECT_TRUE(says(r, "\"Pine\" was changed in the other VORU: it is kept as it is there."))
      << ::testing::PrintToString(r.messages);

  // Renamed in one, its data set changed in another: both versions.
  tell(B, "holdrename", "Oak", "Red oak");
  tell(C, "value", "Oak", "50");
  r = tell(B, "release", "");
  EXPECT_TRUE(says(r, "\"Oak\" was changed in both: both versions are kept, the other VORU's first, then yours."))
      << ::testing::PrintToString(r.messages);
  EXPECT_EQ(firstValuesInFile(), (Names{"Balsa wood 10", "-----", "Beech 40", "Oak 50", "Red oak 10", "Pine 70"}));
  EXPECT_EQ(r.rows, namesInFile());
}

// A VORU stalled inside its save (stopped, or on a slow network folder)
// keeps the folder lock past the wait while another copies a material:
// the copy writes nothing and says so, and the copy stays in its list;
// asked again and told to wait, it saves once the stalled one has written
// the list it prepared and let go, and keeps that one's change too.
TEST_F(UserMatTwoWindows, ASaveWaitsForAVoruThatHoldsTheFolderLock) {
  const int A = 0, B = 1;
  tell(A, "add", "Balsa");
  tell(B, "hold", "");
  const auto started = std::chrono::steady_clock::now();
  Reply r = tell(A, "copy", "Steel A", "no");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(FolderLock::DEFAULT_WAIT_MS));
  std::string question;
  for (const std::string& m : r.messages)
    if (m.find(LOCKED_QUESTION) != std::string::npos) question = m;
  EXPECT_NE(question.find("Another VORU on this home folder has kept the file (" + home.path() +
                          "/VORU_WEXO/user_mats.txt) locked for more than 5 s,"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("your change is not saved yet."), std::string::npos) << question;
  EXPECT_FALSE(says(r, "was successfully copied")) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.rows, (Names{"Balsa", "Steel A - copy"}));
  EXPECT_EQ(namesInFile(), (Names{"Balsa"}));

  const int copy = post(A, "copy", "Steel A", "yes");
  ASSERT_TRUE(askedLocked(A, 2)) << logOf(A) << readAll(folders[A] + "/done");
  tell(B, "letgo", "Oak");
  r = replyOf(A, copy, "copy Steel A");
  EXPECT_TRUE(saysMerged(r)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(says(r, "\"Steel A\" was successfully copied.")) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Oak", "Steel A - copy", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());
}

namespace {

class UserMatTwoWindowsWithoutLocks : public UserMatTwoWindows {
protected:
  UserMatTwoWindowsWithoutLocks() { extraEnvironment.push_back(std::string(LocklessFolders::VARIABLE) + "=1"); }
};

}  // namespace

// On a folder that takes no lock each window saves all the same, says once
// that two programs there are unsafe, and still finds the other's changes.
TEST_F(UserMatTwoWindowsWithoutLocks, EachSaysOnceThatTwoProgramsAreUnsafe) {
  const int A = 0, B = 1;
  const std::string unsafe = "two VORU programs on this home folder are unsafe";
  Reply r = tell(A, "add", "Balsa");
  ASSERT_TRUE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(says(r, "The folder (" + home.path() + "/VORU_WEXO) cannot be locked: " + std::strerror(ENOLCK) + "."))
      << ::testing::PrintToString(r.messages);
  r = tell(B, "add", "Beech");
  EXPECT_TRUE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(saysMerged(r));
  r = tell(A, "add", "Ash");
  EXPECT_FALSE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Beech", "Ash"}));
  EXPECT_EQ(r.rows, namesInFile());
}
