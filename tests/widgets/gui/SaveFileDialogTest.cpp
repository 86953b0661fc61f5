/*
 * Checks which path the save dialog helper gives back and which messages it shows on the way. A
 * test queues the user's answers with choose(), expectMessage() or MD::expect, in the order the
 * dialogs will appear, and then calls ask(), which runs them all before it returns. A refused name
 * brings the file dialog up again inside the same call, so such a test queues a second answer for
 * it. The helper only settles on a path, and files that must already exist are made by the tests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "base/Utilities_zrk1.h"

namespace MD = ModalDriver;

namespace {

const UIColorsStruct THEME = {FoxCompat::fromARGB(0xFFD4D0C8), FoxCompat::fromARGB(0xFFFFFFFF),
                              FoxCompat::fromARGB(0xFF808080), FoxCompat::fromARGB(0xFFFFFFFF), 0};
// Patterns are selected by index: 0 is *.txt and 1 is *.*, which has no extension to give to a
// name.
const char* const PATTERNS = "Text files (*.txt)\nAll files (*.*)\n";

class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir();
    MD::reset();
    owner = new FXMainWindow(GuiTest::app(), "owner");
    owner->create();
  }
  void TearDown() override {
    // The owner window goes first; the checks that follow do not need it, and it is deleted even
    // when they fail.
    delete owner;
    EXPECT_EQ(MD::unexpected(), 0);
    EXPECT_EQ(MD::pending(), 0);
    MD::reset();
    EXPECT_TRUE(ProgramRun::removeTree(dir));
  }
  bool ask(FXString* path) {
    return Utilities_zrk1::saveFile(owner, "Save", PATTERNS, "", dir.c_str(), path, false, THEME);
  }
  // The handler runs long after this function has returned, so it captures name and pattern by
  // value. It sets the pattern before choosing the file, because the pattern decides the
  // extension.
  void choose(const std::string& name, int pattern = 0) {
    MD::expect("FXFileDialog", [=](FXTopWindow* d) {
      static_cast<FXFileDialog*>(d)->setCurrentPattern(pattern);
      MD::chooseFile(d, dir + "/" + name);
    });
  }
  // The pointer is copied into the handler, so the string it points to must live until ask()
  // returns.
  void expectMessage(std::string* text, bool yes = true) {
    MD::expect("FXMessageBox", [=](FXTopWindow* d) {
      *text = MD::textOf(d) + "|" + d->getTitle().text();
      yes ? MD::clickYes(d) : MD::clickNo(d);
    });
  }
  std::string dir;
  FXMainWindow* owner = nullptr;
};

}  // namespace

TEST_F(SaveDialog, NameTakesTheExtensionOfTheSelectedPattern) {
  // With *.txt selected, "notes.dat" has its extension replaced and "notes" has one added, so both
  // end as notes.txt. No file is written, so the second round meets no overwrite question.
  for (const char* typed : {"notes.dat", "notes"}) {
    FXString path;
    choose(typed);
    ASSERT_TRUE(ask(&path)) << typed;
    EXPECT_STREQ(path.text(), (dir + "/notes.txt").c_str()) << typed;
  }
}

TEST_F(SaveDialog, AllFilesPatternIsRefusedAndTheDialogComesBack) {
  std::string message;
  FXString path;
  choose("notes.txt", 1);
  MD::expect("FXMessageBox", [&](FXTopWindow* d) {
    message = MD::textOf(d) + "|" + d->getTitle().text();
    MD::accept(d);
  });
  // This second file dialog proves that the refusal asked again. Cancelling it ends the loop and
  // makes ask() return false.
  MD::expect("FXFileDialog", MD::cancel);
  EXPECT_FALSE(ask(&path));
  EXPECT_NE(message.find("Illegal/unknown file extension.\n"), std::string::npos) << message;
  EXPECT_NE(message.find("|Filename error"), std::string::npos) << message;
}

TEST_F(SaveDialog, IllegalCharactersAreReported) {
  std::string message;
  FXString path;
  choose("a*b");
  MD::expect("FXMessageBox", [&](FXTopWindow* d) {
    message = MD::textOf(d);
    MD::accept(d);
  });
  // The second answer is a valid name, so ask() succeeds, and the path must come from it and not
  // from the refused one.
  choose("ab");
  // (A label shows no tab: the toolkit takes it for the start of a tool tip.)
  EXPECT_TRUE(ask(&path));
  EXPECT_NE(message.find("Your filename contains illegal characters.\n\nIllegal characters include: \\:/*?\"<>|"),
            std::string::npos)
      << message;
  EXPECT_STREQ(path.text(), (dir + "/ab.txt").c_str());
}

TEST_F(SaveDialog, ExistingFileIsConfirmed) {
  FILE* f = fopen((dir + "/old.txt").c_str(), "w");
  fclose(f);
  std::string question;
  FXString path;
  choose("old.txt");
  expectMessage(&question, false);  // No: the dialog comes back
  // Choosing the same name again must raise the question again; the earlier No is not remembered
  // as an answer.
  choose("old.txt");
  expectMessage(&question, true);
  EXPECT_TRUE(ask(&path));
  EXPECT_NE(question.find("\"old.txt\" already exists.\nDo you want to replace it?"), std::string::npos)
      << question;
  EXPECT_NE(question.find("|Overwrite"), std::string::npos);
}

TEST_F(SaveDialog, TheProposedNameIsShownWhenTheFileMustExist) {
  FILE* f = fopen((dir + "/last.txt").c_str(), "w");
  fclose(f);
  std::string shown;
  MD::expect("FXFileDialog", [&](FXTopWindow* d) {
    shown = static_cast<FXFileDialog*>(d)->getFilename().text();
    MD::cancel(d);
  });
  FXString path;
  // The true here stands where ask() passes false and means that the file must exist. The proposed
  // name then shows up in the dialog with its folder in front.
  EXPECT_FALSE(Utilities_zrk1::saveFile(owner, "Append", PATTERNS, "last.txt", dir.c_str(), &path,
                                        true, THEME));
  EXPECT_EQ(shown, dir + "/last.txt");
}

// A typed name that no folder takes, or that holds a line break, is
// refused with the reason, and the dialog comes back (a 300-character name
// failed later with "File name too long"; a line feed went into the name).
TEST_F(SaveDialog, ATypedNameNoFolderTakesIsRefusedWithItsReason) {
  // The length is counted after the pattern's extension is added: 300 letters and ".txt" make the
  // 304 bytes in the message.
  const struct {
    std::string typed;
    const char* reason;
  } cases[] = {
      {"two\nlines", "A file name cannot hold a line break, a tab or another control character."},
      {std::string(300, 'a'), "A folder takes file names of at most 255 bytes, and this one has 304."},
  };
  for (const auto& c : cases) {
    std::string message;
    FXString path;
    choose(c.typed);
    MD::expect("FXMessageBox", [&](FXTopWindow* d) {
      message = MD::textOf(d) + "|" + d->getTitle().text();
      MD::accept(d);
    });
    choose("fine");
    EXPECT_TRUE(ask(&path));
    EXPECT_NE(message.find(std::string("Your filename cannot be used.\n\n") + c.reason), std::string::npos) << message;
    EXPECT_NE(message.find("|Filename error"), std::string::npos) << message;
    EXPECT_STREQ(path.text(), (dir + "/fine.txt").c_str());
  }
}
