// The options dialogs built on their own owner: the edge cases of each as
// the user meets them.
#include <gtest/gtest.h>

#include <fxkeys.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/ColorWindow.h"
#include "dialogs/ExcelCellDialog.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/RadeVovurezod.h"
#include "dialogs/UnitsWindow.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"

namespace MD = ModalDriver;
using namespace DialogTestActions;

// Stands in for the main window: keeps every preview message of the colour dialog.
class PreviewRecorder : public FXMainWindow {
  // Declares the FOX class data that the message map below is attached to; without it the window
  // could not receive the preview messages through onPreview.
  FXDECLARE(PreviewRecorder)
protected:
  // Needed by the object factory that FXIMPLEMENT generates, which creates an instance without
  // arguments. The tests use the public constructor.
  PreviewRecorder() {}

public:
  // One received preview: the id without the message type, and the value sent with it. For a tab
  // message the id carries the information, as lastTab shows.
  struct Message {
    int id;
    FXColor color;
  };
  explicit PreviewRecorder(FXApp* app)
      : FXMainWindow(app, "owner", nullptr, nullptr, DECOR_ALL, 50, 50, 600, 400) {}
  // The colour travels in the pointer argument itself and is not an address, so it is cast back
  // through an integer of pointer size. Returning 1 tells FOX that the message was handled.
  long onPreview(FXObject*, FXSelector sel, void* ptr) {
    messages.push_back({FXSELID(sel), (FXColor)(FXuval)ptr});
    return 1;
  }
  /// The last colour sent with an id (0 when none was).
  FXColor last(int id) const {
    // Searching from the newest message gives the colour the owner would be showing now, even
    // after several previews with the same id.
    for (auto m = messages.rbegin(); m != messages.rend(); ++m)
      if (m->id == id) return m->color;
    return 0;
  }
  // The tab number is encoded in the id as an offset from PREVIEW_SHOW_TAB_FIRST, so the newest id
  // at or above that base gives the tab. The result is -1 when no tab was requested.
  int lastTab() const {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m)
      if (m->id >= ColorWindow::PREVIEW_SHOW_TAB_FIRST) return m->id - ColorWindow::PREVIEW_SHOW_TAB_FIRST;
    return -1;
  }
  std::vector<Message> messages;
};

// One range covers the colour ids and 31 tab ids. An id outside it would not reach onPreview, and
// the tests would see no message for it.
FXDEFMAP(PreviewRecorder) PreviewRecorderMap[] = {
    FXMAPFUNCS(SEL_COMMAND, ColorWindow::PREVIEW_WINDOW_BACKGROUND, ColorWindow::PREVIEW_SHOW_TAB_FIRST + 30,
               PreviewRecorder::onPreview)};
FXIMPLEMENT(PreviewRecorder, FXMainWindow, PreviewRecorderMap, ARRAYNUMBER(PreviewRecorderMap))

namespace {

// Passed to the options, spreadsheet and units dialogs. The tests compare a selected radio button
// with its highlight_color.
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};

// Hands a key event straight to the field without going through the window system, so the result
// doesn't depend on keyboard focus. The event is zeroed, which means no modifier keys are held.
void pressKey(FXTextField* field, FXuint code, FXSelector type = SEL_KEYPRESS) {
  FXEvent event{};
  event.type = type == SEL_KEYPRESS ? SEL_KEYPRESS : SEL_KEYRELEASE;
  event.code = code;
  field->handle(field, FXSEL(type, 0), &event);
}

// Sends the press and its release as a pair, so that the field isn't left in the middle of a click
// when the next key arrives.
void leftClick(FXTextField* field) {
  FXEvent event{};
  event.type = SEL_LEFTBUTTONPRESS;
  field->handle(field, FXSEL(SEL_LEFTBUTTONPRESS, 0), &event);
  FXEvent release{};
  release.type = SEL_LEFTBUTTONRELEASE;
  field->handle(field, FXSEL(SEL_LEFTBUTTONRELEASE, 0), &release);
}

// Common ground for the dialog tests: an owner window that records previews, a modal driver with
// no leftovers, and the global unit selection at its defaults. Dialogs are locals of the test
// body, so they are destroyed before TearDown deletes the owner.
class Dialogs : public ::testing::Test {
protected:
  void SetUp() override {
    // Drops expectations and counts from an earlier test, so the checks in TearDown speak for this
    // test alone.
    MD::reset();
    owner = new PreviewRecorder(GuiTest::app());
    owner->create();
    owner->show();
    // The selection is a global that the units dialog reads and writes, so it is reset before and
    // after each test to keep them independent of their order.
    __global_unitsIndexClass.setDefaults();
  }
  void TearDown() override {
    // Every window a test announced must have appeared, and no other may have. A test that expects
    // no message box therefore needs no check of its own.
    EXPECT_EQ(MD::pending(), 0);
    EXPECT_EQ(MD::unexpected(), 0);
    delete owner;
    __global_unitsIndexClass.setDefaults();
    // Lets FOX work off events still queued for the deleted windows before the next test creates
    // its own.
    GuiTest::runEventsFor(30);
  }
  PreviewRecorder* owner = nullptr;
};

// ---- output options ---------------------------------------------------------------------------

TEST_F(Dialogs, OutputOptionsReplaceValuesTheyDoNotOffer) {
  // setData corrects the record as well as the buttons: comment symbol 7 becomes 1, and label
  // choice 9 becomes C_AND_F. The record is declared before the dialog because the dialog keeps
  // working on it and must not outlive it.
  OutputOptions record;
  record.c_cpp_comment_symbol = 7;
  record.formatting.tempUnitsToUseInLabels = (UserOptionsEnums::TemperatureLabelUnits)9;
  record.undefinedValue = 1000.5;
  OptionsWindow dialog(owner, THEME, true, &record);
  dialog.setData("/default/folder", false, true);
  EXPECT_TRUE(dialog.getCCppRadio(1)->getCheck());
  EXPECT_FALSE(dialog.getCCppRadio(0)->getCheck());
  EXPECT_EQ(record.c_cpp_comment_symbol, 1);
  EXPECT_TRUE(dialog.getTemperatureRadio(UserOptionsEnums::C_AND_F)->getCheck());
  EXPECT_EQ(record.formatting.tempUnitsToUseInLabels, UserOptionsEnums::C_AND_F);
  EXPECT_STREQ(dialog.getValueField()->getText().text(), "1.0005e+03");
  // The selected radio carries the highlight colour.
  EXPECT_EQ(dialog.getCCppRadio(1)->getBackColor(), THEME.highlight_color);
}

TEST_F(Dialogs, OutputOptionsClosestValueResetAndNegatedChecks) {
  // The dialog writes to this record as the buttons are clicked, which is why the checks below
  // read it without closing the dialog.
  OutputOptions record;
  OptionsWindow dialog(owner, THEME, false, &record);
  dialog.setData("/default/folder", false, false);
  EXPECT_TRUE(dialog.getValueField()->isEnabled());
  // Choice 1 uses the closest value, so the typed value has no use and its field is disabled;
  // choice 0 makes it editable again.
  click(dialog.getOutOfRangeRadio(1));
  EXPECT_FALSE(dialog.getValueField()->isEnabled());
  click(dialog.getOutOfRangeRadio(0));
  EXPECT_TRUE(dialog.getValueField()->isEnabled());

  // The reset takes the folder given to setData as the default and puts it in both the label and
  // the record.
  send(&dialog, OptionsWindow::ID_RESET_DIRECTORY);
  EXPECT_STREQ(dialog.getDirectoryLabel()->getText().text(), "/default/folder");
  EXPECT_STREQ(record.directoryForUserDataFilesStr.text(), "/default/folder");

  // The boxes say "Show" while the record stores "hide", so the two are opposites: clearing a box
  // must set its flag to true.
  ASSERT_FALSE(record.hideZadarClassicMaterialID);
  click(dialog.getCheckBox(7), false);  // "Show material ID number in ZADAR Classic data file"
  EXPECT_TRUE(record.hideZadarClassicMaterialID);
  click(dialog.getCheckBox(6), false);  // "Show room temperature properties warning ..."
  EXPECT_TRUE(record.hideANSYSWBWarning);
}

// "1e999" was taken as infinity, shown as "inf" and written into every
// routine generated afterwards: the field turns red as an empty one does.
TEST_F(Dialogs, OutputOptionsRefuseAValueOutOfItsRangeLikeAnEmptyOne) {
  // A starting value that none of the refused texts could produce, so a wrongly accepted one shows
  // up as a change in the record.
  OutputOptions record;
  record.undefinedValue = 1e100;
  OptionsWindow dialog(owner, THEME, false, &record);
  dialog.setData("/default/folder", false, false);
  // Taken before the first refusal, to prove at the end that the red is removed again.
  const FXColor normal = dialog.getValueField()->getBackColor();
  int result = -1;
  // The callback runs while the dialog is open. It has to be registered before execute, which
  // doesn't return until the dialog is closed.
  MD::expect("OptionsWindow", [&](FXTopWindow* modal) {
    // Covers numbers too large for a double, texts that hold no number, and 1e301, which is finite
    // but outside the accepted range. The dialog has to stay open through all five, since the same
    // modal window is used for the next try.
    for (const char* refused : {"1e999", "-1e999", "", "-", "1e301"}) {
      dialog.getValueField()->setText(refused);
      send(modal, OptionsWindow::ID_VERIFY_VALUE);
      EXPECT_EQ(dialog.getValueField()->getBackColor(), FXRGB(255, 0, 0)) << refused;
      EXPECT_EQ(record.undefinedValue, 1e100) << refused;
    }
    // A valid value ends the dialog: execute returns 1, the record takes -999.5 and the field gets
    // its normal colour back.
    dialog.getValueField()->setText("-999.5");
    send(modal, OptionsWindow::ID_VERIFY_VALUE);
  });
  result = dialog.execute(PLACEMENT_OWNER);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record.undefinedValue, -999.5);
  EXPECT_EQ(dialog.getValueField()->getBackColor(), normal);
}

// ---- spreadsheet cells -------------------------------------------------------------------------

TEST_F(Dialogs, ExcelCellTypedLowerCaseIsStoredUpperCase) {
  ExcelOptions record;
  ExcelCellDialog dialog(owner, EquationTypeEnums::POLYNOMINAL, 1, THEME, &record, false);
  dialog.setData(true, false);
  // Typed in lower case on purpose; the stored text has to read B12.
  dialog.getCellField(0)->setText("b12");
  MD::expect("ExcelCellDialog", [&](FXTopWindow* modal) {
    // Gives the dialog time to be laid out and painted, so that a requested screenshot shows its
    // finished state.
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("excel-cell-one.png");
    send(modal, ExcelCellDialog::ID_OK);
  });
  ASSERT_EQ(dialog.execute(PLACEMENT_OWNER), 1u);
  // Copies the accepted cell into the record; execute returning 1 is the precondition for using
  // it.
  dialog.getData(&record);
  EXPECT_STREQ(record.column_for_excel_str.text(), "B12");
}

// The limit counts characters and doesn't look at their meaning. "$AB$1234567" has eleven and
// loses its last digit, and "Q7 and more" loses its final letter although it is no cell at all.
TEST_F(Dialogs, ExcelCellFieldsKeepTheFirstTenCharactersOfAPaste) {
  ExcelOptions record;
  ExcelCellDialog dialog(owner, EquationTypeEnums::POLYNOMINAL, 1, THEME, &record, false);
  // This dialog is never executed, and execute is what would otherwise create its windows, so the
  // test creates them itself before pasting.
  dialog.create();
  dialog.setData(false, false);
  FXTextField* cell = dialog.getCellField(0);
  const struct {
    std::string pasted, kept;
  } cases[] = {{"b12", "b12"}, {"$AB$123456", "$AB$123456"}, {"$AB$1234567", "$AB$123456"}, {"Q7 and more", "Q7 and mor"}};
  for (const auto& c : cases) {
    // Starts each paste from an empty field, otherwise the text of the case before would use up
    // part of the ten characters.
    cell->setText("");
    paste(cell, c.pasted);
    EXPECT_EQ(std::string(cell->getText().text()), c.kept) << c.pasted;
  }
}

// F4 steps through the forms of a reference, here $A$2, A$2, $A2. The position in that cycle is
// state of the dialog, and a click sets it from the text in the field.
TEST_F(Dialogs, ExcelCellF4StartsFromTheFormAfterAClick) {
  ExcelOptions record;
  record.column_for_excel_str = "$A$2";
  ExcelCellDialog dialog(owner, EquationTypeEnums::POLYNOMINAL, 1, THEME, &record, false);
  dialog.create();
  dialog.setData(false, false);
  FXTextField* cell = dialog.getCellField(0);
  pressKey(cell, KEY_F4);
  EXPECT_STREQ(cell->getText().text(), "$A$2");  // a fresh dialog counts one press
  // After the click the cycle stands at $A$2, the form in the field, so the next press gives A$2
  // and the one after it $A2.
  leftClick(cell);
  pressKey(cell, KEY_F4);
  EXPECT_STREQ(cell->getText().text(), "A$2");
  pressKey(cell, KEY_F4);
  EXPECT_STREQ(cell->getText().text(), "$A2");
  // A column without a row number is not a cell reference, so F4 leaves the text as it is.
  cell->setText("B");
  pressKey(cell, KEY_F4);
  EXPECT_STREQ(cell->getText().text(), "B");
}

// With adjacent columns on, the second cell is derived from the first: one column to the right,
// with the dollar signs and the row kept. $AZ$3 gives $BA$3, which also tests the carry from Z to
// A, and the stored Q7 is replaced.
TEST_F(Dialogs, ExcelTwoCellsNextColumnAndRefusedEqualCells) {
  ExcelOptions record;
  record.column_for_excel_str = "$AZ$3";
  record.column_for_excel_2_str = "Q7";
  ExcelCellDialog dialog(owner, EquationTypeEnums::LMP, 22, THEME, &record, true);
  dialog.setData(true, true);
  // The second field is locked while its content is derived from the first.
  EXPECT_FALSE(dialog.getCellField(1)->isEnabled());
  MD::expect("ExcelCellDialog", [&](FXTopWindow* modal) {
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("excel-cell-two.png");
    send(modal, ExcelCellDialog::ID_OK);
  });
  ASSERT_EQ(dialog.execute(PLACEMENT_OWNER), 1u);
  dialog.getData(&record);
  EXPECT_STREQ(record.column_for_excel_2_str.text(), "$BA$3");

  // Clearing the box takes effect at once, both in the record and in the second field, which can
  // now be typed in.
  click(dialog.getAdjacentCheck(), false);
  EXPECT_FALSE(record.adjacentColumnsForLPM_timeTemp);
  EXPECT_TRUE(dialog.getCellField(1)->isEnabled());
  // The two texts differ in case alone and must count as the same cell, because the stored form is
  // upper case.
  dialog.getCellField(0)->setText("A2");
  dialog.getCellField(1)->setText("a2");
  std::string message;
  // Starts as true so that the test fails if the callback that sets it never runs.
  bool closed = true;
  MD::expect("ExcelCellDialog", [&](FXTopWindow* modal) {
    // The message box opens inside the send of ID_OK below, so it must be announced first. That
    // send returns once the box has been accepted.
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      message = MD::textOf(box);
      MD::accept(box);
    });
    send(modal, ExcelCellDialog::ID_OK);
    // A refused OK must leave the dialog on the screen for the user to correct the cells.
    closed = !modal->shown();
    // Return does nothing while the second cell is typed by hand.
    pressKey(dialog.getCellField(0), KEY_Return, SEL_KEYRELEASE);
    // Keeps an earlier failure: closed stays true if the dialog was hidden after either the
    // refusal or the Return key.
    closed = closed || !modal->shown();
    dialog.getCellField(1)->setText("$A$2");
    send(modal, ExcelCellDialog::ID_OK);
  });
  ASSERT_EQ(dialog.execute(PLACEMENT_OWNER), 1u);
  EXPECT_FALSE(closed);
  EXPECT_NE(message.find("The cells are the same. They must be different. (1)"), std::string::npos);
}

TEST_F(Dialogs, ExcelSameSymbolsAreRefusedAndCancelKeepsTheSymbols) {
  ExcelOptions record;
  ExcelCellDialog dialog(owner, EquationTypeEnums::POLYNOMINAL, 1, THEME, &record, false);
  dialog.setData(false, false);
  // Choosing decimal symbol 1 makes it equal to the other symbol, which OK then refuses. The
  // choice is already in the record before any button closes the dialog.
  click(dialog.getDecimalRadio(1));
  EXPECT_EQ(record.excelDecimalSymbol, 1);
  std::string message;
  MD::expect("ExcelCellDialog", [&](FXTopWindow* modal) {
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      message = MD::textOf(box);
      MD::accept(box);
    });
    send(modal, ExcelCellDialog::ID_OK);
    // Typed after the refusal and then cancelled. The cell must stay at the record's A2, whereas
    // the symbol, written on the click, stays at 1.
    dialog.getCellField(0)->setText("C9");
    send(modal, ExcelCellDialog::ID_CANCEL_DIALOG);
  });
  EXPECT_EQ(dialog.execute(PLACEMENT_OWNER), 0u);
  EXPECT_NE(message.find("The symbols are the same. They must be different. (0)"), std::string::npos);
  EXPECT_EQ(record.excelDecimalSymbol, 1);
  EXPECT_STREQ(record.column_for_excel_str.text(), "A2");
}

// ---- units -----------------------------------------------------------------------------------------

TEST_F(Dialogs, UnitsClampStoredIndicesAndMirrorOnGetData) {
  // The record and the global selection are filled with values the dialog can't show, so that
  // setData has to repair each of them before it sets the buttons.
  UnitOptions record;
  record.unitsSelectIndex = 2;           // a preset, which is not offered
  record.consistentUnitsSetsIndex = 10;  // no such system
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::THERMAL_DIFFUSIVITY_FAMILY, 12);
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::STRESS_FAMILY, -1);
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_FAMILY, 9);
  UnitsWindow dialog(owner, THEME);
  // The third flag offers the presets. It is false here, so the stored method 2 falls back to
  // individual units.
  dialog.setData(false, true, false, false, false, &record);
  EXPECT_FALSE(dialog.getPresetRow()->shown());
  EXPECT_EQ(record.unitsSelectIndex, 0);
  EXPECT_TRUE(dialog.getMethodRadio(UnitGroups::INDIVIDUAL_UNITS)->getCheck());
  EXPECT_EQ(record.consistentUnitsSetsIndex, 1);
  EXPECT_TRUE(dialog.getSystemRadio(1)->getCheck());
  // The system is marked but can't be changed, since individual units are the active method.
  EXPECT_FALSE(dialog.getSystemRadio(1)->isEnabled());
  EXPECT_TRUE(dialog.getUnitRadio(UnitGroups::THERMAL_DIFFUSIVITY, 7)->getCheck());  // mm^2/s
  EXPECT_TRUE(dialog.getUnitRadio(UnitGroups::STRESS, 4)->getCheck());               // MPa
  EXPECT_FALSE(dialog.getShowUnitsCheck()->getCheck());

  // The dialog edits its own copy of the units: the global resistivity index is still 0 after the
  // click and becomes 6 with getData.
  click(dialog.getUnitRadio(UnitGroups::ELECTRICAL_RESISTIVITY, 6));
  click(dialog.getShowUnitsCheck());
  EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::ELECTRICAL_RESISTIVITY_FAMILY), 0);
  // Starts as false so that the true checked below must have been written by getData.
  bool showUnits = false;
  dialog.getData(&showUnits);
  EXPECT_TRUE(showUnits);
  EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::THERMAL_DIFFUSIVITY_FAMILY), 7);
  EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::ELECTRICAL_RESISTIVITY_FAMILY), 6);
  // Conductivity follows resistivity, so the 9 stored at the start is replaced by 6. Specific
  // volume follows density in the same way.
  EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_FAMILY), 6);
  EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::SPECIFIC_VOLUME_FAMILY),
            __global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::DENSITY_FAMILY));
}

// The unit buttons show what the active method means. Under a consistent system they display its
// units but are locked; going back to individual units unlocks them with the same units still
// selected, so the user starts from the system instead of from older choices.
TEST_F(Dialogs, UnitsConsistentModeDisablesTheUnitRadiosAndIndividualStartsFromTheSystem) {
  UnitOptions record;
  UnitsWindow dialog(owner, THEME);
  dialog.setData(true, true, false, false, true, &record);
  click(dialog.getMethodRadio(UnitGroups::CONSISTENT_UNITS));
  // This system has index 4, the value the record must hold after the click, and its stress unit
  // is MPa, unit index 4 in that group.
  click(dialog.getSystemRadio(UserOptionsEnums::MM_T_S_MJ_K));
  EXPECT_EQ(record.unitsSelectIndex, 1);
  EXPECT_EQ(record.consistentUnitsSetsIndex, 4);
  EXPECT_FALSE(dialog.getUnitRadio(UnitGroups::STRESS, 4)->isEnabled());
  EXPECT_TRUE(dialog.getUnitRadio(UnitGroups::STRESS, 4)->getCheck());  // MPa
  click(dialog.getMethodRadio(UnitGroups::INDIVIDUAL_UNITS));
  EXPECT_TRUE(dialog.getUnitRadio(UnitGroups::STRESS, 4)->isEnabled());
  EXPECT_TRUE(dialog.getUnitRadio(UnitGroups::STRESS, 4)->getCheck());
  // The locking is mutual: with individual units active, the system buttons are the ones that are
  // disabled.
  EXPECT_FALSE(dialog.getSystemRadio(4)->isEnabled());
  EXPECT_EQ(record.unitsSelectIndex, 0);
}

TEST_F(Dialogs, UnitsPresetsWhenOfferedKeepTheirPlainCaptions) {
  UnitOptions record;
  // A stored preset survives here because the presets are offered, and setData applies it right
  // away: the global selection moves from the foot-pound system to Kelvin without a call to
  // getData.
  record.unitsSelectIndex = UnitGroups::PROGRAM_UNITS;
  __global_unitsIndexClass.setConsistentUnits(UserOptionsEnums::FT_LB_S_BTU_F);
  UnitsWindow dialog(owner, THEME);
  dialog.setData(true, true, true, false, true, &record);
  EXPECT_TRUE(dialog.getPresetRow()->shown());
  EXPECT_TRUE(dialog.getMethodRadio(UnitGroups::PROGRAM_UNITS)->getCheck());
  EXPECT_EQ(record.unitsSelectIndex, UnitGroups::PROGRAM_UNITS);
  EXPECT_EQ(__global_unitsIndexClass.getTemperatureUnits(), UnitsNamesEnums::KELVIN);
  // A preset fixes all the units, so both the unit buttons and the system buttons are locked.
  EXPECT_FALSE(dialog.getUnitRadio(UnitGroups::TEMPERATURE, 0)->isEnabled());
  EXPECT_FALSE(dialog.getSystemRadio(0)->isEnabled());
  EXPECT_STREQ(dialog.getMethodRadio(UnitGroups::LAST_PRESET)->getText().text(), "FEA FLOW-3D SI");
  // The method buttons exclude each other: choosing one preset has to clear the other and update
  // the record.
  click(dialog.getMethodRadio(UnitGroups::FIRST_PRESET));
  EXPECT_EQ(record.unitsSelectIndex, UnitGroups::FIRST_PRESET);
  EXPECT_FALSE(dialog.getMethodRadio(UnitGroups::PROGRAM_UNITS)->getCheck());
}

// ---- colours -----------------------------------------------------------------------------------------

class ColorDialog : public Dialogs {
protected:
  // Opens a dialog with known colours, in the order solid, liquid, gas, highlight, window, widget.
  // The tests compare the wells and previews with these same values.
  void open(ColorWindow& dialog, bool highlighting, int tab = 5) {
    dialog.setData(FXRGB(175, 215, 215), FXRGB(100, 170, 100), FXRGB(220, 215, 190),
                   FXRGB(220, 255, 220), FXRGB(230, 230, 230), FXRGB(255, 255, 255), highlighting,
                   "9.95", folder, "/tmp", tab);
  }
  void SetUp() override {
    Dialogs::SetUp();
    char name[] = "/tmp/voru_colors_XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so name must be a writable array and
    // not a pointer to a literal. Each test gets a folder of its own.
    folder = mkdtemp(name);
  }
  void TearDown() override {
    // The folder is removed before the base class deletes the owner; a folder that can't be
    // removed counts as a failure.
    EXPECT_TRUE(ProgramRun::removeTree(folder.text()));
    Dialogs::TearDown();
  }
  FXColor wellColor(ColorWindow& d, ColorSchemes::Well w) { return d.getWell(w)->getRGBA(); }
  FXString folder;
};

TEST_F(ColorDialog, RandomHistoryButtons) {
  ColorWindow dialog(owner);
  open(dialog, true);
  EXPECT_FALSE(dialog.getPreviousRandomButton()->isEnabled());
  // The first random set makes a history of one entry. Previous shows that entry again, and as it
  // is both the oldest and the newest, the two buttons are then disabled.
  send(&dialog, ColorWindow::ID_RANDOM);
  EXPECT_TRUE(dialog.getPreviousRandomButton()->isEnabled());
  const FXColor window = wellColor(dialog, ColorSchemes::WINDOW_WELL);
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_WINDOW_BACKGROUND), window);
  send(&dialog, ColorWindow::ID_PREVIOUS_RANDOM);
  EXPECT_FALSE(dialog.getPreviousRandomButton()->isEnabled());
  EXPECT_FALSE(dialog.getNextRandomButton()->isEnabled());
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WINDOW_WELL), window);
  // With two entries, Previous goes back to the first set, so its window colour returns and Next
  // has somewhere to go.
  send(&dialog, ColorWindow::ID_RANDOM);
  send(&dialog, ColorWindow::ID_PREVIOUS_RANDOM);
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WINDOW_WELL), window);
  EXPECT_TRUE(dialog.getNextRandomButton()->isEnabled());
}

TEST_F(ColorDialog, HighlightingOffSendsTheWindowColourAndProtectsTheHighlightWell) {
  ColorWindow dialog(owner);
  open(dialog, true);
  // Switching highlighting off sends the window colour as the highlight, which makes highlighted
  // parts blend in. The well keeps its own colour and is locked.
  click(dialog.getHighlightCheck(), false);
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_HIGHLIGHT), FXRGB(230, 230, 230));
  EXPECT_FALSE(dialog.getWell(ColorSchemes::HIGHLIGHT_WELL)->isEnabled());
  // Marks the end of the messages sent so far; the loop below looks at the ones that follow, since
  // the switch itself did send a highlight.
  const size_t before = owner->messages.size();
  // A scheme still changes the window colour while highlighting is off, but neither the highlight
  // well nor the highlight preview may follow.
  send(&dialog, ColorWindow::ID_SCHEME_FIRST + 1);  // "Blue Steel"
  EXPECT_EQ(wellColor(dialog, ColorSchemes::HIGHLIGHT_WELL), FXRGB(220, 255, 220));
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WINDOW_WELL), FXRGB(135, 150, 180));
  send(&dialog, ColorWindow::ID_DEFAULT_HIGHLIGHTS);
  for (size_t i = before; i < owner->messages.size(); ++i)
    EXPECT_NE(owner->messages[i].id, ColorWindow::PREVIEW_HIGHLIGHT);
}

TEST_F(ColorDialog, ShowOtherTabTypeAndSwitchColors) {
  ColorWindow dialog(owner);
  open(dialog, false, 5);
  // From tab 5 the first request goes to tab 0, and further requests alternate between 1 and 0.
  send(&dialog, ColorWindow::ID_SHOW_OTHER_TAB_TYPE);
  EXPECT_EQ(owner->lastTab(), 0);
  send(&dialog, ColorWindow::ID_SHOW_OTHER_TAB_TYPE);
  EXPECT_EQ(owner->lastTab(), 1);
  send(&dialog, ColorWindow::ID_SHOW_OTHER_TAB_TYPE);
  EXPECT_EQ(owner->lastTab(), 0);
  // Exchanges the window and widget colours in the wells and in the preview, so a second switch
  // must restore both.
  send(&dialog, ColorWindow::ID_SWITCH_COLORS);
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WINDOW_WELL), FXRGB(255, 255, 255));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_WIDGET_BACKGROUND), FXRGB(230, 230, 230));
  send(&dialog, ColorWindow::ID_SWITCH_COLORS);
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WINDOW_WELL), FXRGB(230, 230, 230));
  EXPECT_EQ(wellColor(dialog, ColorSchemes::WIDGET_WELL), FXRGB(255, 255, 255));
}

TEST_F(ColorDialog, CancelSendsTheOpeningColoursBack) {
  ColorWindow dialog(owner);
  open(dialog, true);
  // Previews reach the owner while the dialog is still open, so cancelling has to send the opening
  // colours again. The callback changes the scheme, the highlighting and the element colours
  // first, to give Cancel something to undo.
  MD::expect("ColorWindow", [&](FXTopWindow* modal) {
    send(modal, ColorWindow::ID_SCHEME_FIRST + 3);  // "Blue"
    click(dialog.getHighlightCheck(), false);
    send(modal, ColorWindow::ID_ELEMENT_PRESET_FIRST + 2);
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("colors-own.png");
    send(modal, ColorWindow::ID_CANCEL_BUTTON);
  });
  EXPECT_EQ(dialog.execute(PLACEMENT_OWNER), 0u);
  // last returns the newest colour for each id, which must be the one given to open. The highlight
  // comes back as its own colour and not as the window colour sent when the box was cleared.
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_WINDOW_BACKGROUND), FXRGB(230, 230, 230));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_WIDGET_BACKGROUND), FXRGB(255, 255, 255));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_HIGHLIGHT), FXRGB(220, 255, 220));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_GAS), FXRGB(220, 215, 190));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_LIQUID), FXRGB(100, 170, 100));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_SOLID), FXRGB(175, 215, 215));
}

TEST_F(ColorDialog, ThemeFileReadBackAndMalformedFileIsToldAndChangesNothing) {
  ColorWindow dialog(owner);
  dialog.create();
  open(dialog, true);
  const std::string good = std::string(folder.text()) + "/good.mct";
  FILE* f = std::fopen(good.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // The layout is a version line, the number of colours, then one line of red, green and blue for
  // each. The fifth colour line is the solid colour and the sixth the highlight, as the two checks
  // below show.
  std::fputs("9.95 // version\n6 // num colors\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n13 14 15\n16 17 18\n\n", f);
  std::fclose(f);
  EXPECT_TRUE(dialog.readThemeFile(good.c_str()));
  EXPECT_EQ(wellColor(dialog, ColorSchemes::SOLID_WELL), FXRGB(13, 14, 15));
  EXPECT_EQ(owner->last(ColorWindow::PREVIEW_HIGHLIGHT), FXRGB(16, 17, 18));

  // This file agrees with its own count of three but lacks the other colours of a theme. It must
  // be refused as a whole, so that the first three are not applied either.
  const std::string bad = std::string(folder.text()) + "/short.mct";
  f = std::fopen(bad.c_str(), "w");
  std::fputs("9.95 // version\n3 // num colors\n1 1 1\n2 2 2\n3 3 3\n", f);
  std::fclose(f);
  std::string text, title;
  // Registered before the read, because readThemeFile shows the box itself and doesn't return
  // until it is accepted.
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    text = MD::textOf(box);
    title = box->getTitle().text();
    MD::accept(box);
  });
  const size_t before = owner->messages.size();
  // The result tells whether the file could be opened, not whether its content was usable: a
  // malformed file gives true after the message, a missing one gives false.
  EXPECT_TRUE(dialog.readThemeFile(bad.c_str()));
  EXPECT_EQ(title, "File error");
  EXPECT_NE(text.find("Problem reaing file."), std::string::npos);
  // No preview was sent, and the solid well still has the colour of the good file.
  EXPECT_EQ(owner->messages.size(), before);
  EXPECT_EQ(wellColor(dialog, ColorSchemes::SOLID_WELL), FXRGB(13, 14, 15));
  EXPECT_FALSE(dialog.readThemeFile((std::string(folder.text()) + "/none.mct").c_str()));
}

TEST_F(ColorDialog, SavedThemeStartsInTheDataFolderWhenTheTextFolderIsGoneAndReadsBack) {
  ColorWindow dialog(owner);
  dialog.create();
  // Six different greys, so that each well can be recognised after the round trip. The text folder
  // doesn't exist, which leaves the data folder as the place to start.
  dialog.setData(FXRGB(1, 1, 1), FXRGB(2, 2, 2), FXRGB(3, 3, 3), FXRGB(4, 4, 4), FXRGB(5, 5, 5),
                 FXRGB(6, 6, 6), true, "9.95", folder + "/gone", folder, 3);
  std::string startFolder, title;
  const std::string path = std::string(folder.text()) + "/mine.mct";
  // Reads the folder and title while the file dialog is open, then picks the path, which lets the
  // save go on.
  MD::expect("FXFileDialog", [&](FXTopWindow* modal) {
    startFolder = static_cast<FXFileDialog*>(modal)->getDirectory().text();
    title = modal->getTitle().text();
    MD::chooseFile(modal, path);
  });
  send(&dialog, ColorWindow::ID_SAVE_THEME);
  EXPECT_EQ(title, "Save theme as");
  EXPECT_EQ(startFolder, folder.text());
  // The folder of the saved file becomes the new text folder, replacing the one that doesn't
  // exist.
  EXPECT_STREQ(dialog.getTextFileDirectory().text(), folder.text());
  ASSERT_TRUE(FXStat::exists(path.c_str()));
  FILE* f = std::fopen(path.c_str(), "r");
  char first[64] = {};
  ASSERT_NE(std::fgets(first, sizeof first, f), nullptr);
  std::fclose(f);
  // fgets keeps the line end, so the expected text has one too. The version is the one passed to
  // setData.
  EXPECT_STREQ(first, "9.95 // version\n");

  // A second dialog opened with other colours shows that the values come from the file and not
  // from the state of the first.
  ColorWindow other(owner);
  other.create();
  open(other, true);
  EXPECT_TRUE(other.readThemeFile(path.c_str()));
  EXPECT_EQ(wellColor(other, ColorSchemes::WINDOW_WELL), FXRGB(5, 5, 5));
  EXPECT_EQ(wellColor(other, ColorSchemes::SOLID_WELL), FXRGB(1, 1, 1));
  EXPECT_EQ(wellColor(other, ColorSchemes::HIGHLIGHT_WELL), FXRGB(4, 4, 4));
}

TEST_F(ColorDialog, GetDataReturnsTheWellsAndTheSwitch) {
  ColorWindow dialog(owner);
  open(dialog, false);
  // An element preset changes solid, liquid and gas; the window colour has to stay as it was
  // opened.
  send(&dialog, ColorWindow::ID_ELEMENT_PRESET_FIRST + 1);  // "Colors #2"
  FXColor solid, liquid, gas, highlight, window, widget, shadow, hilite;
  // Starts as the opposite of what the dialog was opened with, so the false below must come from
  // getData.
  bool highlighting = true;
  dialog.getData(&solid, &liquid, &gas, &highlight, &window, &widget, &shadow, &hilite, &highlighting);
  EXPECT_EQ(solid, FXRGB(210, 215, 255));
  EXPECT_EQ(liquid, FXRGB(55, 215, 215));
  EXPECT_EQ(gas, FXRGB(205, 205, 85));
  EXPECT_EQ(window, FXRGB(230, 230, 230));
  EXPECT_FALSE(highlighting);
  EXPECT_NE(shadow, 0u);
}

// ---- temperature converter --------------------------------------------------------------------------

TEST_F(Dialogs, ConverterRefusesANumberOutOfItsReach) {
  RadeVovurezod dialog(owner);
  dialog.create();
  FXTextField* celsius = dialog.getField(TemperatureConverter::CELSIUS);
  FXTextField* kelvin = dialog.getField(TemperatureConverter::KELVIN);
  const FXColor normal = celsius->getBackColor();
  celsius->setText("20");
  // Sends the message a field would send after an entry. It carries no data, so the dialog has to
  // take the text from the field.
  dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
  EXPECT_STREQ(kelvin->getText().text(), "293.1");
  for (const char* refused : {"1e999", "1e308"}) {  // 1e308 C is no number in Fahrenheit
    celsius->setText(refused);
    dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
    EXPECT_STREQ(kelvin->getText().text(), "293.1") << refused;  // nothing became "inf"
  }
  // A refused number turns its field red, and the next valid one restores the colour taken at the
  // start.
  celsius->setText("1e999");
  dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
  EXPECT_EQ(celsius->getBackColor(), FXRGB(255, 0, 0));
  celsius->setText("100");
  dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
  EXPECT_EQ(celsius->getBackColor(), normal);
  EXPECT_STREQ(kelvin->getText().text(), "373.1");
}

TEST_F(Dialogs, ConverterFieldsBelowAbsoluteZeroAndClear) {
  RadeVovurezod dialog(owner);
  dialog.create();
  FXTextField* kelvin = dialog.getField(TemperatureConverter::KELVIN);
  FXTextField* celsius = dialog.getField(TemperatureConverter::CELSIUS);
  // -40 is the same in Celsius and Fahrenheit, which makes the expected text easy to check; in
  // Kelvin it is 233.15, shown as 233.1.
  celsius->setText("-40");
  dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
  EXPECT_STREQ(dialog.getField(TemperatureConverter::FAHRENHEIT)->getText().text(), "-40.0");
  EXPECT_STREQ(kelvin->getText().text(), "233.1");
  // Below absolute zero nothing is converted, so the Celsius field keeps its earlier result.
  kelvin->setText("-0.1");
  dialog.handle(kelvin, FXSEL(SEL_COMMAND, RadeVovurezod::ID_KELVIN), nullptr);
  EXPECT_STREQ(celsius->getText().text(), "-40.0");
  send(&dialog, RadeVovurezod::ID_CLEAR_ALL);
  EXPECT_STREQ(kelvin->getText().text(), "");
  dialog.handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);  // empty is 0
  EXPECT_STREQ(kelvin->getText().text(), "273.1");
}

}  // namespace
