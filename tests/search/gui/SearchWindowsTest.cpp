// The search windows as the user sees them: the text and composition
// dialog, a composition search over the iron and steel records with its
// results window, and the Search/Report window with "Go to material".
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "datasheet/MaterialDataForm.h"
#include "dialogs/RadeVovurezod.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "search/CompositionMatch.h"
#include "search/PopUpMatLists.h"
#include "search/QuickSearchFromListBoxWindow.h"
#include "search/ResultsTableOrdering.h"
#include "search/SearchByTextComposition.h"
#include "search/SearchReport.h"
#include "search/SearchSettingsText.h"
#include "search/gui/SearchReportRecords.h"
#include "support/DataTestSupport.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/WaitCursor.h"
#include "support/ServerWheel.h"  // last: Xlib's names would clash with the others

namespace {

using DialogTestActions::click;
using DialogTestActions::send;

// Base fixture for the dialog tests. A test queues what it expects to open with
// ModalDriver::expect() and then triggers it. TearDown() turns both a dialog that did not come and
// one nobody announced into a failure, so an expectation left behind by an early return shows up
// there too.
class SearchWindows : public ::testing::Test {
protected:
  void SetUp() override {
    // The driver's state is static and shared by the tests of the process, so it is reset before
    // the first window of this test can open.
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    // The dialogs over this window are locals of the test bodies, gone by now, or are deleted by a
    // derived TearDown() first. A derived fixture must keep that order: its own windows, then this
    // one.
    delete owner;
    GuiTest::runEventsFor(30);
  }
  UIColorsStruct colors = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                           FXRGB(250, 250, 250), FXRGB(255, 210, 80)};
  // Owned by the fixture, created in SetUp() and deleted in TearDown(); the dialogs borrow it as
  // their owner.
  FXMainWindow* owner = nullptr;
};

// The iron and steel records that are compiled in.
long loadSteels(FXArray<Material>& materials) {
  // The generated class names are candidates only. Those without a registered class are dropped
  // before loading, so gaps in the numbering do no harm.
  const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 0, 99, 3));
  return DataTest::load(materials, classes);
}

// Position of a symbol in the table of alloying elements, by exact and case-sensitive comparison,
// or -1 when it is not there. Callers pass the result on unchecked, as a row's item or added to
// ID_ITEM_FIRST, so give it only symbols the table has.
int itemIndex(const char* symbol) {
  for (int i = 0; i < CompositionTables::NUM_METAL_ITEMS; ++i)
    if (FXString(CompositionTables::ALLOYING_ELMS_STR[i]) == symbol) return i;
  return -1;
}

void setDefaultData(SearchByTextComposition& d, const FXString& query = "", int start = 0, int end = 0) {
  const bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
  const FXString lists[2] = {"Iron", "Nickel"};
  d.setData(MaterialStandardsEnums::SEARCH_DISPLAY_NAME, true, "", query, false, true, false, start,
            end, exclude, true, false, false, false, lists, 2, false, 0);
}

// The dialog in text mode, shown with a search type and a text.
void showTextSearch(SearchByTextComposition& d, int type, const char* text) {
  // The defaults come first because setData() also takes a search type and a text; called later it
  // would replace the two chosen below.
  setDefaultData(d);
  click(d.getSearchTypeButton(type));
  d.getSearchField()->setText(text);
  d.create();
  d.show(PLACEMENT_OWNER);
}

// The dialog in composition mode, shown with its defaults.
void showComposition(SearchByTextComposition& d) {
  setDefaultData(d);
  d.create();
  d.show(PLACEMENT_OWNER);
  GuiTest::runEventsFor(50);
}

TEST_F(SearchWindows, TextSearchSwapsTheYearsAndAccepts) {
  SearchByTextComposition d(owner, SearchByTextComposition::TEXT_MODE, colors);
  // The years are given the wrong way round, 2005 to 1995. The dialog has to accept them and
  // exchange them, so 1995 is read from the start field and 2005 from the end field further down.
  setDefaultData(d, "", 2005, 1995);
  click(d.getSearchTypeButton(MaterialStandardsEnums::SEARCH_REFERENCES));
  d.getSearchField()->setText("  steel ");
  // The expectation is queued before execute() because execute() runs its own event loop and
  // returns only when the dialog closes. The callback runs inside that loop and presses the search
  // button, which is what ends it.
  ModalDriver::expect("SearchByTextComposition", [&](FXTopWindow*) {
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("search_text.png");
    send(&d, SearchByTextComposition::ID_TEXT_SEARCH);
  });
  ASSERT_TRUE(d.execute(PLACEMENT_OWNER));
  EXPECT_EQ(std::string(d.getStartYearField()->getText().text()), "1995");
  EXPECT_EQ(std::string(d.getEndYearField()->getText().text()), "2005");
  bool textMode = false;
  FXString text;
  int startYear = 0, endYear = 0;
  // Outputs that are not wanted are passed as null. The text comes back with its blanks, two
  // before and one after: searching must not trim what the user typed.
  d.getData(&textMode, nullptr, nullptr, &text, nullptr, nullptr, nullptr, nullptr, &startYear,
            &endYear, nullptr, true, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(textMode);
  EXPECT_EQ(std::string(text.text()), "  steel ");
  EXPECT_EQ(startYear, 1995);
  // Unticking "Search anywhere" falls back from the reference search.
  click(d.getSearchAnywhereCheck(), false);
  // The reference search depends on "Search anywhere". Once the tick is gone, the selected type
  // drops to 0 and the button of type 16 can no longer be chosen.
  EXPECT_EQ(d.getSearchType(), 0);
  EXPECT_FALSE(d.getSearchTypeButton(16)->isEnabled());
}

// The two whole-number fields of the search dialog typed as a user types
// them: the reference years (4 characters; the integer filter made 1e99 the
// year 199, and 1e999 the year 1999) and the filled polymers' filler.
// Every key is kept, and what is no whole number is refused with the
// dialog's own message.
TEST_F(SearchWindows, YearsAndTheFillerAreWholeNumbersOrRefused) {
  SearchByTextComposition d(owner, SearchByTextComposition::TEXT_MODE, colors);
  showTextSearch(d, MaterialStandardsEnums::SEARCH_REFERENCES, "steel");
  // The year fields hold four characters, so the fifth and later keys are lost: "1e999" shows as
  // "1e99" and "-1e999" as "-1e9". What remains may still be a number in exponent notation, yet it
  // has to be refused as a year, as must "nan" and "12ab".
  const struct {
    std::string typed, shown;
  } years[] = {{"1e999", "1e99"}, {"-1e999", "-1e9"}, {"1e301", "1e30"}, {"nan", "nan"}, {"12abc", "12ab"}};
  for (FXTextField* field : {d.getStartYearField(), d.getEndYearField()}) {
    for (const auto& y : years) {
      // Both years are emptied in each round, so the refusal can come only from the field typed
      // into next and not from what the previous round left in the other one.
      d.getStartYearField()->setText("");
      d.getEndYearField()->setText("");
      DialogTestActions::typeKeys(field, y.typed);
      EXPECT_EQ(std::string(field->getText().text()), y.shown);
      std::string said;
      ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
        said = ModalDriver::textOf(box);
        ModalDriver::accept(box);
      });
      send(&d, SearchByTextComposition::ID_TEXT_SEARCH);
      EXPECT_NE(said.find("Check your search years."), std::string::npos) << y.typed << ": " << said;
      // The dialog was shown without execute(), so a refused search can be seen directly: the
      // window is still up and the next round goes on with it.
      EXPECT_TRUE(d.shown()) << y.typed;
    }
  }
  // An empty start year is no error. With only the end year 1999 given, the search is accepted and
  // execute() returns true, which shows that the refusals above came from the typed text and not
  // from the empty neighbour.
  d.getStartYearField()->setText("");
  DialogTestActions::typeKeys(d.getEndYearField(), "1999");
  ModalDriver::expect("SearchByTextComposition", [&](FXTopWindow*) { send(&d, SearchByTextComposition::ID_TEXT_SEARCH); });
  ASSERT_TRUE(d.execute(PLACEMENT_OWNER));

  SearchByTextComposition c(owner, 0, colors);
  showComposition(c);
  // The base is looked up by its name, so the test does not depend on its place in the table. The
  // value -1 means not found, and the assertion stops the test before -1 could be used as a button
  // index.
  int filled = -1;
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    if (FXString(CompositionTables::BASE_ALLOY_STR[b]) == CompositionTables::FILLED_POLYMERS_STR) filled = b;
  ASSERT_GE(filled, 0);
  click(c.getBaseButton(filled));
  for (const char* typed : {"1e999", "12.5", "12abc"}) {
    // The minimum is a valid 10 in each round, so the message about addition #1 must come from the
    // maximum. Unlike the years, the filler field has room for the whole text; "12.5" is a proper
    // number but is refused because it is not whole.
    DialogTestActions::typeKeys(c.getMinField(0), "10");
    DialogTestActions::typeKeys(c.getMaxField(0), typed);
    EXPECT_STREQ(c.getMaxField(0)->getText().text(), typed);
    std::string said;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      said = ModalDriver::textOf(box);
      ModalDriver::accept(box);
    });
    send(&c, SearchByTextComposition::ID_SEARCH_COMPO);
    EXPECT_NE(said.find("Check your min/max compositions for addition #1."), std::string::npos) << typed << ": " << said;
    EXPECT_TRUE(c.shown()) << typed;
  }
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("search_filler_refused.png");
}

// The wheel over a minimum field of a metal base reads what is typed
// through the checked reader, 0 where it holds no number ("1e" and "2e+"
// had been read as 1 and 2), and steps it by 0.5 within 0 to 90.
TEST_F(SearchWindows, WheelOverACompositionFieldStartsFromItsNumberOrZero) {
  // The wheel is turned through the X server rather than by calling the handler, so the test needs
  // XTEST and stops here where the server lacks it.
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  SearchByTextComposition c(owner, 0, colors);
  showComposition(c);
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    if (FXString(CompositionTables::BASE_ALLOY_STR[b]) == "Fe") click(c.getBaseButton(b));
  FXTextField* field = c.getMinField(0);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&c));
  // Each row gives the text typed, the direction of the notch and the text shown afterwards. "1e1"
  // is a complete number, 10, and goes up to 10.50. "89.80" would reach 90.30 and is held at
  // 90.00; "-." counts as 0, and one step down is held at 0.00.
  const struct {
    const char* typed;
    bool up;
    const char* shown;
  } turns[] = {{"", true, "0.50"},     {"-", true, "0.50"},   {".", true, "0.50"}, {"1e", true, "0.50"},
               {"2e+", true, "0.50"},  {"-.", false, "0.00"}, {"12.5", false, "12.00"},
               {"89.80", true, "90.00"}, {"1e1", true, "10.50"}};
  for (const auto& t : turns) {
    DialogTestActions::typeKeys(field, t.typed);
    ASSERT_STREQ(field->getText().text(), t.typed);
    // The second argument is true for a turn downwards, hence the negation.
    ASSERT_TRUE(ServerWheel::turnOver(field, !t.up));
    // The notch travels through the server and arrives some time later, so the test waits for the
    // text to change, with 5000 as the limit. A new row therefore needs a result that differs from
    // its typed text, or the wait cannot tell that the wheel arrived.
    GuiTest::runUntilMappedAndIdle(&c, [&] { return field->getText() != t.typed; }, 5000);
    EXPECT_STREQ(field->getText().text(), t.shown) << "'" << t.typed << "'";
  }
}

TEST_F(SearchWindows, UniqueIdSearchNeedsThreeSeparators) {
  SearchByTextComposition d(owner, SearchByTextComposition::TEXT_MODE, colors);
  // "12345" contains no separator at all, so it cannot be a unique ID. The message must appear and
  // the dialog must stay open for a correction.
  showTextSearch(d, MaterialStandardsEnums::SEARCH_UNIQUE_ID, "12345");
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("This is not a valid unique ID number."), std::string::npos);
    ModalDriver::accept(box);
  });
  send(&d, SearchByTextComposition::ID_TEXT_SEARCH);
  EXPECT_TRUE(d.shown());
}

// Runs a composition search from end to end: the dialog builds the query text, CompositionMatch
// turns it into record indexes, the results window lists those, and the chosen row has to lead
// back to the index of the right record.
TEST_F(SearchWindows, CompositionSearchForStainlessSteelsOpensTheRightMaterial) {
  FXArray<Material> steels;
  const long count = loadSteels(steels);
  // Guards the rest of the test: with few or no records loaded, the checks on the hits would say
  // little.
  ASSERT_GT(count, 50);
  SearchByTextComposition d(owner, 0, colors);
  setDefaultData(d);
  EXPECT_EQ(d.getCurrentBase(), CompositionTables::FE_BASE);
  FXString query;
  ModalDriver::expect("SearchByTextComposition", [&](FXTopWindow*) {
    // Row 0 of the additions gets chromium between 16 and 20. The base is not touched, since iron
    // is the default that was checked above.
    d.chooseItem(0, itemIndex("Cr"));
    d.getMinField(0)->setText("16");
    d.getMaxField(0)->setText("20");
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("search_composition.png");
    send(&d, SearchByTextComposition::ID_SEARCH_COMPO);
  });
  ASSERT_TRUE(d.execute(PLACEMENT_OWNER));
  bool textMode = true;
  d.getData(&textMode, nullptr, nullptr, nullptr, &query, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, true, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(textMode);
  // The query holds the base, a bar, and then for each row the symbol, the two limits with four
  // decimals and a flag. before('|', 2) keeps what stands before the second bar, that is the base
  // and the first row; what follows for the other rows is not compared.
  ASSERT_EQ(std::string(query.before('|', 2).text()), "Fe|Cr 16.0000 20.0000 0 ");

  // The stainless steels that exist: the records whose chromium reaches 16 to 20 %.
  const std::vector<long> hits = CompositionMatch::find(steels, 0, count - 1, query);
  ASSERT_FALSE(hits.empty());
  for (long i : hits) {
    // The blank before "Cr" makes the search look for an entry that starts with the symbol. "bal.
    // Fe" has to stand at position 0, because iron as the balance is what the chosen base asks
    // for.
    const FXString c = steels[i].getComposition();
    EXPECT_GE(c.find(" Cr"), 0) << steels[i].getFullName().text();
    EXPECT_EQ(c.find("bal. Fe"), 0) << c.text();
  }
  // One record that must be found and one that must not. "19-9 DX" is matched by its full name and
  // has to exist; the ARMCO search stops at the first record with that word in its name.
  long dx = -1;
  for (long i = 0; i < count; ++i)
    if (steels[i].getFullName() == "19-9 DX") dx = i;
  ASSERT_GE(dx, 0);
  EXPECT_NE(std::find(hits.begin(), hits.end(), dx), hits.end());
  long armco = -1;
  for (long i = 0; i < count && armco < 0; ++i)
    if (steels[i].getFullName().find("ARMCO") >= 0) armco = i;
  EXPECT_EQ(std::find(hits.begin(), hits.end(), armco), hits.end());

  // The results are filled in the order of the hits, so a position in hits is also a row of the
  // list; the row computed below relies on this. The sort key is the name in capitals, which makes
  // a later sort ignore case.
  std::vector<SearchResults> results(hits.size());
  for (size_t k = 0; k < hits.size(); ++k) {
    results[k].materialIndex = hits[k];
    results[k].displayText = steels[hits[k]].getFullName();
    results[k].sortKey = FXString(results[k].displayText).upper();
    results[k].compositionText = steels[hits[k]].getComposition();
  }
  const FXString header = "Material";
  PopUpMatLists list(owner, 1, 0, nullptr, true, true, false, false, &header, colors);
  list.setData(0, (int)results.size(), results.data(), false, '\t', 75, 0, "", OutputOptions::Formatting());
  const int row = (int)(std::find(hits.begin(), hits.end(), dx) - hits.begin());
  ModalDriver::expect("PopUpMatLists", [&](FXTopWindow*) {
    list.getList()->setCurrentItem(row);
    list.getList()->selectItem(row);
    // Choosing a row from code sends no message in FOX, so the click is delivered by hand. Without
    // it the window would not learn of the new row as it does from a user's click.
    list.handle(list.getList(), FXSEL(SEL_CLICKED, PopUpMatLists::ID_LIST), nullptr);
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("search_results.png");
    send(&list, PopUpMatLists::ID_GOTO);
  });
  ASSERT_TRUE(list.execute(PLACEMENT_OWNER));
  long chosen = -1;
  // Starts as true so that the false expected below shows that getData() really wrote it. The
  // chosen value is the record's index in steels and not the row in the list.
  bool again = true;
  list.getData(&chosen, &again, nullptr);
  EXPECT_EQ(chosen, dx);
  EXPECT_FALSE(again);
  EXPECT_NE(std::string(list.getCompositionField()->getText().text()).find("Cr"), std::string::npos);
}

TEST_F(SearchWindows, ItemPaneChoosesTheRowsElementAndDuplicatesAreRefused) {
  SearchByTextComposition d(owner, 0, colors);
  showComposition(d);
  // The choice is scheduled before the click, because the click opens the pane and comes back only
  // after something was chosen there. The symbol's command ID is ID_ITEM_FIRST plus its position
  // in the table of elements.
  GuiTest::runLater(100, [&]() {
    // An ASSERT inside a lambda leaves the lambda only; the test itself goes on after the click.
    ASSERT_NE(d.getItemPane(), nullptr);
    GuiTest::screenshotWhenAsked("search_item_pane.png");
    send(&d, SearchByTextComposition::ID_ITEM_FIRST + itemIndex("Ni"));
  });
  // Rows count from 0, so this is the second one. The choice in the pane names no row: the dialog
  // has to remember whose button opened it.
  FXButton* first = d.getAdditionButton(1);
  GuiTest::clickPointer(first, first->getWidth() / 2, first->getHeight() / 2);
  EXPECT_EQ(std::string(d.getAdditionButton(1)->getText().text()), "Ni");
  // Choosing the same element for a second row is accepted here. The duplicate is noticed when the
  // search is started.
  d.chooseItem(3, itemIndex("Ni"));
  // Both rows get valid limits, so the duplicate is the one thing the search can object to.
  for (int r : {1, 3}) {
    d.getMinField(r)->setText("1");
    d.getMaxField(r)->setText("2");
  }
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("You cannot pick the same element more than once."), std::string::npos);
    ModalDriver::accept(box);
  });
  send(&d, SearchByTextComposition::ID_SEARCH_COMPO);
  EXPECT_TRUE(d.shown());
  // Switching to another metal base keeps the rows; glasses clear them.
  click(d.getBaseButton(15));
  EXPECT_EQ(std::string(d.getAdditionButton(1)->getText().text()), "Ni");
  click(d.getBaseButton(26));
  EXPECT_EQ(std::string(d.getAdditionButton(1)->getText().text()), "--");
  EXPECT_FALSE(d.getAdditionButton(5)->isEnabled());
}

// Press and release are sent separately because the button sends its command on release and the
// pane opens inside that call. The button therefore has to look released before its handler is
// done, while the pane is still up.
TEST_F(SearchWindows, AnAdditionButtonLooksReleasedOnceItsPaneOpens) {
  SearchByTextComposition d(owner, 0, colors);
  showComposition(d);
  FXButton* addition = d.getAdditionButton(2);
  const int x = addition->getWidth() / 2, y = addition->getHeight() / 2;
  GuiTest::pressPointer(addition, x, y);
  EXPECT_EQ(addition->getState(), STATE_DOWN);  // pressed while the mouse button is down
  // No button state is -1, so a callback that did not run cannot pass for STATE_UP.
  int stateWhilePaneOpen = -1;
  GuiTest::runLater(100, [&]() {
    stateWhilePaneOpen = addition->getState();
    GuiTest::screenshotWhenAsked("search_composition_addition_pane.png");
    send(&d, SearchByTextComposition::ID_ITEM_FIRST + itemIndex("Mo"));
  });
  GuiTest::releasePointer(addition, x, y);
  EXPECT_EQ(stateWhilePaneOpen, STATE_UP);
  EXPECT_EQ(addition->getState(), STATE_UP);
  EXPECT_EQ(std::string(addition->getText().text()), "Mo");
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("search_composition_addition_released.png");
}

TEST_F(SearchWindows, TypedSaltNamesChooseTheSalt) {
  SearchByTextComposition d(owner, 0, colors);
  // A stored query is put back into the rows as the dialog is filled. The limits are formatted
  // anew: 10.0000 shows as "10.000" in the minimum field and 20.0000 as "20.00" in the maximum
  // field.
  setDefaultData(d, "Salts|NaCl 10.0000 20.0000 0 |");
  EXPECT_EQ(std::string(d.getAdditionButton(0)->getText().text()), "NaCl");
  EXPECT_EQ(std::string(d.getMinField(0)->getText().text()), "10.000");
  EXPECT_EQ(std::string(d.getMaxField(0)->getText().text()), "20.00");
  EXPECT_FALSE(d.getAdditionButton(4)->isEnabled());
  // A typed salt name is compared without regard to case, and the button gets the spelling of the
  // table: "kcl" becomes "KCl".
  d.enterSaltName(1, "kcl");
  EXPECT_EQ(std::string(d.getAdditionButton(1)->getText().text()), "KCl");
  d.create();
  // Queued before the call, since enterSaltName() itself opens the message and waits for it. The
  // unknown name is quoted as typed, and the row stays empty.
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("\"XyZ\" was not found"), std::string::npos);
    ModalDriver::accept(box);
  });
  d.enterSaltName(2, "XyZ");
  EXPECT_EQ(std::string(d.getAdditionButton(2)->getText().text()), "--");
}

TEST_F(SearchWindows, ResultsTitleCountsNoSeparators) {
  SearchResults r[3];
  r[0].displayText = "Alpha";
  r[1].displayText = "-----";
  r[2].displayText = "Beta";
  const FXString header = "Material";
  PopUpMatLists list(owner, 1, 0, nullptr, false, false, false, false, &header, colors);
  // Of the three rows, the one made of dashes is a separator and is left out of the count, which
  // gives 2. The text "Al" does not narrow the count either: "Beta" is still included.
  list.setData(0, 3, r, false, '\t', 75, 0, "Al", OutputOptions::Formatting());
  EXPECT_EQ(std::string(list.getTitle().text()), "Search results (2 materials found)");
}

TEST_F(SearchWindows, MultiPlotTakesWhatFitsAndSaysHowManyWereSkipped) {
  std::vector<SearchResults> r(8);
  for (int i = 0; i < 8; ++i) {
    r[i].materialIndex = 100 + i;
    r[i].displayText = FXString().format("M%d", i);
  }
  const FXString header = "Material";
  PopUpMatLists list(owner, 1, 0, nullptr, false, false, true, false, &header, colors);
  // With a limit of 75 and 70 already taken, 5 of the 8 selected materials fit and 3 are skipped.
  // The first five in list order go in, so the data are the indexes 100 to 104, each followed by
  // the ';' given here.
  list.setData(0, 8, r.data(), false, ';', 75, 70, "", OutputOptions::Formatting());
  list.create();
  send(&list, PopUpMatLists::ID_SELECT_ALL);
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("You can only add 75 materials to the Multi-plot materials. 3 were skipped over."),
              std::string::npos);
    ModalDriver::accept(box);
  });
  send(&list, PopUpMatLists::ID_ADD_TO_MULTI_PLOT);
  EXPECT_EQ(std::string(list.getMultiPlotData().text()), "100;101;102;103;104;");
  EXPECT_EQ(std::string(list.getMultiPlotButton()->getText().text()), "Add to Multi-plot (75/75)");
}

TEST_F(SearchWindows, OneColumnListShowsNoTabAfterSortingWhileCopyListKeepsThem) {
  SearchResults r[3];
  // Mixed case is deliberate: "alpha" sorts before "Beta" only through the capitalised keys, since
  // by plain character codes 'B' (66) comes before 'a' (97).
  const char* texts[3] = {"Beta\t", "alpha\t", "Gamma"};  // a name and its empty designation column
  for (int i = 0; i < 3; ++i) {
    r[i].materialIndex = i;
    r[i].displayText = texts[i];
    r[i].sortKey = FXString(texts[i]).upper();
  }
  const FXString header = "Matched text";
  PopUpMatLists list(owner, 1, 0, nullptr, false, false, false, false, &header, colors);
  list.setData(0, 3, r, false, '\t', 75, 0, "", OutputOptions::Formatting());
  list.create();
  list.show(PLACEMENT_OWNER);
  auto items = [&]() {
    std::vector<std::string> v;
    for (int i = 0; i < list.getList()->getNumItems(); ++i) v.push_back(list.getList()->getItemText(i).text());
    return v;
  };
  // Copies the list and then asks the window for the clipboard text, as another program pasting it
  // would. This yields the stored rows with their tabs, while items() above yields what is drawn.
  auto copied = [&]() {
    send(&list, PopUpMatLists::ID_COPY_LIST);
    FXString text;
    list.getDNDData(FROM_CLIPBOARD, FXWindow::stringType, text);
    return std::string(text.text());
  };
  EXPECT_EQ(items(), (std::vector<std::string>{"Beta", "alpha", "Gamma"}));
  EXPECT_EQ(copied(), "Beta\t\nalpha\t\nGamma\n");
  send(&list, PopUpMatLists::ID_HEADER_BUTTON);  // Z to A
  send(&list, PopUpMatLists::ID_HEADER_BUTTON);  // A to Z
  EXPECT_EQ(items(), (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
  // The copy follows the order on the screen, and each row kept its own tab while it moved:
  // "Gamma" had none and gets none.
  EXPECT_EQ(copied(), "alpha\t\nBeta\t\nGamma\n");
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("search_results_sorted.png");
}

TEST_F(SearchWindows, DoubleClickOnASeparatorRowKeepsTheWindowOpen) {
  SearchResults r[3];
  const char* names[3] = {"Alpha", "-----", "Beta"};
  for (int i = 0; i < 3; ++i) {
    r[i].materialIndex = i;
    r[i].displayText = names[i];
  }
  const FXString header = "Material";
  PopUpMatLists list(owner, 1, 0, nullptr, false, false, false, false, &header, colors);
  list.setData(0, 3, r, false, '\t', 75, 0, "", OutputOptions::Formatting());
  // Both steps happen in one modal run. The double click on the dashes must leave the window up,
  // which can be checked only in here, before the button closes it and lets execute() return.
  ModalDriver::expect("PopUpMatLists", [&](FXTopWindow*) {
    list.getList()->setCurrentItem(1);
    list.handle(list.getList(), FXSEL(SEL_DOUBLECLICKED, PopUpMatLists::ID_LIST), nullptr);
    EXPECT_TRUE(list.shown());
    send(&list, PopUpMatLists::ID_GOTO);
  });
  ASSERT_TRUE(list.execute(PLACEMENT_OWNER));
  long chosen = -1;
  // The current row did not change between the two steps, so its materialIndex, 1, is what comes
  // back.
  list.getData(&chosen, nullptr, nullptr);
  EXPECT_EQ(chosen, 1);
}

// Pastes into the search field (100 characters) and the year fields (4):
// what fits goes in, a longer text keeps its first characters, whole.
TEST_F(SearchWindows, APasteKeepsWhatFitsOfItInTheSearchFieldAndTheYears) {
  SearchByTextComposition d(owner, SearchByTextComposition::TEXT_MODE, colors);
  showTextSearch(d, MaterialStandardsEnums::SEARCH_REFERENCES, "");
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&d));
  // 40 + 9 + 51 = 100 characters, exactly the limit. The run of different letters in the middle
  // would expose a paste that lost or moved a part, which a text of one repeated letter would
  // hide.
  const std::string hundred = std::string(40, 'a') + "bcdefghij" + std::string(51, 'k');
  const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
  struct Case {
    FXTextField* field;
    std::string held, pasted, kept;
  };
  // The limit counts characters and not bytes: 98 letters and two euro signs are 100 characters in
  // 104 bytes, and the third sign is left out whole. "steel " takes 6 places, so 94 characters of
  // the pasted text follow it. In the year field "20245" keeps "2024".
  const Case cases[] = {
      {d.getSearchField(), "", std::string(60, 'x'), std::string(60, 'x')},
      {d.getSearchField(), "", std::string(63, 'x'), std::string(63, 'x')},
      {d.getSearchField(), "", hundred, hundred},
      {d.getSearchField(), "", std::string(10000, 'z'), std::string(100, 'z')},
      {d.getSearchField(), "", hundred + "more", hundred},
      // Characters of two and three bytes: the cut falls after the 100th.
      {d.getSearchField(), "", std::string(99, 'x') + e + "yy", std::string(99, 'x') + e},
      {d.getSearchField(), "", std::string(98, 'x') + euro + euro + euro, std::string(98, 'x') + euro + euro},
      // Typed first, then pasted at the end: the room left is filled.
      {d.getSearchField(), "steel ", hundred, "steel " + hundred.substr(0, 94)},
      {d.getStartYearField(), "", "1995", "1995"},
      {d.getEndYearField(), "", "20245", "2024"},
  };
  for (const Case& c : cases) {
    c.field->setText(FXString(c.held.data(), (FXint)c.held.size()));
    // Setting the text from code does not decide where the paste lands, so the cursor is put at
    // the end explicitly.
    c.field->setCursorPos(c.field->getText().length());
    DialogTestActions::paste(c.field, c.pasted);
    const FXString shown = c.field->getText();
    // Compared by length and not as a terminated string, so a stray zero byte or a character cut
    // in half would show as a difference.
    EXPECT_EQ(std::string(shown.text(), (size_t)shown.length()), c.kept) << c.pasted.size() << " bytes pasted";
  }
  // All of it chosen: the paste takes its place.
  d.getSearchField()->setText(FXString(hundred.c_str()));
  // The field is full, yet the paste has to go in: the selected text is about to be replaced, so
  // its 100 characters count as free room.
  d.getSearchField()->selectAll();
  DialogTestActions::paste(d.getSearchField(), std::string(10000, 'q'));
  EXPECT_STREQ(d.getSearchField()->getText().text(), std::string(100, 'q').c_str());
  // A longer text the program put there (a search kept from an older
  // version) still shortens key by key, and takes nothing more.
  d.getSearchField()->setText(FXString(std::string(150, 'o').c_str()));
  d.getSearchField()->setCursorPos(150);
  // A zeroed event with just the type and key set is handed straight to the field. With the cursor
  // at the end, Backspace takes one character off, 150 to 149; that is still above the limit of
  // 100, so the paste below adds nothing.
  FXEvent key{};
  key.type = SEL_KEYPRESS;
  key.code = KEY_BackSpace;
  d.getSearchField()->handle(d.getSearchField(), FXSEL(SEL_KEYPRESS, 0), &key);
  EXPECT_EQ(d.getSearchField()->getText().length(), 149);
  DialogTestActions::paste(d.getSearchField(), "x");
  EXPECT_EQ(d.getSearchField()->getText().length(), 149);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&d));
  GuiTest::screenshotWhenAsked("search_field_long_paste.png");
}

TEST_F(SearchWindows, QuickSearchReturnsTheTextAsTyped) {
  QuickSearchFromListBoxWindow q(owner, colors, " 304 ", true, false, "Iron");
  EXPECT_EQ(std::string(q.getTitle().text()), "Searching: Iron");
  FXString text;
  // Both flags start as the opposite of what is expected, so an output that getData() left
  // untouched would fail the test.
  bool again = false, remember = true;
  q.getData(&text, &again, &remember);
  EXPECT_EQ(std::string(text.text()), " 304 ");
  EXPECT_TRUE(again);
  EXPECT_FALSE(remember);
}

// Two materials of one name: "Go to material" opens the one in the row.
class SearchReportWindow : public SearchWindows, protected SearchReportRecords {
protected:
  void SetUp() override {
    SearchWindows::SetUp();
    // Room for three records. The window gets the address of this array and of the options, so
    // both are members that outlive it.
    materials.no(3);
    const char* names[3] = {"Twin", "Other", "Twin"};
    const char* compositions[3] = {"bal. Fe, 12 Cr (wt %)", "bal. Ni (wt %)", "bal. Fe, 18 Cr (wt %)"};
    const double x[2] = {300, 800};
    // Polynomials with a single coefficient are constants, so the conductivities are 30, 90 and 15
    // at any temperature from 300 to 800. The order of the records is thus neither ascending nor
    // descending, and the two Twins differ in value as well as in composition.
    const FXString eq[3][1] = {{"3.0E+01"}, {"9.0E+01"}, {"1.5E+01"}};
    for (int i = 0; i < 3; ++i) {
      materials[i].setFullName(names[i]);
      materials[i].setFullNamePlainText(names[i]);
      materials[i].setComposition(compositions[i]);
      materials[i].setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "", "", 0, 1,
                           EquationTypeEnums::POLYNOMINAL, x, eq[i], "1");
    }
    // One flag per material class; only the second is set, which ticks getMaterialTypeCheck(1).
    // The test without a class unticks just that one.
    options.searchReportCheckedMaterialTypes = "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    options.searchReportConstraints[0] = 400;
    window = new SearchReport(owner, "Search/Report", &materials, 1, 1, colors, &options, 0, 1);
    SearchReport::Context c = context();
    c.userDirectory = "/tmp";
    window->setData(c);
    window->create();
    window->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(100);
  }
  void TearDown() override {
    // The window goes before the base TearDown() deletes its owner.
    delete window;
    SearchWindows::TearDown();
  }
  // Includes the conductivity and runs the report without limits. Afterwards row 0 holds the
  // titles and rows 1 to 3 the three records in their original order, names in column 0 and values
  // in column 1.
  void report() {
    click(window->getIncludeCheck(DefinePropNames::THERMAL_CONDUCTIVITY));
    send(window, SearchReport::ID_GET_RESULTS);
  }
  std::string cell(int r, int c) { return window->getResultsTable()->getItemText(r, c).text(); }
  // Sets both the current cell and the selection, as a user's click on a row does. They are
  // separate in FXTable, and other tests here change just one of them.
  void selectRow(int r) {
    window->getResultsTable()->setCurrentItem(r, 0);
    window->getResultsTable()->selectRow(r);
  }

  FXArray<Material> materials;
  SearchReport* window = nullptr;
};

// A limit field grows to the number a unit change shows in it, and no
// further: a limit of thousands of digits from a damaged settings file
// shows from its start in a field no wider than the longest converted
// number, and the window still fits the screen.
class SearchReportLongLimit : public SearchWindows, protected SearchReportRecords {};

TEST_F(SearchReportLongLimit, ShowsFromItsStartInAFieldOfBoundedWidth) {
  std::vector<SearchSettingsText::PropertyState> states(SearchSettingsText::NUM_PROPERTIES);
  // The first text is the lower limit, 5000 digits, and the second the upper one. The short upper
  // limit serves as comparison: its field must keep the ordinary number of columns.
  states[DefinePropNames::DENSITY] = {true, false, FXString(std::string(5000, '9').c_str()), "5"};
  // Written with the program's own writer, so the window reads the limit as it would from saved
  // settings and the test does not spell out the format.
  options.searchSettingsStr = SearchSettingsText::writeProperties(states);
  FXArray<Material> none;
  SearchReport window(owner, "Search/Report", &none, 1, 1, colors, &options, 0, 1);
  window.setData(context());
  window.create();
  window.show(PLACEMENT_OWNER);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&window));
  FXTextField* lower = window.getLowerField(DefinePropNames::DENSITY);
  // The text itself is not shortened. Only the width of the field is bounded, so the limit is kept
  // in full while the window still fits the screen.
  ASSERT_EQ(lower->getText().length(), 5000);
  EXPECT_EQ(lower->getNumColumns(), SearchReport::LONGEST_CONVERTED_LIMIT);
  EXPECT_TRUE(lower->isPosVisible(0));
  EXPECT_EQ(window.getUpperField(DefinePropNames::DENSITY)->getNumColumns(), SearchReport::LIMIT_COLUMNS);
  EXPECT_LT(window.getDefaultWidth(), GuiTest::app()->getRootWindow()->getWidth());
}

TEST_F(SearchReportWindow, GoToMaterialOpensTheMaterialOfTheRow) {
  report();
  ASSERT_EQ(window->getResultsTable()->getNumRows(), 4);
  EXPECT_EQ(cell(0, 0), "Material");
  EXPECT_EQ(cell(3, 0), "Twin");
  GuiTest::runEventsFor(150);
  GuiTest::screenshotWhenAsked("search_report.png");
  // Row 3 is the record with index 2. It shares its name with index 0, so a lookup by name could
  // open the wrong sheet; the composition, 18 Cr against 12 Cr, tells the two apart.
  selectRow(3);
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* modal) {
    MaterialDataForm* sheet = dynamic_cast<MaterialDataForm*>(modal);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(std::string(sheet->getMaterial().getComposition().text()), "bal. Fe, 18 Cr (wt %)");
    ModalDriver::cancel(modal);
  });
  send(window, SearchReport::ID_GOTO_MATERIAL);
  EXPECT_EQ(window->getGotoMaterialIndex(), 2);
}

// The window's own units dialog leaves the "at T = " of the data sheet it
// opens at its temperature: 293 K becomes 19.85 C (it stayed 293, in C).
TEST_F(SearchReportWindow, UnitsChangedHereKeepTheSheetsTemperature) {
  // The units are global to the program, so they are copied here and put back in the last line for
  // the tests that follow.
  const UnitsIndexClass unitsBefore = __global_unitsIndexClass;
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::KELVIN);
  // The starting point of the conversion: 293 K - 273.15 = 19.85 C, the value expected in the
  // sheet.
  ASSERT_STREQ(form.singleTemperatureUnitsStr.text(), "293");
  ModalDriver::expect("UnitsWindow", [](FXTopWindow* modal) {
    UnitsWindow* units = static_cast<UnitsWindow*>(modal);
    // Individual units are switched on first, so that the temperature unit can be chosen by
    // itself.
    click(units->getMethodRadio(UnitGroups::INDIVIDUAL_UNITS));
    click(units->getUnitRadio(UnitGroups::TEMPERATURE, UnitsNamesEnums::CELSIUS));
    ModalDriver::accept(modal);
  });
  // Changed before the report is run, so the sheet opened later comes from a window that has
  // already been through the conversion.
  send(window, SearchReport::ID_UNITS);
  report();
  selectRow(3);
  std::string shown;
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* modal) {
    MaterialDataForm* sheet = static_cast<MaterialDataForm*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    shown = sheet->getSingleTemperatureField()->getText().text();
    ModalDriver::cancel(modal);
  });
  send(window, SearchReport::ID_GOTO_MATERIAL);
  EXPECT_EQ(shown, "19.85");
  __global_unitsIndexClass = unitsBefore;
}

TEST_F(SearchReportWindow, OrderingAlternatesAndKeepsTheMaterialOfEachRow) {
  report();
  FXTable* t = window->getResultsTable();
  t->selectColumn(1);
  send(window, SearchReport::ID_ORDER_VALUES);  // ascending: 15, 30, 90 (in the unit shown)
  // Reads the number out of the cell's text. Just the order of the rows is compared, so the test
  // holds in whatever unit the column is shown.
  auto value = [&](int r) { return ResultsTableOrdering::cellNumber(t->getItemText(r, 1)); };
  EXPECT_LT(value(1), value(2));
  EXPECT_LT(value(2), value(3));
  EXPECT_EQ(cell(3, 0), "Other");
  // The titles take no part in the sorting and stay in row 0.
  EXPECT_EQ(cell(0, 0), "Material");
  // The flag tells the direction of the next press, so after an ascending run it is false.
  EXPECT_FALSE(window->getOrderAscending());
  t->selectColumn(1);
  send(window, SearchReport::ID_ORDER_VALUES);  // descending
  EXPECT_GT(value(1), value(2));
  EXPECT_EQ(cell(1, 0), "Other");
  // The chosen column is dropped first, so that the row chosen next is the whole selection. After
  // the descending run the rows hold 90, 30 and 15, and row 3 must still lead to index 2 although
  // the rows have moved.
  t->killSelection();
  selectRow(3);  // the Twin with 15
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* modal) { ModalDriver::cancel(modal); });
  send(window, SearchReport::ID_GOTO_MATERIAL);
  EXPECT_EQ(window->getGotoMaterialIndex(), 2);
}

TEST_F(SearchReportWindow, DecimalCommasRerunTheSearch) {
  report();
  // Makes sure there is a point to replace; without it the check after the click could pass on a
  // whole number.
  ASSERT_NE(cell(1, 1).find('.'), std::string::npos);
  // No "Get results" follows: the tick alone has to fill the table again and store the choice in
  // the options.
  click(window->getDecimalCommaCheck());
  EXPECT_EQ(cell(1, 1).find('.'), std::string::npos);
  EXPECT_NE(cell(1, 1).find(','), std::string::npos);
  EXPECT_TRUE(options.replaceDecimalCommaSearch);
}

TEST_F(SearchReportWindow, NoMaterialClassOnlySaysSo) {
  click(window->getMaterialTypeCheck(1), false);
  click(window->getIncludeCheck(DefinePropNames::THERMAL_CONDUCTIVITY));
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("You must include at least 1 type of material type. (E6)"),
              std::string::npos);
    ModalDriver::accept(box);
  });
  send(window, SearchReport::ID_GET_RESULTS);
  // The run stops at the message, so the first row below the titles stays empty.
  EXPECT_TRUE(cell(1, 0).empty());
}

TEST_F(SearchReportWindow, SearchWithEqualLimitsMarksThemAndListsNothing) {
  // Limits belong to the search, not to the report the window starts with, so the mode is changed
  // first. Equal limits of 5 and 5 leave no range to search: both fields are filled, the lower one
  // is checked for the red mark, and with no rows there is no material to go to.
  click(window->getSearchRadio());
  click(window->getIncludeCheck(DefinePropNames::THERMAL_CONDUCTIVITY));
  window->getLowerField(DefinePropNames::THERMAL_CONDUCTIVITY)->setText("5");
  window->getUpperField(DefinePropNames::THERMAL_CONDUCTIVITY)->setText("5");
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("(E8)"), std::string::npos);
    ModalDriver::accept(box);
  });
  send(window, SearchReport::ID_GET_RESULTS);
  EXPECT_EQ(window->getLowerField(DefinePropNames::THERMAL_CONDUCTIVITY)->getBackColor(), FXRGB(255, 0, 0));
  EXPECT_FALSE(window->getGotoMaterialButton()->isEnabled());
}

TEST_F(SearchReportWindow, RightClickWithoutASelectedRowIsIgnored) {
  report();
  // The table has rows, but none is selected, so the right button has nothing to offer a menu for
  // and no pane may be created.
  window->getResultsTable()->killSelection();
  FXEvent e;
  e.moved = false;
  e.root_x = e.root_y = 10;
  window->handle(window->getResultsTable(), FXSEL(SEL_RIGHTBUTTONPRESS, SearchReport::ID_TABLE), &e);
  EXPECT_EQ(window->getPopUpPane(), nullptr);
}

TEST_F(SearchReportWindow, GoToMaterialInTheHeaderRowSaysWhy) {
  report();
  // Only the current cell is set, without a selection. Row 0 holds the titles and stands for no
  // material, so a message explains this and the index stays at -1, meaning none chosen.
  window->getResultsTable()->setCurrentItem(0, 0);
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_NE(ModalDriver::textOf(box).find("(E1)"), std::string::npos);
    ModalDriver::accept(box);
  });
  send(window, SearchReport::ID_GOTO_MATERIAL);
  EXPECT_EQ(window->getGotoMaterialIndex(), -1);
}

TEST_F(SearchReportWindow, SavedTableHasOneTabEndedLinePerRow) {
  report();
  // A folder of its own: two runs of this test at once must not share a file.
  const std::string path = ProgramRun::makeTempDir() + "/report.xls";
  ASSERT_TRUE(window->saveSearchReportResults(path.c_str()));
  std::ifstream in(path);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    // Two columns, the name and the conductivity, with a tab after each and not just between them,
    // give two tabs a line. The four lines counted below are the titles and the three records.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
  }
  EXPECT_EQ(lines, 4);
  std::remove(path.c_str());
}

// A user's click with the pointer: press and release through the server.
void press(FXWindow* button) { GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2); }

// The tool bar's buttons by their tips, with their icons.
std::vector<std::string> toolTips(FXToolBar* bar, int* withIcon) {
  std::vector<std::string> tips;
  *withIcon = 0;
  // Walks the bar's children in order. The cast leaves out whatever is not a button, such as the
  // grip, so the tips come back in the order of the buttons.
  for (FXWindow* w = bar->getFirst(); w; w = w->getNext())
    if (FXButton* b = dynamic_cast<FXButton*>(w)) {
      tips.push_back(b->getTipText().text());
      if (b->getIcon()) ++*withIcon;
    }
  return tips;
}

// Whole: at least as wide and high as it asks to be, and inside the window.
void expectWhole(FXWindow* w, FXWindow* window) {
  EXPECT_GE(w->getWidth(), w->getDefaultWidth());
  EXPECT_GE(w->getHeight(), w->getDefaultHeight());
  // The far corner of the widget, its own width and height, is translated into the coordinates of
  // the window; it must not lie beyond the window's right or bottom edge. The left and top edges
  // are not checked.
  FXint x = 0, y = 0;
  w->translateCoordinatesTo(x, y, window, w->getWidth(), w->getHeight());
  EXPECT_LE(x, window->getWidth());
  EXPECT_LE(y, window->getHeight());
}

TEST_F(SearchReportWindow, AtItsDefaultSizeTheQueryFitsAndTheTableShowsRowsNumberedFromOne) {
  report();
  GuiTest::runEventsFor(150);
  GuiTest::screenshotWhenAsked("search_report_default_size.png");
  // The measurements below hold for this size only, so any other size ends the test at once.
  ASSERT_EQ(window->getWidth(), 1000);
  ASSERT_EQ(window->getHeight(), 800);
  expectWhole(window->getMaterialTypesGroup(), window);
  for (int i = 0; i < SearchReportRanges::NUM_CLASS_CHECKS; ++i) expectWhole(window->getMaterialTypeCheck(i), window);
  expectWhole(window->getTemperatureField(), window);
  // Six results below the titles row, though the options hold a split for a
  // table of two rows.
  FXTable* t = window->getResultsTable();
  // Height left for rows once the column header and the horizontal scroll bar are taken off.
  const int rowsHigh = t->getHeight() - t->getColumnHeaderHeight() - t->horizontalScrollBar()->getHeight();
  EXPECT_GE(rowsHigh, 7 * t->getDefRowHeight());  // the titles row and six results
  // The titles row carries no number, so the number beside a row equals its table row: row 1 is
  // the first result and shows "1".
  EXPECT_EQ(std::string(t->getRowText(0).text()), "");
  EXPECT_EQ(std::string(t->getRowText(1).text()), "1");
  EXPECT_EQ(std::string(t->getRowText(3).text()), "3");
  // The property rows keep some room above the conditions.
  EXPECT_GE(window->getPropertyGroupBox(0)->getParent()->getParent()->getHeight(),
            2 * window->getPropertyGroupBox(0)->getHeight());
}

TEST_F(SearchReportWindow, AtItsDefaultSizeTheGridShowsWholeRowsAndTheWheelMovesItByRows) {
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  ASSERT_EQ(window->getHeight(), 800);
  using DP = DefinePropNames;
  FXGroupBox* first = window->getPropertyGroupBox(DP::propertyOrderInUI[0]);
  FXGroupBox* below = window->getPropertyGroupBox(DP::propertyOrderInUI[5]);  // the next row, same column
  // Distance from one row of groups to the next, including the gap between them. Positions 0 and 5
  // of the screen order share a column, so five groups stand side by side.
  const int pitch = below->getY() - first->getY();
  ASSERT_GT(pitch, first->getHeight() - 1);
  // The group's parent is the grid's content, and the parent of that is the scroll window.
  FXScrollWindow* grid = static_cast<FXScrollWindow*>(first->getParent()->getParent());
  GuiTest::screenshotWhenAsked("search_report_grid_default_size.png");
  // Three rows of groups at least, whole, with the conditions and six result rows.
  EXPECT_GE(grid->getViewportHeight(), 3 * pitch) << "pitch " << pitch;
  // A wheel notch moves the grid by whole rows, at least one, as does an arrow click.
  GuiTest::app()->setWheelLines(1);
  // The scroll position is 0 at the top and becomes negative further down, so the old value minus
  // the new one is the distance moved, as a positive number.
  const int top = grid->getYPosition();
  FXEvent wheel{};
  wheel.code = -120;  // one notch towards the user
  grid->handle(first, FXSEL(SEL_MOUSEWHEEL, 0), &wheel);
  const int moved = top - grid->getYPosition();
  EXPECT_GE(moved, pitch);
  // Being a multiple of the pitch is what keeps a row from being cut at the top edge. The line
  // size checked next gives an arrow click the same property, one row at a time.
  EXPECT_EQ(moved % pitch, 0) << moved << " by rows of " << pitch;
  EXPECT_EQ(grid->verticalScrollBar()->getLine(), pitch);
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("search_report_grid_scrolled.png");
}

TEST_F(SearchReportWindow, TheDockableToolBarOpensSpreadsheetFilesAndUnits) {
  FXToolBar* bar = window->getToolBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(dynamic_cast<FXDockSite*>(bar->getParent()), nullptr);
  EXPECT_NE(dynamic_cast<FXToolBarGrip*>(bar->getFirst()), nullptr);  // dragged out by its grip
  int withIcon = 0;
  EXPECT_EQ(toolTips(bar, &withIcon),
            (std::vector<std::string>{"Open Excel file...", "Units", "Temperature converter"}));
  EXPECT_EQ(withIcon, 3);
  // On this platform the File menu has no "Open Excel file...": the tool bar is the way.
  FXWindow* fileMenu = static_cast<FXMenuTitle*>(window->getMenuBar()->getFirst())->getMenu();
  for (FXWindow* w = fileMenu->getFirst(); w; w = w->getNext()) {
    if (FXMenuCommand* c = dynamic_cast<FXMenuCommand*>(w)) {
      EXPECT_EQ(c->getText().find("Open Excel"), -1) << c->getText().text();
    }
  }
  FXWindow* buttons[3];
  int n = 0;
  for (FXWindow* w = bar->getFirst(); w && n < 3; w = w->getNext())
    if (dynamic_cast<FXButton*>(w)) buttons[n++] = w;
  // Stops the test before an unset entry of buttons could be used.
  ASSERT_EQ(n, 3);
  // The converter button is not pressed here; its target and command are compared instead, and
  // another test sends that command and looks at the dialog.
  EXPECT_EQ(buttons[2]->getTarget(), window);
  EXPECT_EQ(buttons[2]->getSelector(), (FXSelector)SearchReport::ID_TEMPERATURE_CONVERTER);
  // Set inside the callbacks, so each one proves that the pointer click opened its own dialog.
  bool fileDialog = false, units = false;
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* modal) {
    fileDialog = true;
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("search_report_open_excel_file.png");
    ModalDriver::cancel(modal);
  });
  press(buttons[0]);
  ModalDriver::expect("UnitsWindow", [&](FXTopWindow* modal) {
    units = true;
    ModalDriver::cancel(modal);
  });
  press(buttons[1]);
  EXPECT_TRUE(fileDialog);
  EXPECT_TRUE(units);
}

// "Order values" pressed twice on a chosen column, the window drawn after
// each press: the program lives (an icon swapped in uncreated ended it at
// the next repaint), the rows are ordered one way and then the other, and
// the button shows the icon of the next direction.
TEST_F(SearchReportWindow, OrderValuesPressedTwiceOrdersBothWaysAndTheWindowDrawsItsIcon) {
  report();
  FXTable* t = window->getResultsTable();
  FXButton* order = window->getOrderValuesButton();
  auto value = [&](int r) { return ResultsTableOrdering::cellNumber(t->getItemText(r, 1)); };
  auto pressOrderValues = [&](const char* picture) {
    // The second argument makes the table report the change, as a click on the header does. The
    // window answers by naming the column on the button, which the next line reads.
    t->selectColumn(1, true);  // a click on the column's header
    EXPECT_STREQ(order->getText().text(), "Order values\n(TC)");
    press(order);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
    GuiTest::screenshotWhenAsked(picture);
  };
  pressOrderValues("search_report_ordered_ascending.png");
  EXPECT_LT(value(1), value(2));
  EXPECT_LT(value(2), value(3));
  // After ascending values the button carries the icon for descending, and after the second press
  // the other way round. A nonzero id means the icon exists on the server, which drawing it
  // requires.
  EXPECT_EQ(order->getIcon(), window->getOrderValuesIcon(false));
  EXPECT_NE(order->getIcon()->id(), 0u) << "an icon on the button exists on the display";
  pressOrderValues("search_report_ordered_descending.png");
  EXPECT_GT(value(1), value(2));
  EXPECT_GT(value(2), value(3));
  EXPECT_EQ(cell(0, 0), "Material");
  EXPECT_EQ(order->getIcon(), window->getOrderValuesIcon(true));
}

TEST_F(SearchReportWindow, UserPropertiesFollowTheLastPropertyAndALongListNameStaysInTheWindow) {
  // A copy, so the fixture's own window and options stay as they are. It is declared before the
  // second window, which holds its address, and so outlives it.
  SearchReportOptions more = options;
  // Names are separated by blanks. The extra ones at both ends and the double one in the middle
  // must not create empty entries: exactly two rows are added.
  more.userCustomPropertyNames = " HARDNESS  COLOUR ";
  SearchReport other(owner, "Search/Report", &materials, 1, 1, colors, &more, 0, 1);
  SearchReport::Context c;
  c.materialDataFormOptions = &form;
  c.currentListName = "PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))";
  other.setData(c);
  other.create();
  other.show(PLACEMENT_OWNER);
  GuiTest::runEventsFor(150);
  // The temperature always applies: marked yellow from the start, theme or not.
  EXPECT_EQ(other.getTemperatureField()->getBackColor(), FXRGB(255, 255, 0));
  ASSERT_EQ(other.getNumPropertyRows(), SearchReport::NUM_DATABASE_PROPERTIES + 2);
  EXPECT_EQ(std::string(other.getPropertyGroupBox(SearchReport::NUM_DATABASE_PROPERTIES)->getText().text()),
            "HARDNESS (User)");
  EXPECT_EQ(std::string(other.getPropertyGroupBox(SearchReport::NUM_DATABASE_PROPERTIES + 1)->getText().text()),
            "COLOUR (User)");
  // After every database property in the grid.
  FXWindow* last = other.getPropertyGroupBox(SearchReport::NUM_DATABASE_PROPERTIES + 1);
  // The last group added is also the last child of the grid, so nothing comes after the user's
  // properties.
  EXPECT_EQ(last->getParent()->getLast(), last);
  EXPECT_NE(std::string(other.getMaterialTypeCheck(0)->getText().text()).find("PVF/PVDF/PVC"), std::string::npos);
  expectWhole(other.getMaterialTypesGroup(), &other);
  expectWhole(other.getMaterialTypeCheck(0), &other);
  auto* scroll = dynamic_cast<FXScrollWindow*>(last->getParent()->getParent());
  ASSERT_NE(scroll, nullptr);
  // Far beyond the end on purpose: FOX limits the position to the content, so this scrolls to the
  // bottom whatever the height.
  scroll->setPosition(0, -100000);  // scrolled to the end of the properties
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("search_report_user_properties.png");
}

TEST_F(SearchReportWindow, GetResultsShowsTheWaitCursorUntilTheRowsOrAMessageAppear) {
  // The counter runs on through the whole process, so the test compares differences and not
  // absolute values.
  const long before = WaitCursor::timesShown();
  report();
  EXPECT_EQ(WaitCursor::timesShown(), before + 1);
  EXPECT_FALSE(WaitCursor::showing());
  click(window->getSearchRadio());
  window->getLowerField(DefinePropNames::THERMAL_CONDUCTIVITY)->setText("5");
  window->getUpperField(DefinePropNames::THERMAL_CONDUCTIVITY)->setText("5");
  // Starts as true, so the callback must really have looked. The wait cursor has to be gone by the
  // time the message is open, since the user is then expected to answer.
  bool waitingAtMessage = true;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    waitingAtMessage = WaitCursor::showing();
    ModalDriver::accept(box);
  });
  send(window, SearchReport::ID_GET_RESULTS);
  EXPECT_EQ(WaitCursor::timesShown(), before + 2);
  EXPECT_FALSE(waitingAtMessage);
}

// The temperature and the temperature range typed as a user types them:
// what each field shows and what "Get results" says.  The real-number field
// refuses the keys of letters; the whole-degree range field keeps every key
// (its old filter made 1e999 1999), and the run refuses what is no number
// it can take, never reading it as 0.
TEST_F(SearchReportWindow, TypedConditionsShowAsTypedAndWhatIsNoNumberIsRefused) {
  const std::string digits(10000, '9');
  // Pointers to the getters, so that a case can name its field in the table and the loop can fetch
  // it from the window.
  const auto T = &SearchReport::getTemperatureField, R = &SearchReport::getTemperatureRangeField;
  // Both fields needed: a conductivity at the temperature, a rupture
  // strength near its test temperature.
  const int TC = DefinePropNames::THERMAL_CONDUCTIVITY, RUPTURE = 22;
  const char* E18 = "You must specify a temperature above absolute zero. (E18)";
  const char* HOT = "The temperature is too high";
  const char* E11 = "You must specify a temperature range greater than 0. (E11)";
  const char* WHOLE = "You must specify a temperature range in whole degrees. (E11)";
  // The temperature field takes the keys of a number, exponent included: "1e999" is kept, "nan"
  // leaves nothing and "12abc" leaves 12, with which the run goes ahead. The range field keeps
  // everything and the run decides: "5.5" is a number but not whole, "12abc" is none, and 10000
  // nines exceed the largest 32-bit integer.
  struct Case {
    FXTextField* (SearchReport::*field)() const;
    std::string typed, shown;
    const char* says;  // the start of the message, or null when the run goes ahead
  } cases[] = {
      {T, "1e999", "1e999", "The temperature is too high: it can be at most 1e+300. (E18)"},
      {T, "-1e999", "-1e999", E18},
      {T, "1e301", "1e301", HOT},
      {T, "nan", "", E18},
      {T, "", "", E18},
      {T, "12abc", "12", nullptr},
      {T, "0", "0", E18},
      {T, digits, digits, HOT},
      {R, "1e999", "1e999", WHOLE},
      {R, "-1e999", "-1e999", WHOLE},
      {R, "1e301", "1e301", WHOLE},
      {R, "nan", "nan", E11},
      {R, "", "", E11},
      {R, "12abc", "12abc", E11},
      {R, "0", "0", E11},
      {R, "5.5", "5.5", WHOLE},
      {R, digits, digits, "The temperature range is too high: it can be at most 2147483647. (E11)"},
  };
  click(window->getIncludeCheck(TC));
  click(window->getIncludeCheck(RUPTURE));
  for (const Case& c : cases) {
    // A short label for failures, so a case of 10000 digits does not flood the output.
    const std::string what = c.typed.substr(0, 12);
    FXTextField* field = (window->*c.field)();
    // Both fields go back to valid values before each case, so the message can come only from the
    // one typed into next.
    window->getTemperatureField()->setText("400");
    window->getTemperatureRangeField()->setText("10");
    ASSERT_TRUE(field->isEnabled()) << what;
    DialogTestActions::typeKeys(field, c.typed);
    EXPECT_EQ(std::string(field->getText().text()), c.shown) << what;
    std::string said;
    // Queued only where a message is due: an expectation without a dialog would stay pending, and
    // a dialog without an expectation would count as unexpected.
    if (c.says)
      ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
        said = ModalDriver::textOf(box);
        ModalDriver::accept(box);
      });
    send(window, SearchReport::ID_GET_RESULTS);
    if (c.says) {
      EXPECT_NE(said.find(c.says), std::string::npos) << what << ": " << said;
      EXPECT_EQ(field->getBackColor(), FXRGB(255, 0, 0)) << what;
      // The table must be emptied by a refused run, also when an earlier case had filled it.
      EXPECT_TRUE(cell(0, 0).empty()) << what << ": no results";
    } else {
      EXPECT_EQ(cell(0, 0), "Material") << what << ": the run went ahead";
    }
    // Checked in each round, so that a missing message is reported with the case it belongs to and
    // not only in TearDown().
    EXPECT_EQ(ModalDriver::pending(), 0) << what;
  }
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  GuiTest::screenshotWhenAsked("search_report_typed_conditions.png");
}

TEST_F(SearchReportWindow, SettingsSurviveClosingAndReopening) {
  click(window->getIncludeCheck(51));
  window->getUpperField(51)->setText("7.5");
  long index = 0;
  bool bold = true;
  FXString last;
  // Read while the first window still exists. No material was opened, so the index is -1.
  window->getData(&index, &bold, &last);
  EXPECT_EQ(index, -1);
  // The second window shares the options object with the first one, and the tick and the limit of
  // 7.5 must come back through it. The material class ticked in SetUp() has to survive as well.
  SearchReport again(owner, "Search/Report", &materials, 1, 1, colors, &options, 0, 1);
  SearchReport::Context c;
  c.materialDataFormOptions = &form;
  again.setData(c);
  EXPECT_TRUE(again.getIncludeCheck(51)->getCheck());
  EXPECT_EQ(std::string(again.getUpperField(51)->getText().text()), "7.5");
  EXPECT_TRUE(again.getMaterialTypeCheck(1)->getCheck());
}

}  // namespace

// The converter is the program's own dialog, as from every other window;
// no separate program is looked for (it never was there and only said so).
TEST_F(SearchReportWindow, ConverterCommandOpensTheConverterDialogAt1600x1000) {
  // The screenshot is meant for this screen size, so on another one the test stops with a hint on
  // how to run it.
  ASSERT_TRUE(GuiTest::screenIs(1600, 1000)) << "run with VORU_TEST_SCREEN=1600x1000x24";
  std::string fahrenheit;
  ModalDriver::expect("RadeVovurezod", [&](FXTopWindow* modal) {
    RadeVovurezod* converter = static_cast<RadeVovurezod*>(modal);
    FXTextField* celsius = converter->getField(TemperatureConverter::CELSIUS);
    celsius->setText("100");
    // Setting the text from code sends no command, so it is sent by hand as if Enter had been
    // pressed; that makes the converter fill the other fields: 100 x 1.8 + 32 = 212.0.
    converter->handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
    fahrenheit = converter->getField(TemperatureConverter::FAHRENHEIT)->getText().text();
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("converter_from_search_report.png");
    ModalDriver::cancel(modal);
  });
  send(window, SearchReport::ID_TEMPERATURE_CONVERTER);
  EXPECT_EQ(fahrenheit, "212.0");
}
