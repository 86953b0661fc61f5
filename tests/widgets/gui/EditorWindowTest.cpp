/*
 * Drives the text editor window through the toolkit and checks the text, cursor, title, folders
 * and files that result. A test writes files into a fresh temporary folder, opens an EditorWindow
 * on one or calls the Utilities_zrk1 functions that open it, and then sends it commands or clicks
 * its menu. A modal dialog runs inside the call that raises it, so its handler has to be queued
 * with MD::expect before that call, in the order the dialogs come up. That queue is shared between
 * tests: the fixture resets it on both sides of a test and fails the test if a dialog was missing
 * or unasked for.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/KilledSave.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/EditorWindow.h"
#include "base/Utilities_zrk1.h"

namespace MD = ModalDriver;

namespace {

const UIColorsStruct THEME = {FoxCompat::fromARGB(0xFFD4D0C8), FoxCompat::fromARGB(0xFFFFFFFF),
                              FoxCompat::fromARGB(0xFF808080), FoxCompat::fromARGB(0xFFFFFFFF),
                              FoxCompat::fromARGB(0xFFFFFF00)};

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir();
    MD::reset();
  }
  // These are EXPECT checks and not ASSERT, so a dialog mismatch is reported and the temporary
  // folder is still removed.
  void TearDown() override {
    EXPECT_EQ(MD::unexpected(), 0) << "a dialog came up that the test did not expect";
    EXPECT_EQ(MD::pending(), 0) << "an expected dialog never came up";
    MD::reset();
    EXPECT_TRUE(ProgramRun::removeTree(dir));
  }
  std::string path(const char* name) { return dir + "/" + name; }
  // Writes the bytes exactly as given: binary mode leaves line ends alone, and the size comes from
  // the string, so zero bytes inside it reach the file. The UTF-16 test depends on both. Returns
  // the full path, ready for open().
  std::string write(const char* name, const std::string& bytes) {
    FILE* f = fopen(path(name).c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return path(name);
  }
  // Reads through the program's own readFile, so callers compare text as the program loads it. A
  // test that cares about the raw bytes has to use fread instead.
  std::string read(const std::string& p) {
    FXString text;
    Utilities_zrk1::readFile(p.c_str(), text);
    return text.text();
  }
  // Shows the editor as the program does, without running it modally.
  EditorWindow* open(const std::string& file) {
    // The caller owns the window and deletes it. The events run here let the window appear and lay
    // itself out before a test asks it about rows or visibility.
    EditorWindow* e = new EditorWindow(GuiTest::app(), file.c_str(), THEME);
    e->create();
    e->show(PLACEMENT_SCREEN);
    GuiTest::runEventsFor(100);
    return e;
  }
  std::string dir;
};

// The line break goes in front of each row but the first, so rows(3) is "row 0\nrow 1\nrow 2".
// With no break at the end, the editor counts exactly n rows and not an empty one more.
std::string rows(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + std::string("row ") + std::to_string(i);
  return text;
}

}  // namespace

TEST_F(Editor, MiddleGoesToTheMiddleRow) {
  EditorWindow* e = open(write("rows.txt", rows(1000)));
  FXText* text = e->getTextWidget();
  ASSERT_EQ(text->getNumRows(), 1000);
  // The command moves the cursor at once, but the visibility check below needs the pending events
  // handled first.
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_GOTO_MIDDLE), nullptr);
  GuiTest::runEventsFor(100);
  // Rows count from 0, so the middle of 1000 rows is row 1000 / 2 = 500.
  EXPECT_EQ(text->getCursorRow(), 500);
  // A position equals the start of its own row only when the cursor stands in the first column.
  EXPECT_EQ(text->getCursorPos(), text->rowStart(text->getCursorPos()));
  EXPECT_TRUE(text->isPosVisible(text->getCursorPos()));
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_GOTO_TOP), nullptr);
  EXPECT_EQ(text->getCursorPos(), 0);
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_GOTO_BOTTOM), nullptr);
  EXPECT_EQ(text->getCursorRow(), 999);
  EXPECT_EQ(text->getCursorPos(), text->getLength() - 7);  // start of "row 999"
  delete e;

  e = open(write("one.txt", "single row"));
  // With a single row the middle is 1 / 2 = 0, so the cursor stays on the only row there is.
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_GOTO_MIDDLE), nullptr);
  EXPECT_EQ(e->getTextWidget()->getCursorRow(), 0);
  delete e;

  e = open(write("trailing.txt", "a\nb\n"));
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_GOTO_BOTTOM), nullptr);
  EXPECT_EQ(e->getTextWidget()->getCursorRow(), 2);  // the empty last row
  delete e;
}

TEST_F(Editor, NewFileOpensEmptyWithoutAMessageAndSaveAsksForAName) {
  const std::string target = path("new.txt");
  // The file does not exist yet and no dialog is queued, so a message on opening would be counted
  // as unexpected and fail the test in TearDown.
  EditorWindow* e = open(target);
  EXPECT_STREQ(e->getTitle().text(), "new.txt");
  EXPECT_EQ(e->getTextWidget()->getLength(), 0);
  EXPECT_STREQ(e->getOpenFolder().text(), dir.c_str());
  e->getTextWidget()->setText("hello\nworld");
  std::string prefilled;
  // The handler runs while the handle() call below is still waiting on the dialog, so prefilled is
  // set by the time that call returns. It is read before chooseFile, which puts in a name of its
  // own.
  MD::expect("FXFileDialog", [&](FXTopWindow* d) {
    prefilled = static_cast<FXFileDialog*>(d)->getFilename().text();
    MD::chooseFile(d, target);
  });
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_SAVE), nullptr);
  EXPECT_EQ(prefilled, target);
  EXPECT_EQ(read(target), "hello\nworld");
  EXPECT_TRUE(e->isSaved());

  // From now on Save asks before it overwrites; No leaves the file alone.
  e->getTextWidget()->setText("changed");
  std::string question;
  MD::expect("FXMessageBox", [&](FXTopWindow* d) {
    question = MD::textOf(d);
    MD::clickNo(d);
  });
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_SAVE), nullptr);
  EXPECT_NE(question.find("Overwrite existing file: " + target + "?"), std::string::npos) << question;
  EXPECT_EQ(read(target), "hello\nworld");
  // An expectation covers one dialog, so the second overwrite question needs its own, this time
  // answered with Yes.
  MD::expect("FXMessageBox", MD::clickYes);
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_SAVE), nullptr);
  EXPECT_EQ(read(target), "changed");

  // Deleted meanwhile: written without a question.
  remove(target.c_str());
  // Nothing is queued here, so an overwrite question would fail the test. The file was just
  // removed, so the text read back can only come from this save.
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_SAVE), nullptr);
  EXPECT_EQ(read(target), "changed");
  delete e;
}

TEST_F(Editor, Utf16FileIsShownDecodedAndSavedAsUtf8) {
  // The explicit length of 10 is needed because the text holds zero bytes: 2 for the little-endian
  // mark, then 2 each for a, CR, LF and U+00E9. The literal is split after \xFE because the letter
  // a is a hex digit and would otherwise be read as part of the escape.
  const std::string file = write("wide.txt", std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0", 10));
  EditorWindow* e = open(file);
  EXPECT_STREQ(e->getTextWidget()->getText().text(), "a\n\xC3\xA9");  // the mark is no text
  const std::string copy = path("copy.txt");
  // The first Save asks for a name even though this file was opened from disk, so a file dialog is
  // expected and not an overwrite question.
  MD::expect("FXFileDialog", [&](FXTopWindow* d) { MD::chooseFile(d, copy); });
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_SAVE), nullptr);
  // Read raw, so that a byte order mark or a carriage return left in the copy would show. The four
  // bytes expected are a, LF and the two UTF-8 bytes of U+00E9.
  FILE* f = fopen(copy.c_str(), "rb");
  ASSERT_TRUE(f);
  char buf[32];
  const size_t n = fread(buf, 1, sizeof(buf), f);
  fclose(f);
  EXPECT_EQ(std::string(buf, n), "a\n\xC3\xA9");
  EXPECT_STREQ(e->getTitle().text(), "copy.txt");
  EXPECT_STREQ(e->getOpenFolder().text(), dir.c_str());  // Save as keeps the Open folder
  delete e;
}

TEST_F(Editor, FailedOpenKeepsTheFileNameSoSaveCannotOverwriteTheOtherFile) {
  const std::string first = write("first.txt", "first text");
  const std::string empty = write("empty.txt", "");
  EditorWindow* e = open(first);
  std::string message;
  // Two dialogs come up inside the one Open command: the file dialog first, then the message about
  // the file that could not be opened. They are queued in that order.
  MD::expect("FXFileDialog", [&](FXTopWindow* d) { MD::chooseFile(d, empty); });
  MD::expect("FXMessageBox", [&](FXTopWindow* d) {
    // Text and title are joined into one string, so both can be searched for after the box is
    // gone.
    message = MD::textOf(d) + d->getTitle().text();
    MD::accept(d);
  });
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_OPEN), nullptr);
  EXPECT_NE(message.find("Unable to open file (2): " + empty), std::string::npos) << message;
  EXPECT_NE(message.find("Error opening file"), std::string::npos) << message;
  EXPECT_STREQ(e->getTextWidget()->getText().text(), "first text");
  // Had the name moved on to the empty file while the old text stayed in the window, the next Save
  // would write that text over the wrong file.
  EXPECT_STREQ(e->getFileName().text(), first.c_str());
  EXPECT_STREQ(e->getTitle().text(), "first.txt");
  delete e;
  EXPECT_EQ(read(empty), "");
}

TEST_F(Editor, OpenPreselectsThePatternOfTheCurrentFileAndCancelChangesNothing) {
  const std::string csv = write("notes.csv", "1,2");
  const std::string bare = write("notes", "x");
  // The number is the pattern's index, counted from 0: a .csv file selects 2, and a name without
  // an extension selects 3.
  for (const auto& c : {std::make_pair(csv, 2), std::make_pair(bare, 3)}) {
    EditorWindow* e = open(c.first);
    // Starts at -1, which is neither expected index, so a handler that never ran cannot pass for a
    // right answer.
    int pattern = -1;
    MD::expect("FXFileDialog", [&](FXTopWindow* d) {
      pattern = static_cast<FXFileDialog*>(d)->getCurrentPattern();
      MD::cancel(d);
    });
    e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_OPEN), nullptr);
    EXPECT_EQ(pattern, c.second) << c.first;
    EXPECT_STREQ(e->getFileName().text(), c.first.c_str());
    EXPECT_STREQ(e->getOpenFolder().text(), dir.c_str());
    delete e;
  }
}

TEST_F(Editor, OpenLoadsAnotherFile) {
  const std::string first = write("a.txt", "aaa");
  // The second file lies in another folder so that a change of the Open folder can be seen.
  // Opening a file moves that folder, whereas saving under a new name does not.
  const std::string sub = dir + "/sub";
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  const std::string second = sub + "/b.dat";
  FILE* f = fopen(second.c_str(), "wb");
  fputs("bbb\r\n", f);
  fclose(f);
  EditorWindow* e = open(first);
  MD::expect("FXFileDialog", [&](FXTopWindow* d) { MD::chooseFile(d, second); });
  e->handle(e, FXSEL(SEL_COMMAND, EditorWindow::ID_OPEN), nullptr);
  EXPECT_STREQ(e->getTextWidget()->getText().text(), "bbb\n");
  EXPECT_STREQ(e->getTitle().text(), "b.dat");
  EXPECT_STREQ(e->getOpenFolder().text(), sub.c_str());
  // Loading a file does not count as saving; in these tests isSaved() turns true only after a save
  // that succeeded.
  EXPECT_FALSE(e->isSaved());
  delete e;
}

TEST_F(Editor, FailedSaveReportsAndLeavesTheFileAsItWas) {
  const std::string target = write("x.txt", "old text");
  EditorWindow* e = open(target);
  std::string message;
  // Serves both failing saves. It overwrites message each time, so the checks for the first save
  // must come before the second one.
  auto capture = [&](FXTopWindow* d) {
    message = MD::textOf(d);
    MD::accept(d);
  };
  const std::string nowhere = dir + "/missing/x.txt";
  MD::expect("FXMessageBox", capture);
  // saveFile is called directly, which skips the name dialog and the overwrite question; the
  // message box is the only dialog to expect.
  EXPECT_FALSE(e->saveFile(nowhere.c_str()));
  // No matter of permissions: the system's reason, and no file was made.
  EXPECT_NE(message.find("No such file or directory.\nNo file was written."), std::string::npos) << message;
  EXPECT_NE(message.find(nowhere), std::string::npos) << message;
  EXPECT_FALSE(e->isSaved());

  // The disk fills up half-way: the old file stays whole, no stray file.
  e->getTextWidget()->setText(std::string(20000, 'x').c_str());
  // The file size limit stands in for a full disk: 20000 bytes are to be written and the limit
  // lets through 4096, so the write fails part of the way.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, and the editor can report it.
  signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again, so
  // lowering that too would make the restore below fail.
  struct rlimit small = {4096, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  MD::expect("FXMessageBox", capture);
  const bool saved = e->saveFile(target.c_str());
  // Restored before any check runs, because the limit holds for the whole process and would also
  // cut off test output that goes to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(saved);
  // Nothing was cut short: the file is replaced only once whole.
  EXPECT_NE(message.find("File too large.\nThe file was left as it was."), std::string::npos) << message;
  EXPECT_EQ(message.find("truncated"), std::string::npos) << message;
  EXPECT_EQ(read(target), "old text");
  // The one name left is x.txt itself, so a partly written temporary file in the same folder would
  // be noticed.
  EXPECT_EQ(KilledSave::namesIn(dir).size(), 1u);
  EXPECT_FALSE(e->isSaved());
  EXPECT_STREQ(e->getTitle().text(), "x.txt");
  delete e;
}

TEST_F(Editor, SizeIsReadBeforeAndWrittenBackAfter) {
  const std::string file = write("size.txt", "abc");
  int w = 640, h = 480, seenW = 0, seenH = 0;
  // openEditorWindow returns only once the window is closed, so the handler sees the starting
  // size, changes it and then closes. The new size must come back through the same two pointers.
  MD::expect("EditorWindow", [&](FXTopWindow* d) {
    seenW = d->getWidth();
    seenH = d->getHeight();
    d->resize(700, 500);
    MD::cancel(d);
  });
  Utilities_zrk1::openEditorWindow(nullptr, "Text files (*.txt)\n", file.c_str(), THEME, &w, &h);
  EXPECT_EQ(seenW, 640);
  EXPECT_EQ(seenH, 480);
  EXPECT_EQ(w, 700);
  EXPECT_EQ(h, 500);
}

TEST_F(Editor, MissingTextEditorFallsBackToTheBuiltInOne) {
  const std::string file = write("fallback.txt", "fallback text");
  const char* oldPath = getenv("PATH");
  // Copied before setenv, since the pointer from getenv may no longer be valid once the variable
  // is changed.
  const std::string saved = oldPath ? oldPath : "";
  setenv("PATH", dir.c_str(), 1);  // no gedit there
  std::string shown;
  MD::expect("EditorWindow", [&](FXTopWindow* d) {
    shown = static_cast<EditorWindow*>(d)->getTextWidget()->getText().text();
    MD::cancel(d);
  });
  int w = 400, h = 600;
  Utilities_zrk1::openFileWithoutPrompt(nullptr, false, file.c_str(), true, "", THEME, &w, &h);
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(shown, "fallback text");
}

// Has no check of its own; it gives the window a fixed size and place so that pictures can be
// compared between runs.
TEST_F(Editor, ScreenshotOfTheEditor) {
  EditorWindow* e = open(write("look.txt", rows(40)));
  e->resize(500, 400);
  e->move(20, 20);
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("editor.png");
  delete e;
}

TEST_F(Editor, OpenFileDialogStartsInTheDefaultFolderWhenTheOldOneIsGone) {
  const char* patterns = "Text files (*.txt)\nData files (*.dat)\nCSV files (*.csv)\nAll files (*.*)\n";
  // The folder is missing but the name still ends in .csv, so the dialog should start in the
  // default folder and yet select pattern 2, the CSV one. Cancelling must leave this string as it
  // is.
  FXString current = "/no/such/folder/old.csv";
  std::string folder;
  int pattern = -1;
  MD::expect("FXFileDialog", [&](FXTopWindow* d) {
    folder = static_cast<FXFileDialog*>(d)->getDirectory().text();
    pattern = static_cast<FXFileDialog*>(d)->getCurrentPattern();
    MD::cancel(d);
  });
  int w = 400, h = 600;
  Utilities_zrk1::openFileInTextEditor(nullptr, patterns, THEME, dir.c_str(), &current, false, &w, &h);
  EXPECT_EQ(folder, dir);
  EXPECT_EQ(pattern, 2);
  EXPECT_STREQ(current.text(), "/no/such/folder/old.csv");

  const std::string chosen = write("picked.txt", "picked");
  std::string shown;
  MD::expect("FXFileDialog", [&](FXTopWindow* d) { MD::chooseFile(d, chosen); });
  MD::expect("EditorWindow", [&](FXTopWindow* d) {
    shown = static_cast<EditorWindow*>(d)->getTextWidget()->getText().text();
    MD::cancel(d);
  });
  // The same call with a file chosen brings up two dialogs, the file dialog and then the editor,
  // and this time stores the chosen path in current.
  Utilities_zrk1::openFileInTextEditor(nullptr, patterns, THEME, dir.c_str(), &current, false, &w, &h);
  EXPECT_EQ(shown, "picked");
  EXPECT_STREQ(current.text(), chosen.c_str());
}

namespace {

// Searches depth first: a child is tested before its own children, and those before the next
// sibling. The parent itself is not tested, and null comes back when nothing fits. isMemberOf also
// accepts derived classes, and it has to hold before the cast to T.
template <class T> T* firstBelow(FXWindow* parent, const std::function<bool(T*)>& wanted) {
  for (FXWindow* c = parent->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(FXMETACLASS(T)) && wanted(static_cast<T*>(c))) return static_cast<T*>(c);
    if (T* found = firstBelow<T>(c, wanted)) return found;
  }
  return nullptr;
}

// On null the test is marked as failed and the function returns without a click, but the caller
// carries on, since ASSERT leaves only the function it stands in.
void clickMiddle(FXWindow* w) {
  ASSERT_NE(w, nullptr);
  GuiTest::clickPointer(w, w->getWidth() / 2, w->getHeight() / 2);
}

// The user puts a name into the save dialog's name field (a paste, for a
// line break) and presses its OK button.
void enterName(FXTopWindow* dialog, const std::string& name) {
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  FXTextField* field = firstBelow<FXTextField>(dialog, [](FXTextField*) { return true; });
  ASSERT_NE(field, nullptr);
  field->setText("");
  field->setFocus();
  DialogTestActions::paste(field, name);
  // Makes sure the name arrived whole. If the field had dropped the line break, the dialog would
  // be judging a different name from the one under test.
  ASSERT_EQ(std::string(field->getText().text()), name);
  clickMiddle(firstBelow<FXButton>(dialog, [](FXButton* b) { return b->getText() == "OK"; }));
}

}  // namespace

// File > Save of a new file asks for a name: one that no folder takes, or
// that holds a line break, is refused as every save dialog refuses it, and
// the dialog comes back (the editor wrote a file name holding a line feed,
// and a 300-character name failed with "File name too long").
TEST_F(Editor, SaveAsRefusesANameNoFolderTakesAndAsksAgain) {
  const struct {
    std::string typed;
    const char* reason;
  } cases[] = {
      {"two\nlines.txt", "A file name cannot hold a line break, a tab or another control character."},
      {std::string(300, 'a'), "A folder takes file names of at most 255 bytes, and this one has 300."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // new.txt is never created, so Save has to ask for a name, and the folder is still empty when
    // the refused name is typed.
    EditorWindow* e = open(path("new.txt"));
    e->getTextWidget()->setText("kept text");
    std::string message;
    bool askedAgain = false;
    MD::expect("FXFileDialog", [&](FXTopWindow* d) { enterName(d, dir + "/" + c.typed); });
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      GuiTest::screenshotWhenAsked("editor_save_as_refused.png");
      message = MD::textOf(box) + "|" + box->getTitle().text();
      clickMiddle(firstBelow<FXButton>(box, [](FXButton*) { return true; }));
      // If the click did not close the box, it is closed here; otherwise its modal loop would keep
      // the test waiting.
      if (box->shown()) MD::accept(box);
    });
    MD::expect("FXFileDialog", [&](FXTopWindow* d) {
      askedAgain = true;
      enterName(d, dir + "/fine.txt");
    });
    // File > Save, the menu opened and its entry clicked, as the dialogs'
    // buttons are, through the server.
    FXMenuCommand* save =
        firstBelow<FXMenuCommand>(e->getFileMenu(), [](FXMenuCommand* m) { return m->getText() == "Save"; });
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(MenuChoice::choose(save), "");
    EXPECT_NE(message.find(std::string("Your filename cannot be used.\n\n") + c.reason), std::string::npos)
        << message;
    EXPECT_NE(message.find("|Filename error"), std::string::npos) << message;
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(read(path("fine.txt")), "kept text");
    EXPECT_TRUE(e->isSaved());
    EXPECT_STREQ(e->getTitle().text(), "fine.txt");
    // Only the accepted name was written.
    EXPECT_EQ(KilledSave::namesIn(dir), std::vector<std::string>{"fine.txt"});
    delete e;
    // Empties the folder for the next case, which expects fine.txt to be the only name in it and
    // no question about overwriting.
    remove(path("fine.txt").c_str());
  }
}
