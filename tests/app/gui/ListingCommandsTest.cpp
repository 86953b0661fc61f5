// The listing commands of the Materials menu, as a user runs them: each
// writes its file into the listing folder and says where, a failure is
// shown in a box, and the changes file opens when asked.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "export/WriteMaterialListingsFiles.h"
#include "widgets/EditorWindow.h"
#include "widgets/WaitCursor.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;

// The whole file as bytes. A file that can't be opened reads as "", the same as an empty one, so a
// test that expects "" needs another check that the file was written.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ListingCommands : public SearchTest::MainWindowOnSmallDatabase {
protected:
  void run(const char* entry) { SearchTest::choose(findCommand(window->getMaterialsMenu(), entry)); }
  // Ends with a slash, as the first test checks, so file names are appended to it directly.
  std::string folder() const { return window->getPathForMatAndPropFiles().text(); }
};

}  // namespace

TEST_F(ListingCommands, EachCommandWritesItsFileIntoTheListingFolder) {
  std::string data = window->getDataDirectory().text();
  if (data.back() != '/') data += "/";
  EXPECT_EQ(folder(), data + "mats_and_props/");
  EXPECT_EQ(folder().find("//"), std::string::npos);
  FXCheckButton* open = findCheck(window->getMaterialsMenu(), "Open the changes file after writing");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->getCheck());
  clickCheck(open);  // nothing is opened in this test
  // Kept to compare after all four commands: writing the listings must leave the user's own
  // power-of-ten setting as it was.
  const UserOptionsEnums::PowerOfTenType powers =
      window->listingRequest().formatting.powerOfTenTypeForLabelsNotes;
  // Each command says where it wrote.
  std::vector<std::string> said;
  // One handler for each of the four commands below, queued before the first runs because each box
  // is answered inside its own modal loop. The boxes' texts gather in `said` in the order of the
  // commands; only the first box is pictured.
  for (int i = 0; i < 4; ++i)
    MD::expect("FXMessageBox", [&said](FXTopWindow* box) {
      if (said.empty()) {
        GuiTest::runEventsFor(100);
        GuiTest::screenshotWhenAsked("listing_written.png");
      }
      said.push_back(MD::textOf(box));
      MD::accept(box);
    });

  run("Write materials file (materials_and_data_v9.95.txt)");
  const std::string listing = readFile(folder() + "materials_and_data_v9.95.txt");
  ASSERT_FALSE(listing.empty());
  // Only lines with a tab count as rows, so headings without one are passed over. 53 tabs make 54
  // columns, and the number of rows must equal the number of materials: a tabbed heading line or a
  // material left out would fail the count.
  int lines = 0;
  std::istringstream in(listing);
  for (std::string l; std::getline(in, l);)
    if (l.find('\t') != std::string::npos) {
      ++lines;
      EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 53) << l;
    }
  EXPECT_EQ(lines, window->getMaterials().no());

  run("Write the datasets for each of the 52 properties to text files");
  // Checks only that each property's file exists and can be read; a failure prints the property's
  // index.
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    EXPECT_TRUE(std::ifstream(folder() + WriteMaterialListingsFiles::getFileName(p, "9.95").text()).good())
        << p;

  run("Write a list of the changes in version 9.95 as a text file");
  run("Write a list of the changes in version 9.95 as an html file");
  const std::string text = readFile(folder() + "changes_v9.95.txt");
  // Position 0 means that the file begins with this heading, not merely that it contains it.
  EXPECT_EQ(text.find("New and revised materials and properties in VORU v9.95 as compared to v9.93\n"), 0u);
  const std::string page = folder() + "changes_v9.95.html";
  ASSERT_TRUE(std::ifstream(page).good());
  const std::string lint = folder() + "lint.txt";
  // Both the exit status and the output are checked, so a complaint printed with status 0 still
  // fails.
  EXPECT_EQ(ProgramRun::runWritingTo({"/usr/bin/xmllint", "--html", "--noout", page}, lint, 20000), 0);
  EXPECT_EQ(readFile(lint), "");
  EXPECT_FALSE(readFile(folder() + "changes_v9.95.txt").empty());  // both forms stay
  EXPECT_EQ(window->listingRequest().formatting.powerOfTenTypeForLabelsNotes, powers);
  // Stops the test here if a box is missing, since the loop below indexes `said` up to 3.
  ASSERT_EQ(said.size(), 4u);
  const std::string where[] = {
      "The listing of the materials and properties was written to:\n\n\"" + folder() + "materials_and_data_v9.95.txt\"",
      "The datasets of the 52 properties were written to 52 text files in:\n\n\"" + folder() + "\"",
      "The list of the changes in version 9.95 was written to:\n\n\"" + folder() + "changes_v9.95.txt\"",
      "The list of the changes in version 9.95 was written to:\n\n\"" + folder() + "changes_v9.95.html\""};
  for (int i = 0; i < 4; ++i) EXPECT_NE(said[i].find(where[i]), std::string::npos) << said[i];
}

// A listing of the whole database takes a while: the wait cursor shows from
// the command until the message that says where the files went.
TEST_F(ListingCommands, EachListingShowsTheWaitCursorUntilItsMessage) {
  for (const char* entry : {"Write materials file (materials_and_data_v9.95.txt)",
                            "Write the datasets for each of the 52 properties to text files"}) {
    // The counter runs on through the whole program, so only its growth tells: one more per
    // command means the cursor was shown exactly once.
    const long before = WaitCursor::timesShown();
    // Starts as true so that a message box that never appears fails the check below.
    bool waitingAtMessage = true;
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      waitingAtMessage = WaitCursor::showing();
      MD::accept(box);
    });
    run(entry);
    EXPECT_EQ(WaitCursor::timesShown(), before + 1) << entry;
    EXPECT_FALSE(waitingAtMessage) << entry;
    EXPECT_FALSE(WaitCursor::showing()) << entry;
  }
}

namespace {

// A desktop opener first on PATH that notes the one argument it is given.
class FakeOpener {
public:
  // The script writes to "noted.tmp" and then renames it, so "noted" appears only when complete
  // and a waiting reader can't catch it half written. The old PATH is copied before setenv changes
  // it, and stays behind the new folder so that the script still finds mv.
  FakeOpener() : dir(ProgramRun::makeTempDir()), oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::string opener = dir + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$*\" > '" << dir << "/noted.tmp'\nmv '" << dir
                          << "/noted.tmp' '" << dir << "/noted'\n";
    chmod(opener.c_str(), 0755);
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
  }
  // Runs also when an assertion leaves the test early, so later tests get the old PATH back.
  ~FakeOpener() { setenv("PATH", oldPath.c_str(), 1); }
  /// What the opener was given, once it has run (up to 5 s).
  std::string noted() const {
    // 250 rounds of 20 ms make the 5 s. Events keep running meanwhile; if the opener is not run,
    // the result is "".
    for (int i = 0; i < 250 && !std::ifstream(dir + "/noted").good(); ++i) GuiTest::runEventsFor(20);
    return readFile(dir + "/noted");
  }

private:
  std::string dir, oldPath;
};

}  // namespace

TEST_F(ListingCommands, TheHtmlChangesFileGoesToTheDesktopOpener) {
  // Must exist before the command runs, since the program started from it inherits PATH as it is
  // then.
  FakeOpener opener;
  run("Write a list of the changes in version 9.95 as an html file");
  EXPECT_EQ(opener.noted(), folder() + "changes_v9.95.html");
}

TEST_F(ListingCommands, AnHtmlChangesFileThatCannotBeOpenedSaysWhereItIs) {
  const char* old = std::getenv("PATH");
  const std::string oldPath = old ? old : "";
  // Replaces PATH instead of extending it: the new folder is empty, so the search for an opener
  // finds none.
  setenv("PATH", ProgramRun::makeTempDir().c_str(), 1);  // no opener anywhere
  std::string shown;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    shown = MD::textOf(box);
    MD::accept(box);
  });
  run("Write a list of the changes in version 9.95 as an html file");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_NE(shown.find(folder() + "changes_v9.95.html\"\n\nIt could not be opened"), std::string::npos) << shown;
}

TEST_F(ListingCommands, AFolderThatCannotBeMadeIsReportedAndNothingIsOpened) {
  std::string folderPath = folder();
  // Without its final slash the path can name a plain file. That file takes the folder's name, so
  // making the directory fails; it must be put there before any listing command makes the folder.
  folderPath.pop_back();
  std::ofstream(folderPath) << "a file where the folder should be";
  std::string shown;
  for (const char* entry : {"Write materials file", "as an html file"}) {
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      GuiTest::runEventsFor(100);
      // Tells the two rounds apart by the entry's first letter: 'W' for the materials file, 'a'
      // for the html changes.
      GuiTest::screenshotWhenAsked(entry[0] == 'W' ? "listing_error.png" : "changes_error.png");
      shown = MD::textOf(box);
      MD::accept(box);
    });
    run(entry);
    EXPECT_NE(shown.find("can't create the directory \"" + folder() + "\""), std::string::npos)
        << shown;
  }
  // The failed commands must not have replaced or emptied the file in their way.
  EXPECT_EQ(readFile(folderPath), "a file where the folder should be");
}

TEST_F(ListingCommands, TheTextChangesFileOpensInTheBuiltInEditorWhenAsked) {
  FXCheckButton* system = findCheck(window->getOptionsMenu(), "Use the default system program");
  ASSERT_NE(system, nullptr);
  // A click toggles the box, so it is clicked only when ticked; the built-in editor is used when
  // it is clear.
  if (system->getCheck()) clickCheck(system);
  std::string shown;
  MD::expect("EditorWindow", [&](FXTopWindow* editor) {
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("changes_in_editor.png");
    // The text is copied out while the editor is still open, before the cancel ends its loop.
    shown = static_cast<EditorWindow*>(editor)->getTextWidget()->getText().text();
    MD::cancel(editor);
  });
  run("Write a list of the changes in version 9.95 as a text file");
  EXPECT_EQ(shown, readFile(folder() + "changes_v9.95.txt"));
  EXPECT_NE(shown.find("List of materials with changes:"), std::string::npos);
}
