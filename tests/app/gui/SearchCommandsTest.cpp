// The searches and lists of the main window as a user drives them: the
// quick search and its history, a hit opened in the data sheet, the search
// dialog from the Search menu, the recently used list and the multi-plot
// set with its file.
#include <gtest/gtest.h>

#include <fxkeys.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "model/Property.h"
#include "data/DataClassRegistry.h"
#include "datasheet/MaterialDataForm.h"
#include "data/RecordIndex.h"
#include "model/DataSetIdentifier.h"
#include "model/Elements.h"
#include "search/PopUpMatLists.h"
#include "search/CompositionTables.h"
#include "search/SearchByTextComposition.h"
#include "support/DialogTestActions.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "widgets/WaitCursor.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using namespace SmallDatabase;
using namespace SearchTest;
namespace MD = ModalDriver;

// Shown itself and in every parent up to the dialog.
bool visible(FXWindow* w, FXWindow* top) {
  // The walk stops at top without asking whether top itself is shown. A window that does not lie
  // under top climbs past the root to null, and the comparison at the end then gives false.
  for (; w && w != top; w = w->getParent())
    if (!w->shown()) return false;
  return w == top;
}

// Reads in binary, so the bytes come back with their line ends as written. A file that cannot be
// opened gives an empty string, which then fails a comparison with the expected text.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using SearchCommands = SearchTest::MainWindowOnSmallDatabase;

// Both windows are modal and open inside quickSearch, so their handlers must be set before it, in
// the order in which the windows come up: first the results list, then the data sheet of the row
// gone to.
TEST_F(SearchCommands, QuickSearchOpensTheChosenHitAndPutsItOnTheRecentList) {
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal);
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("quick_search_results.png");
    gotoRow(modal, "Steel C");
  });
  std::string sheetTitle;
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    sheetTitle = sheet->getTitle().text();
    MD::cancel(sheet);
  });
  // The blanks around the word are no part of the search: the four steels are found all the same.
  quickSearch(window, "  steel  ");
  EXPECT_EQ(rows, (std::vector<std::string>{"Steel A", "Steel B", "Steel C", "Steel D"}));
  EXPECT_EQ(sheetTitle, "Steel C");
  // This is the index in the whole material array, not the row in the list: Steel C is in row 2,
  // counted from 0, but is material 106.
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), 103 + 3);
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Steel C");
  // The menu entries exist before they are needed and are shown as the list fills, so one opened
  // material leaves entry 1 present but hidden.
  EXPECT_TRUE(window->getRecentMaterialEntry(0)->shown());
  EXPECT_FALSE(window->getRecentMaterialEntry(1)->shown());
  EXPECT_TRUE(window->getClearQuickSearchButton()->isEnabled());
  // "Only save to search history if a match is found" is off: no history.
  EXPECT_TRUE(window->getSettings().quickSearchHistory[0].empty());
}

TEST_F(SearchCommands, WithTheHistoryCheckOnOnlyTextsThatFoundSomethingAreKept) {
  clickCheck(findCheck(window->getSearchMenu(), "Only save to search history"));
  // Cancelling the results list is enough here: a text counts as having found something once the
  // list has hits, whether or not one of them is opened.
  MD::expect("PopUpMatLists", MD::cancel);
  quickSearch(window, "oak");
  std::string message;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = MD::textOf(box);
    MD::accept(box);
  });
  quickSearch(window, "no such thing");
  EXPECT_NE(message.find("No materials were found."), std::string::npos);
  MD::expect("PopUpMatLists", MD::cancel);
  quickSearch(window, "nickel");
  MD::expect("PopUpMatLists", MD::cancel);
  quickSearch(window, "oak");
  // The newest text comes first and a repeated one moves up instead of standing twice. After "oak"
  // the history is oak; the failed search changes nothing; "nickel" makes it nickel, oak; the
  // second "oak" makes it oak, nickel, with the third place still empty.
  const FXString* history = window->getSettings().quickSearchHistory;
  EXPECT_STREQ(history[0].text(), "oak");
  EXPECT_STREQ(history[1].text(), "nickel");
  EXPECT_TRUE(history[2].empty());
}

TEST_F(SearchCommands, ExcludedClassesNameThemselvesInTheLabelAndTheNoHitMessage) {
  // The offset from the first id picks the class, in the order of the field's right-click menu: 0
  // is glasses and 4 is salts.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_EXCLUDE_FROM_SEARCH_FIRST + 0), nullptr);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_EXCLUDE_FROM_SEARCH_FIRST + 4), nullptr);
  EXPECT_STREQ(window->getQuickSearchLabel()->getText().text(),
               "Quick search (exclude glasses & salts)");  // the label shows "&&" as one
  std::string message;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = MD::textOf(box);
    MD::accept(box);
  });
  quickSearch(window, "xyz");
  // The message lists the same two classes as the label, but parted by a comma instead of an
  // ampersand.
  EXPECT_NE(message.find("excluded and may influence the search results:\n\nglasses, salts"),
            std::string::npos)
      << message;
}

TEST_F(SearchCommands, OtherKeysSearchNothingButTheClearButtonFollowsTheField) {
  FXTextField* field = window->getQuickSearchField();
  // FOX's setText tells the target nothing unless asked to, so the clear button follows the field
  // only once a key release reaches the window.
  field->setText("st");
  FXEvent event{};
  event.type = SEL_KEYRELEASE;
  event.code = KEY_t;
  // A result of 0 is FOX's sign that a message was not handled, so the key still goes on to the
  // field itself. The clear button has been brought up to date by then, although no search was
  // started.
  EXPECT_EQ(window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event), 0);
  EXPECT_TRUE(window->getClearQuickSearchButton()->isEnabled());
  field->setText("");
  EXPECT_EQ(window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event), 0);
  EXPECT_FALSE(window->getClearQuickSearchButton()->isEnabled());
  quickSearch(window, "   ");  // blanks only: nothing is searched, no window opens
}

// The dialog and the list of its hits both come and go inside choose, so the rows can be checked
// as soon as it returns.
TEST_F(SearchCommands, TextSearchDialogFromTheSearchMenuFindsByName) {
  std::string rows;
  MD::expect("SearchByTextComposition", [&](FXTopWindow* modal) {
    auto* dialog = static_cast<SearchByTextComposition*>(modal);
    dialog->getSearchField()->setText("invar");
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("text_search_dialog.png");
    // The command is handed to the dialog with the button as its sender, as a click on the button
    // would do, so the test does not depend on where the button is drawn.
    dialog->handle(dialog->getTextSearchButton(),
                   FXSEL(SEL_COMMAND, SearchByTextComposition::ID_TEXT_SEARCH), nullptr);
  });
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    for (const std::string& r : rowsOf(modal)) rows += r + ";";
    MD::cancel(modal);
  });
  choose(findCommand(window->getSearchMenu(), "Find by name..."));
  EXPECT_EQ(rows, "Invar;");
  // The dialog's text is kept in the settings after the search.
  EXPECT_STREQ(window->getSettings().searchTextStr.text(), "invar");
}

TEST_F(SearchCommands, NothingFoundByTheDialogOffersToSearchAgain) {
  // Three windows are expected in turn: the dialog with a text that finds nothing, the question
  // whether to search again, and the dialog once more after "Yes".
  MD::expect("SearchByTextComposition", [](FXTopWindow* modal) {
    auto* dialog = static_cast<SearchByTextComposition*>(modal);
    dialog->getSearchField()->setText("no such material");
    dialog->handle(dialog->getTextSearchButton(),
                   FXSEL(SEL_COMMAND, SearchByTextComposition::ID_TEXT_SEARCH), nullptr);
  });
  std::string question;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    question = MD::textOf(box);
    MD::clickYes(box);
  });
  // This is filled only after choose has returned, when the timer opens the second dialog. It
  // belongs to the test and not to an inner block because the handler writes to it by reference.
  std::string again;
  MD::expect("SearchByTextComposition", [&](FXTopWindow* modal) {
    again = static_cast<SearchByTextComposition*>(modal)->getSearchField()->getText().text();
    MD::cancel(modal);
  });
  choose(findCommand(window->getSearchMenu(), "Find by name..."));
  GuiTest::runEventsFor(300);  // the search-again timer opens the dialog once more
  EXPECT_NE(question.find("\"Yes\" to search again, \"No\" to quit."), std::string::npos) << question;
  EXPECT_EQ(again, "no such material");
}

TEST_F(SearchCommands, CompositionSearchDialogOpensFromTheMenuInCompositionMode) {
  // Both flags start as the opposite of what is expected, so a dialog that never opened fails both
  // checks.
  bool compositionShown = false, textShown = true;
  MD::expect("SearchByTextComposition", [&](FXTopWindow* modal) {
    auto* dialog = static_cast<SearchByTextComposition*>(modal);
    // The whole chain of parents is asked, since a button can count as shown itself while the
    // panel that holds it is hidden.
    compositionShown = visible(dialog->getCompoSearchButton(), dialog);
    textShown = visible(dialog->getTextSearchButton(), dialog);
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("composition_search_dialog.png");
    MD::cancel(modal);
  });
  choose(findCommand(window->getSearchMenu(), "Find by composition..."));
  EXPECT_TRUE(compositionShown);
  EXPECT_FALSE(textShown);
}

TEST_F(SearchCommands, RecentListEntryOpensItsMaterialAgainAndClearingAsks) {
  MD::expect("MaterialDataForm", MD::cancel);
  // The element buttons count from 0 at hydrogen, so iron, atomic number 26, is number 25.
  window->handle(window->getElementButton(25), FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + 25),
                 nullptr);  // iron
  MD::expect("PopUpMatLists", [](FXTopWindow* m) { gotoRow(m, "Oak"); });
  MD::expect("MaterialDataForm", MD::cancel);
  quickSearch(window, "oak");
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Oak");
  // The newest material comes first: iron was opened before oak and has moved down to entry 1.
  EXPECT_STREQ(window->getRecentMaterialEntry(1)->getText().text(), "Iron");

  std::string title;
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    title = sheet->getTitle().text();
    MD::cancel(sheet);
  });
  choose(window->getRecentMaterialEntry(1));
  EXPECT_EQ(title, "Iron");
  // Opening iron from entry 1 moves it back to the front of the list.
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), "Iron");
  GuiTest::screenshotWhenAsked("recent_list_menu.png");

  // One answer is set up for two clearings: the first has materials to ask about, the second finds
  // the list already empty.
  MD::expect("FXMessageBox", MD::clickYes);
  choose(findCommand(window->getMaterialsMenu(), "Clear the list of materials"));
  EXPECT_FALSE(window->getRecentMaterialEntry(0)->shown());
  choose(findCommand(window->getMaterialsMenu(), "Clear the list of materials"));  // asks nothing
}

TEST_F(SearchCommands, MultiPlotSetIsSavedToAFileAndReadBack) {
  // Iron is added twice and hydrogen once. The second iron is not taken, which leaves two
  // materials, in the order in which they were first added.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 25), nullptr);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 25), nullptr);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 0), nullptr);
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 2);  // iron once
  // The entry carries the count and the limit in its label, so finding it by this text checks
  // both.
  EXPECT_TRUE(findCommand(window->getMultiPlotMenu(), "Clear all Multi-plot materials (2/75)"));
  EXPECT_TRUE(window->getMultiPlotEntry(1)->shown());
  EXPECT_FALSE(window->getMultiPlotEntry(2)->shown());

  const std::string path = home.path() + "/set.mmp";
  MD::expect("FXFileDialog", [&](FXTopWindow* modal) { MD::chooseFile(modal, path); });
  choose(findCommand(window->getMultiPlotMenu(), "Save Multi-plot materials to file..."));
  // After its first line the file has one line for each material, in the order of the set.
  // Materials are written by name and not by index, which is how a file can hold a name that the
  // database does not know.
  EXPECT_EQ(readAll(path), "995\n<mat>Iron\n<mat>Element H\n");

  MD::expect("FXMessageBox", MD::clickYes);
  // The label still ends in its count here, so findCommand takes a part of a label as a match.
  choose(findCommand(window->getMultiPlotMenu(), "Clear all Multi-plot materials"));
  EXPECT_EQ(window->getMultiPlotMaterials().no(), 0);

  // The file now names hydrogen before iron, with an unknown name between them. The stream is a
  // temporary that ends with this statement, so the file is written out and closed before the
  // program opens it.
  std::ofstream(path, std::ios::binary) << "995\n<mat>Element H\n<mat>Gone\n<mat>Iron\n";
  std::string message;
  MD::expect("FXFileDialog", [&](FXTopWindow* modal) { MD::chooseFile(modal, path); });
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = MD::textOf(box);
    MD::accept(box);
  });
  choose(findCommand(window->getMultiPlotMenu(), "Open Multi-plot materials file..."));
  // The unknown name is passed over and does not end the reading: iron, which follows it, is still
  // added.
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 2);
  // The set takes the order of the file, not the order in which the materials had been added
  // before.
  EXPECT_STREQ(window->getMultiPlotMaterials()[0].getFullName().text(), "Element H");
  EXPECT_NE(message.find("These materials were not added:\n\nGone\n"), std::string::npos) << message;
}

// A set file that could not be written says why: the permissions text
// only where permissions are the cause; a full disk names the system's
// reason and that the file was left as it was.
TEST_F(SearchCommands, AMultiPlotSetFileThatCannotBeWrittenSaysWhy) {
  // A first save that succeeds gives the old file, which the failing saves below must leave as it
  // is.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 25), nullptr);
  const std::string path = home.path() + "/set.mmp";
  MD::expect("FXFileDialog", [&](FXTopWindow* modal) { MD::chooseFile(modal, path); });
  choose(findCommand(window->getMultiPlotMenu(), "Save Multi-plot materials to file..."));
  const std::string kept = readAll(path);
  ASSERT_EQ(kept, "995\n<mat>Iron\n");
  // The set must differ from the saved file. Otherwise a save that went through would write the
  // same bytes, and the comparison with the kept text would prove nothing.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + 0), nullptr);
  struct Case {
    const char* name;
    bool fullDisk;
    const char* shown;    ///< what the message must hold
    // Words that belong to the other cause, so that neither case may be explained by the reason of
    // the other.
    const char* notShown;
  } cases[] = {
      {"a full disk", true, "File too large.\nThe file was left as it was.", "permissions"},
      {"a file made read only", false,
       "Cannot open file for writing\n\nYou may not have write permissions for this directory. (3)", "left as"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string title, text;
    MD::expect("FXFileDialog", [&](FXTopWindow* modal) { MD::chooseFile(modal, path); });
    // The two message boxes are answered in the order they come: first the question whether to
    // replace the file, then the error.
    MD::expect("FXMessageBox", MD::clickYes);  // "Overwrite"
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      title = box->getTitle().text();
      text = MD::textOf(box);
      MD::accept(box);
    });
    // Only the file loses its write permission; the folder keeps its own.
    if (!c.fullDisk) chmod(path.c_str(), 0444);
    {
      // The old file takes 14 bytes, 4 for the first line and 10 for iron. Hydrogen adds 15, so
      // the new one needs 29 and passes the limit of 16. For the read-only case the pointer is
      // null and no limit is set. The inner block ends the limit's object right after the save,
      // before the checks do any work of their own.
      std::unique_ptr<FileSizeLimit> full(c.fullDisk ? new FileSizeLimit(16) : nullptr);
      choose(findCommand(window->getMultiPlotMenu(), "Save Multi-plot materials to file..."));
    }
    // The file is made writable again, so that each round starts from the same state.
    chmod(path.c_str(), 0644);
    EXPECT_EQ(title, "File write error");
    EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    EXPECT_EQ(text.find(c.notShown), std::string::npos) << text;
    // A failed save leaves the old bytes, which also serve as the starting point of the next
    // round.
    EXPECT_EQ(readAll(path), kept);
  }
}

// The texts of a menu pane's entries in order, "|" for a separator.
std::string menuTexts(FXWindow* pane) {
  // Entries are taken whether they are shown or not, so an entry missing from the result is
  // missing from the pane and not just hidden.
  std::string out;
  for (FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
    // FOX derives menu commands and check entries from FXMenuCaption, so the second test takes
    // them along with plain captions. A separator is not a caption and needs the first test.
    if (w->isMemberOf(FXMETACLASS(FXMenuSeparator))) out += "|";
    else if (w->isMemberOf(FXMETACLASS(FXMenuCaption)))
      out += std::string(static_cast<FXMenuCaption*>(w)->getText().text()) + ";";
  }
  return out;
}

std::string rightClickQuickSearch(Voru* window) {
  std::string texts;
  // The look at the menu is set up before the click and put off by 100 ms. It so works whether the
  // click's handler returns at once or stays in an event loop of the menu until the menu is popped
  // down.
  GuiTest::runLater(100, [&] {
    FXMenuPane* pane = window->getPopUpPane();
    // Without a menu on the screen the result stays empty, and the caller's comparison fails.
    if (!pane || !pane->shown()) return;
    texts = menuTexts(pane);
    pane->popdown();
  });
  FXEvent event{};
  // These are positions on the screen, not within the field.
  event.root_x = 500;
  event.root_y = 60;
  window->handle(window->getQuickSearchField(), FXSEL(SEL_RIGHTBUTTONRELEASE, Voru::ID_QUICK_SEARCH),
                 &event);
  // The wait must outlast the 100 ms above: the delayed function writes to texts by reference and
  // has to run before this function returns.
  GuiTest::runEventsFor(150);
  return texts;
}

TEST_F(SearchCommands, FieldMenuShowsTheHistoryOnlyWhenThereIsOne) {
  const std::string exclusions =
      "Exclude glasses from the search results;Exclude metals from the search results;"
      "Exclude oxides/silicates from the search results;Exclude polymers from the search results;"
      "Exclude salts from the search results;Exclude salt mixtures from the search results;";
  // Without a history the menu ends at "Dismiss", though the entry for clearing the history is
  // there all the same.
  EXPECT_EQ(rightClickQuickSearch(window),
            "Paste;Go;Paste & Go;|" + exclusions + "|Clear the history;|Dismiss;");
  clickCheck(findCheck(window->getSearchMenu(), "Only save to search history"));
  MD::expect("PopUpMatLists", MD::cancel);
  quickSearch(window, "oak");
  MD::expect("PopUpMatLists", MD::cancel);
  quickSearch(window, "cork");
  // The history follows "Dismiss" behind two separators, the newest text first: cork was searched
  // after oak.
  EXPECT_EQ(rightClickQuickSearch(window),
            "Paste;Go;Paste & Go;|" + exclusions + "|Clear the history;|Dismiss;||cork;oak;");

  std::vector<std::string> rows;  // a history entry searches again
  MD::expect("PopUpMatLists", [&](FXTopWindow* m) {
    rows = rowsOf(m);
    MD::cancel(m);
  });
  // Offset 1 is the second entry of the history, oak. Its text is also put into the field, as
  // checked below.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SEARCH_HISTORY_FIRST + 1), nullptr);
  EXPECT_EQ(rows, std::vector<std::string>{"Oak"});
  EXPECT_STREQ(window->getQuickSearchField()->getText().text(), "oak");
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_CLEAR_QUICK_SEARCH_HISTORY), nullptr);
  EXPECT_TRUE(window->getSettings().quickSearchHistory[0].empty());
}

TEST_F(SearchCommands, PasteAndGoSearchesTheClipboardText) {
  // The window has been created already, so a child added now needs a create call of its own
  // before it can take part in the clipboard. The window owns the field and deletes it together
  // with its other children.
  FXTextField* source = new FXTextField(window, 10);
  source->create();
  source->setText("  invar ");
  source->selectAll();
  source->handle(source, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
  // The paste must replace this text. If it were added to it, neither the hit nor the field's text
  // below would be right.
  window->getQuickSearchField()->setText("old text");
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* m) {
    rows = rowsOf(m);
    MD::cancel(m);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_SEARCH_MENU_PASTE_AND_GO), nullptr);
  EXPECT_EQ(rows, std::vector<std::string>{"Invar"});
  // The field shows the text that was searched, without the blanks that stood around it on the
  // clipboard.
  EXPECT_STREQ(window->getQuickSearchField()->getText().text(), "invar");
  EXPECT_TRUE(window->getClearQuickSearchButton()->isEnabled());
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_CLEAR_QUICK_SEARCH), nullptr);
  EXPECT_STREQ(window->getQuickSearchField()->getText().text(), "");
  EXPECT_FALSE(window->getClearQuickSearchButton()->isEnabled());
}

TEST_F(SearchCommands, DataSetIdentifierOpensTheSheetOnThatDataSet) {
  // Material 103 is Steel A, the row gone to in the results list below.
  const Material& steel = window->getMaterials()[103];
  const Phase* phase = steel.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(0);
  ASSERT_NE(phase, nullptr);
  // Where a phase has orientation entries, the identifier is taken from the first orientation,
  // otherwise from the phase itself.
  const FXString id = phase->hasOrientationEntries()
                          ? phase->getOrientation(0)->getDatasetUniqueIdentifierStr()
                          : phase->getDatasetUniqueIdentifierStr();
  MD::expect("PopUpMatLists", [](FXTopWindow* m) { gotoRow(m, "Steel A"); });
  int property = -1;
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    // The property is read while the sheet is open, since it is the sheet's choice on opening that
    // is tested.
    property = window->getSettings().materialDataFormOptions.iMaterialProperty;
    MD::cancel(sheet);
  });
  EXPECT_TRUE(window->searchByString(-1, MaterialStandardsEnums::SEARCH_UNIQUE_ID, true, false, id,
                                     false, 1));
  EXPECT_EQ(property, DefinePropNames::THERMAL_CONDUCTIVITY);

  // A wrong phase: the material and property exist, and say so.
  const FXString wrong = id.before('|', 2) + "|7|-1";
  std::string message;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = MD::textOf(box);
    MD::accept(box);
  });
  // The message comes first and the results list still follows it, because the material itself was
  // found.
  MD::expect("PopUpMatLists", MD::cancel);
  // The wrong identifier keeps the first two parts of the right one and replaces the rest: from
  // a|b|0|-1 it would become a|b|7|-1. Material and property therefore still match, and only the
  // phase does not.
  EXPECT_TRUE(window->searchByString(-1, MaterialStandardsEnums::SEARCH_UNIQUE_ID, true, false,
                                     wrong, false, 1));
  EXPECT_NE(message.find("The material and property exist."), std::string::npos) << message;
}

// The real database: "304" finds a stainless steel, whose data sheet opens;
// the composition search and the element list find the stainless steels.
class OnTheDatabase : public SearchTest::MainWindowOnTheDatabase {
protected:
  OnTheDatabase() : MainWindowOnTheDatabase("zDefineFeAlloysP049") {}  // 304
};

TEST_F(OnTheDatabase, Search304AndOpenAHit) {
  std::vector<std::string> rows;
  std::string chosen;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal);
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("search_304_results.png");
    // The row is picked while the list is open, from what it really shows, so the test does not
    // rest on the order of the hits.
    for (const std::string& r : rows)
      if (chosen.empty() && r.find("304") != std::string::npos) chosen = r;
    if (chosen.empty() && !rows.empty()) chosen = rows[0];  // 304 in another field only
    gotoRow(modal, chosen);
  });
  std::string title;
  MD::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    title = sheet->getTitle().text();
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("search_304_datasheet.png");
    MD::cancel(sheet);
  });
  quickSearch(window, "304");
  EXPECT_FALSE(rows.empty());
  ASSERT_FALSE(chosen.empty());
  // A row holds more than the name, so the title of the sheet is looked for at the start of the
  // row instead of being compared with all of it.
  EXPECT_EQ(chosen.find(title), 0u) << title;  // the sheet of the chosen hit
  EXPECT_STREQ(window->getRecentMaterialEntry(0)->getText().text(), title.c_str());
}

// A paste of 10,000 characters over many lines into the quick-search field
// (Ctrl+V): the field holds its first 100 characters, each line break a
// blank, and shows them (it drew nothing and held the breaks); a pasted
// "30" line break "4" finds what "304" finds.
TEST_F(OnTheDatabase, QuickSearchFieldShowsALongPasteOnOneLine) {
  FXTextField* field = window->getQuickSearchField();
  // Counts the pixels that differ from the background, after a short run of events that lets the
  // field redraw.
  auto inkInField = [&] {
    GuiTest::runEventsFor(50);
    return GuiTest::countPixelsOtherThan(field, {field->getBackColor()});
  };
  field->setText("");
  field->setFocus();
  // Measured with the focus already set, so that whatever an empty field draws is in both counts
  // and the difference is the text.
  const int empty = inkInField();
  std::string pasted;
  for (int line = 0; pasted.size() < 10000; ++line) pasted += "stainless steel 304 line " + std::to_string(line) + "\r\n";
  // The last line added usually runs past 10,000 characters. The cut may fall within a line or
  // between the two characters of a line break.
  pasted.resize(10000);
  DialogTestActions::paste(field, pasted);
  const int shown = inkInField();
  GuiTest::screenshotWhenAsked("quick_search_long_paste.png");
  std::string lineBlanks;
  for (size_t i = 0; i < pasted.size(); ++i) {
    if (pasted[i] == '\r' && i + 1 < pasted.size() && pasted[i + 1] == '\n') continue;
    lineBlanks += pasted[i] == '\n' || pasted[i] == '\r' ? ' ' : pasted[i];
  }
  // The 100 characters are counted after the line breaks have become blanks, so a break of two
  // characters takes up one place.
  EXPECT_EQ(std::string(field->getText().text()), lineBlanks.substr(0, 100));
  EXPECT_GT(shown, empty + 100) << "the field shows no text";

  std::vector<std::string> found[2];
  for (int k = 0; k < 2; ++k) {
    MD::expect("PopUpMatLists", [&, k](FXTopWindow* m) {
      found[k] = rowsOf(m);
      MD::cancel(m);
    });
    // The field is emptied first, so that the paste is the whole text and not an addition to that
    // of the round before.
    field->setText("");
    DialogTestActions::paste(field, k == 0 ? "304" : "30\n4");
    FXEvent event{};
    event.type = SEL_KEYRELEASE;
    // The key is sent by hand to search what the paste left in the field. Unlike the letter key
    // tested earlier, Return starts the search.
    event.code = KEY_Return;
    window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event);
  }
  // The blank stays visible in the field although the search finds the same rows as without it.
  EXPECT_STREQ(field->getText().text(), "30 4");
  EXPECT_FALSE(found[0].empty());
  EXPECT_EQ(found[1], found[0]);
}

// The built-in records whose data trees are still to be built.
long unbuiltTrees(const Voru* window) {
  // The count falls by one for each tree that gets built, so the difference between an earlier and
  // a later count is the number built in between.
  long n = 0;
  for (FXint i = 0; i < window->getMaterials().no(); ++i) n += window->getMaterials()[i].hasDeferredTree();
  return n;
}

// A results list answers from the compiled record index: its 2,000 hits
// show their properties, and no hit's data tree is built for that.
TEST_F(OnTheDatabase, AResultsListOfTwoThousandHitsBuildsNoDataTree) {
  const long before = unbuiltTrees(window);
  // Most trees must still be unbuilt at this point. If they had been built already, a count of
  // none built would prove nothing.
  ASSERT_GT(before, window->getMaterials().no() / 2);
  std::size_t rows = 0;
  // The start value is one that no correct run gives, so the check fails if the list never opens.
  long built = -1;
  std::string properties;
  MD::expect("FXMessageBox", MD::accept);  // the warning that the list holds only the first 2,000
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal).size();
    // Counted while the list is up and its fields are filled, which is the work that must do
    // without the trees.
    built = before - unbuiltTrees(window);
    properties = static_cast<PopUpMatLists*>(modal)->getPropertiesField()->getText().text();
    MD::cancel(modal);
  });
  quickSearch(window, "glass");
  EXPECT_EQ(rows, 2000u);
  EXPECT_EQ(built, 0);
  EXPECT_NE(properties, "none");
  EXPECT_FALSE(properties.empty());
}

// The note, composition and properties a results list shows are those of
// the hit the user selects, worked out when it is selected: the first hit,
// one further down, and the first once the list is ordered the other way.
TEST_F(OnTheDatabase, AResultsListShowsTheTextsOfTheHitSelected) {
  // One set of what the window shows for a hit, used both for the texts read from the fields and
  // for those worked out from the material.
  struct Shown {
    long material = -1;
    std::string note, composition, properties;
  };
  const OutputOptions::Formatting formatting = window->listingRequest().formatting;
  const UserLabels::Encoding encoding =
      window->getSettings().useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  // Works out the three texts from the material's index alone, through the window's own functions,
  // with the same formatting and encoding settings as the program uses.
  auto expectedFor = [&](long i) {
    const Material& m = window->getMaterials()[(FXint)i];
    Shown s;
    s.material = i;
    s.note = UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting,
                                  window->getMatNoteForSearchAndDisplay(encoding, i)).text();
    s.composition = UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting,
                                         UserLabels::getCompoWithSubScripts(encoding, m.getComposition())).text();
    s.properties = FoxCompat::drawableText(window->getAvailablePropertyStr(i)).text();
    return s;
  };
  std::vector<Shown> shown, expected;
  MD::expect("FXMessageBox", MD::accept);  // the warning that the list holds only the first 2,000
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    auto* results = static_cast<PopUpMatLists*>(modal);
    auto look = [&] {
      Shown s;
      // The list itself says which material is selected, so the expected texts are those of that
      // material whatever the order of the rows.
      results->getData(&s.material, nullptr, nullptr);
      s.note = results->getNoteField()->getText().text();
      s.composition = results->getCompositionField()->getText().text();
      s.properties = results->getPropertiesField()->getText().text();
      shown.push_back(s);
      expected.push_back(expectedFor(s.material));
    };
    GuiTest::runUntilMappedAndIdle(modal);
    GuiTest::screenshotWhenAsked("glass_results.png");
    // The first look is taken before anything is clicked: the list must open with the texts of its
    // first hit.
    look();
    FXList* list = results->getList();
    ASSERT_NE(list, nullptr);
    // Row 1500 lies well within the 2,000 rows listed. The -1 is no row but a mark for reversing
    // the order first and then taking row 0.
    for (int row : {1500, -1}) {
      if (row < 0) {  // ordered the other way, then the first row
        results->handle(results, FXSEL(SEL_COMMAND, PopUpMatLists::ID_HEADER_BUTTON), nullptr);
        row = 0;
      }
      list->setCurrentItem(row);
      list->selectItem(row);
      // Making a row current and selecting it sends no message in FOX unless asked for, so the
      // click is handed to the window by hand; this is what makes it fill the fields.
      results->handle(list, FXSEL(SEL_CLICKED, PopUpMatLists::ID_LIST), nullptr);
      look();
    }
    GuiTest::runUntilMappedAndIdle(modal);
    GuiTest::screenshotWhenAsked("glass_results_reordered.png");
    MD::cancel(modal);
  });
  quickSearch(window, "glass");
  // One look at the list as opened, one at row 1500 and one after the reordering. The indexes used
  // below rely on all three.
  ASSERT_EQ(shown.size(), 3u);
  // The materials must differ. If the selection had not moved, fields that were never refreshed
  // would still agree with the expected texts.
  EXPECT_NE(shown[0].material, shown[1].material);
  EXPECT_NE(shown[0].material, shown[2].material);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_FALSE(shown[k].note.empty()) << k;
    EXPECT_EQ(shown[k].note, expected[k].note) << k;
    EXPECT_EQ(shown[k].composition, expected[k].composition) << k;
    EXPECT_EQ(shown[k].properties, expected[k].properties) << k;
  }
}

// A data-set identifier is found in the index; the one tree built is that
// of the material the user opens, and its data sheet opens on the data set
// found: an orientation of a property other than the first (the sheet
// opened on property 0, whose radio button the results list chose).
TEST_F(OnTheDatabase, AUniqueIdSearchBuildsOnlyTheTreeOfTheMaterialOpened) {
  const FXArray<Material>& materials = window->getMaterials();
  long chosen = -1;
  int property = -1;
  // Starts after the element records and stops at the first material that fits; both loops end
  // once one is chosen.
  for (FXint i = Elements::NUM_ELEMENTS; i < materials.no() && chosen < 0; ++i) {
    // A material whose tree is already built could not show that opening it builds one, and a
    // separator is no material.
    if (!materials[i].hasDeferredTree() || materials[i].isSeparator()) continue;
    const RecordIndex::Record r = RecordIndex::of(materials[i]);
    // Property 0 is left out, and the orientation asked for must be above 0. A sheet that opened
    // on its first choices would therefore not pass by chance.
    for (int p = 1; r && p < Material::NUM_PROPERTIES && chosen < 0; ++p)
      if (!r.sets(p).empty() && r.sets(p)[r.sets(p).size() - 1].orientation() > 0) {
        chosen = i;
        property = p;
      }
  }
  ASSERT_GE(chosen, 0);
  const Material& m = materials[(FXint)chosen];
  const RecordIndex::Record record = RecordIndex::of(m);
  ASSERT_TRUE(record);
  const RecordIndex::Set last = record.sets(property)[record.sets(property).size() - 1];
  // The identifier is put together from the numbers in the index, and the count of unbuilt trees
  // is taken only afterwards, so nothing done in the search for a fitting material is counted
  // against the program.
  const FXString id = DataSetIdentifier::text(m.getUniqueID(), property, last.phase(), last.orientation());
  const long before = unbuiltTrees(window);
  long builtAtResults = -1;
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    // Counted before a row is chosen: finding the data set and listing it must not build a tree
    // yet.
    builtAtResults = before - unbuiltTrees(window);
    rows = rowsOf(modal);
    // An empty list is left to the check on the number of rows below, since there is no first row
    // to go to.
    if (!rows.empty()) gotoRow(modal, rows[0]);
  });
  bool propertyShown = false, phaseShown = false, orientationShown = false;
  MD::expect("MaterialDataForm", [&](FXTopWindow* top) {
    MaterialDataForm* sheet = static_cast<MaterialDataForm*>(top);
    propertyShown = sheet->getPropertyButton(property)->getCheck() == TRUE;
    phaseShown = sheet->getPhaseButton(last.phase())->getCheck() == TRUE;
    orientationShown = sheet->getOrientationButton(last.orientation())->getCheck() == TRUE;
    GuiTest::screenshotWhenAsked("unique_id_hit_data_sheet.png");
    MD::cancel(sheet);
  });
  EXPECT_TRUE(window->searchByString(-1, MaterialStandardsEnums::SEARCH_UNIQUE_ID, true, false, id, false, 1));
  EXPECT_EQ(builtAtResults, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].find(m.getFullNamePlainText().text()), 0u) << rows[0];
  EXPECT_TRUE(propertyShown) << id.text();
  EXPECT_TRUE(phaseShown) << id.text();
  EXPECT_TRUE(orientationShown) << id.text();
  // Exactly one tree was built over the whole search, and the next check shows that it was that of
  // the opened material.
  EXPECT_EQ(before - unbuiltTrees(window), 1);
  EXPECT_FALSE(m.hasDeferredTree());
}

// The property list of a list box, from the list's right-click menu: the
// menu and the list read the properties of its materials from the index.
TEST_F(OnTheDatabase, APropertyListBuildsNoDataTree) {
  const int ironTab = 1, ironList = 1;
  // Counted before the menu opens, so that trees built for the menu would show up as well as those
  // built for the list.
  const long before = unbuiltTrees(window);
  openListMenu(window, ironTab, ironList);
  std::size_t rows = 0;
  long built = -1;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal).size();
    built = before - unbuiltTrees(window);
    MD::cancel(modal);
  });
  // The offset from the first id is the number of the property, so this is the menu's entry for
  // thermal conductivity.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_POPUP_PROPERTIES_FIRST + DefinePropNames::THERMAL_CONDUCTIVITY),
                 nullptr);
  EXPECT_GT(rows, 100u);
  EXPECT_EQ(built, 0);
}

TEST_F(OnTheDatabase, ReferenceSearchShowsTheMatchingReferences) {
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal);
    MD::cancel(modal);
  });
  EXPECT_TRUE(window->searchByString(-1, MaterialStandardsEnums::SEARCH_REFERENCES, true, false,
                                     "Specialty Steel Industry", false, 1));
  bool any304 = false;
  // Compares only the first four characters. A shorter row simply does not match.
  for (const std::string& r : rows) any304 = any304 || r.compare(0, 4, "304H") == 0;
  EXPECT_TRUE(any304) << rows.size();
}

// The slowest search there is, over every material and its references: the
// user sees the wait cursor until the results come up.
TEST_F(OnTheDatabase, ReferenceSearchOverEveryMaterialShowsTheWaitCursor) {
  // The count runs on from whatever was shown before, so only its growth says something about this
  // search.
  const long before = WaitCursor::timesShown();
  // Starts as true, so the check below fails if the results never come up.
  bool waitingAtResults = true;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    waitingAtResults = WaitCursor::showing();
    MD::cancel(modal);
  });
  const auto start = std::chrono::steady_clock::now();
  window->searchByString(-1, MaterialStandardsEnums::SEARCH_REFERENCES, true, false, "steel", false, 1);
  const long ms = (long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The time is printed for information and not checked, as it depends on the machine.
  std::printf("reference search over %d materials, results window included: %ld ms\n", window->getMaterials().no(), ms);
  // The cursor comes up once for the whole search, not once for each material or reference.
  EXPECT_EQ(WaitCursor::timesShown(), before + 1);
  EXPECT_FALSE(waitingAtResults);
  EXPECT_FALSE(WaitCursor::showing());
}

TEST_F(OnTheDatabase, CompositionSearchForIronWith16To20PerCentChromium) {
  int chromium = -1;
  // Chromium is looked up by its symbol, so that the test does not rest on its place in the table.
  for (int i = 0; i < CompositionTables::NUM_METAL_ITEMS; ++i)
    if (std::string(CompositionTables::ALLOYING_ELMS_STR[i]) == "Cr") chromium = i;
  ASSERT_GE(chromium, 0);
  MD::expect("SearchByTextComposition", [&](FXTopWindow* modal) {
    auto* dialog = static_cast<SearchByTextComposition*>(modal);
    // The base is chosen first, then the first row of the form is filled with chromium and its
    // lower and upper limit, all before the search is started.
    dialog->handle(dialog->getBaseButton(CompositionTables::FE_BASE),
                   FXSEL(SEL_COMMAND, SearchByTextComposition::ID_BASE), nullptr);
    dialog->chooseItem(0, chromium);
    dialog->getMinField(0)->setText("16");
    dialog->getMaxField(0)->setText("20");
    dialog->handle(dialog->getCompoSearchButton(),
                   FXSEL(SEL_COMMAND, SearchByTextComposition::ID_SEARCH_COMPO), nullptr);
  });
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal);
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("composition_search_results.png");
    MD::cancel(modal);
  });
  choose(findCommand(window->getSearchMenu(), "Find by composition..."));
  ASSERT_FALSE(rows.empty());
  bool any304 = false;
  for (const std::string& r : rows) {
    // The composition follows the first tab of a row. For a row without a tab, npos + 1 wraps
    // round to 0 and the whole row is taken.
    const std::string composition = r.substr(r.find('\t') + 1);
    // The Ferro-Titanit grades are filed under iron, their element family,
    // whatever their binder (Cromoni's is nickel).
    if (r.compare(0, 13, "Ferro-Titanit") != 0) {
      EXPECT_NE(composition.find("Fe"), std::string::npos) << r;
    }
    // Every hit must name chromium, with no exception for a family of grades; the amounts
    // themselves are not compared with the limits here.
    EXPECT_NE(composition.find("Cr"), std::string::npos) << r;
    if (r.compare(0, 3, "304") == 0) any304 = true;
  }
  EXPECT_TRUE(any304);
  // The search is kept in the settings as text, with the limits written to four decimals: "16"
  // becomes "16.0000".
  EXPECT_NE(std::string(window->getSettings().compoSearchStr.text()).find("Fe|Cr 16.0000 20.0000 0"),
            std::string::npos)
      << window->getSettings().compoSearchStr.text();
}

TEST_F(OnTheDatabase, ElementListShowsTheMaterialsWithIronAsTheirMajorComponent) {
  std::vector<std::string> rows;
  MD::expect("PopUpMatLists", [&](FXTopWindow* modal) {
    rows = rowsOf(modal);
    MD::cancel(modal);
  });
  // Counted from 0 at hydrogen, as for the element buttons, but used here with the ids of the
  // element lists, which open the materials and not the element's own sheet.
  const int iron = 25;
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_MATERIALS_FIRST + iron), nullptr);
  bool any304 = false;
  for (const std::string& r : rows) any304 = any304 || r.compare(0, 3, "304") == 0;
  EXPECT_TRUE(any304) << rows.size();
  for (const std::string& r : rows) EXPECT_NE(r, "Iron");  // the element records are not listed
}

}  // namespace

