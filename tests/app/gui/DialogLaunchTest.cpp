// The dialogs as the main window opens them from its menus: each edits its
// record in place, Cancel leaves it as it was, OK keeps the changes, and the
// colour dialog's preview reaches the main window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "catalog/GlobalUnits.h"
#include "app/Voru.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/ColorWindow.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/RadeVovurezod.h"
#include "dialogs/UnitsWindow.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "widgets/FontDialog_zrk1.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;
using namespace DialogTestActions;

// Sends the item's own command straight to its target, so no menu has to be open. The dialog runs
// its modal loop inside handle(), which is why callers register MD::expect first and can read what
// the lambda captured as soon as this returns. A null item fails the test but leaves only this
// function; the caller goes on.
void choose(FXWindow* menuItem) {
  ASSERT_NE(menuItem, nullptr);
  menuItem->getTarget()->handle(menuItem, FXSEL(SEL_COMMAND, menuItem->getSelector()), nullptr);
}

// The font dialog's size field: its one editable text field.
FXTextField* sizeField(FXWindow* w) {
  // Depth first: a child is tested itself before its own children are searched, and the first hit
  // ends the search. With no editable field below w the result is null, so callers assert on it
  // before typing.
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    // isMemberOf also accepts classes derived from FXTextField. Read-only text fields are passed
    // over by the second condition.
    if (c->isMemberOf(FXMETACLASS(FXTextField)) && static_cast<FXTextField*>(c)->isEditable())
      return static_cast<FXTextField*>(c);
    if (FXTextField* found = sizeField(c)) return found;
  }
  return nullptr;
}

// Gives each test its own home and main window. The units and the application's font are shared by
// the whole process, so the units are reset here on both sides of a test, while a test that
// changes the font has to put it back itself if later ones rely on it.
class DialogLaunch : public ::testing::Test {
protected:
  void SetUp() override {
    // TearDown judges the driver's counters, so they are reset before the window opens and tell of
    // this test alone.
    MD::reset();
    __global_unitsIndexClass.setDefaults();
    window = openWindow();
  }
  void TearDown() override {
    // A dialog that was expected but did not open stays pending and fails here. These are EXPECTs
    // rather than ASSERTs so that a failure does not skip the deletion of the window below.
    EXPECT_EQ(MD::pending(), 0);
    EXPECT_EQ(MD::unexpected(), 0);
    delete window;
    // The unit indices are global and outlive the window; without this a test that picked
    // Fahrenheit would hand it on to the next one.
    __global_unitsIndexClass.setDefaults();
    GuiTest::runEventsFor(50);
  }
  // Calls the tab handler directly with the tab's button as sender, as a click would, and then
  // lets events run so that the page is up before the test goes on.
  void showTab(int tab) {
    window->onCmdMatTabButton(window->getTabButton(tab), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                              nullptr);
    GuiTest::runEventsFor(50);
  }
  // Colour of the first legend button in the main window. Reading the widget rather than the
  // settings shows whether a preview really reached the window.
  FXColor solidLegend() const { return window->getPhaseColorButton(0)->getBackColor(); }

  // Built before SetUp opens the window and destroyed after TearDown has deleted it, so the
  // directory outlasts the window that uses it.
  TemporaryHome home;
  Voru* window = nullptr;
};

// The two radio clicks take effect at once, so closing without an OK still keeps them. The test
// follows one choice into the global units, the settings record and the plot options.
TEST_F(DialogLaunch, UnitsDialogKeepsAChosenSystemAlsoWhenClosedByTheCloseBox) {
  clickCheck(findCheck(window->getOptionsMenu(), "Use colors for highlighting"));
  bool opened = false;
  MD::expect("UnitsWindow", [&](FXTopWindow* modal) {
    UnitsWindow* units = static_cast<UnitsWindow*>(modal);
    opened = true;
    click(units->getMethodRadio(UnitGroups::CONSISTENT_UNITS));
    click(units->getSystemRadio(UserOptionsEnums::INCH_LB_S_BTU_F));
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("units-dialog.png");
    // SEL_CLOSE is the message FOX sends a top window when the user presses the close box in its
    // title bar.
    modal->handle(modal, FXSEL(SEL_CLOSE, 0), nullptr);
  });
  choose(findCommand(window->getOptionsMenu(), "Units..."));
  EXPECT_TRUE(opened);
  // One chosen system sets several unit families together: temperature goes to Fahrenheit and
  // stress to psi.
  EXPECT_EQ(__global_unitsIndexClass.getTemperatureUnits(), UnitsNamesEnums::FAHRENHEIT);
  EXPECT_EQ(UnitsNamesEnums::getLabel(UnitsNamesEnums::STRESS_FAMILY,
                                      __global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::STRESS_FAMILY)),
            "psi");
  // The record keeps the two clicks as indices: 1 for the consistent-units method, 7 for the
  // inch-lb-s-Btu-F system.
  EXPECT_EQ(window->getSettings().unitOptions.unitsSelectIndex, 1);
  EXPECT_EQ(window->getSettings().unitOptions.consistentUnitsSetsIndex, 7);
  // The plot options hold a temperature unit of their own, which has to follow the dialog's
  // choice.
  EXPECT_EQ(window->getSettings().plotOptions.temperatureUnits, UnitsNamesEnums::FAHRENHEIT);
}

// With a database marked as open, the Units command answers with a message box in place of the
// dialog. Only the box is registered with the driver, and its text is copied before it is
// accepted.
TEST_F(DialogLaunch, UnitsAreRefusedWhileADatabaseIsBuilt) {
  window->setDatabaseOpen(Voru::SOLIDWORKS_DATABASE, true);
  std::string text;
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    text = MD::textOf(box);
    MD::accept(box);
  });
  choose(findCommand(window->getOptionsMenu(), "Units..."));
  EXPECT_NE(text.find("You cannot change the units once you've starting building a database."),
            std::string::npos);
  window->setDatabaseOpen(Voru::SOLIDWORKS_DATABASE, false);
}

TEST_F(DialogLaunch, OutputOptionsEditTheRecordAndCloseOnlyWithAValue) {
  clickCheck(findCheck(window->getOptionsMenu(), "Use colors for highlighting"));
  clickCheck(findCheck(window->getOptionsMenu(), "Use bold font for highlighting"));
  // A reference into the window's live settings, not a copy, so the checks after the dialog read
  // what it wrote there.
  const OutputOptions& record = window->getSettings().outputOptions;
  // Has to be on at the start, or finding it off at the end would not prove that the click did it.
  ASSERT_TRUE(record.printAbaqusHeaders);
  bool stayedOpenWhenEmpty = false;
  MD::expect("OptionsWindow", [&](FXTopWindow* modal) {
    OptionsWindow* options = static_cast<OptionsWindow*>(modal);
    click(options->getCheckBox(3), false);  // "Write property headers for Abaqus"
    click(options->getCCppRadio(0));
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("output-options.png");
    // Blanks alone count as no value. The field is filled without a notification, and the check
    // runs when the verify command arrives from the Close button.
    options->getValueField()->setText("  ");
    options->handle(options->getCloseButton(), FXSEL(SEL_COMMAND, OptionsWindow::ID_VERIFY_VALUE), nullptr);
    // Refusal means three things together: the dialog is still shown, it is still the current
    // modal window, and its field has turned red.
    stayedOpenWhenEmpty = modal->shown() && GuiTest::app()->getModalWindow() == modal &&
                          options->getValueField()->getBackColor() == FXRGB(255, 0, 0);
    options->getValueField()->setText("42");
    // The same command with "42" in the field closes the dialog, and the number arrives in the
    // record as 42.0.
    options->handle(options->getCloseButton(), FXSEL(SEL_COMMAND, OptionsWindow::ID_VERIFY_VALUE), nullptr);
  });
  choose(findCommand(window->getOptionsMenu(), "Output options..."));
  EXPECT_TRUE(stayedOpenWhenEmpty);
  EXPECT_FALSE(record.printAbaqusHeaders);
  EXPECT_EQ(record.c_cpp_comment_symbol, 0);
  EXPECT_EQ(record.undefinedValue, 42.0);
}

// Radio clicks are written to the record when they are made, while the typed value waits for the
// verify command. Cancelling after both therefore leaves outOfRangeValueType at 1 and
// undefinedValue as it was.
TEST_F(DialogLaunch, EscapeFromOutputOptionsKeepsClicksButNotTheTypedValue) {
  const OutputOptions& record = window->getSettings().outputOptions;
  // Copied by value, because record is a reference and would show a change on both sides of the
  // comparison.
  const double value = record.undefinedValue;
  MD::expect("OptionsWindow", [&](FXTopWindow* modal) {
    OptionsWindow* options = static_cast<OptionsWindow*>(modal);
    click(options->getOutOfRangeRadio(1));
    options->getValueField()->setText("7");
    MD::cancel(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Output options..."));
  EXPECT_EQ(record.outOfRangeValueType, 1);
  EXPECT_EQ(record.undefinedValue, value);
}

TEST_F(DialogLaunch, ColourPreviewReachesTheMainWindowAndCancelRestoresIt) {
  showTab(TAB_IRON);
  // The legend's colour and the saved settings are noted separately, since Cancel has to restore
  // the widget as well as the record.
  const FXColor solid = solidLegend();
  const FXColor savedSolid = window->getSettings().solid_elm_color;
  const FXColor savedWindow = window->getSettings().windowBackgroundColor;
  FXColor previewed = 0;
  // No tab has the index -1, so the check below fails if the lambda did not run.
  int tabDuringPreview = -1;
  MD::expect("ColorWindow", [&](FXTopWindow* modal) {
    ColorWindow* colors = static_cast<ColorWindow*>(modal);
    pickColor(colors->getWell(ColorSchemes::SOLID_WELL), FXRGB(255, 0, 0));
    pickColor(colors->getWell(ColorSchemes::WINDOW_WELL), FXRGB(10, 20, 30));
    // Read while the dialog is still open; after Cancel the legend is back to its old colour and
    // the preview could no longer be seen.
    previewed = solidLegend();
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("colors-dialog.png");
    tabDuringPreview = window->getCurrentTab();
    MD::cancel(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Colors..."));
  EXPECT_EQ(previewed, FXRGB(255, 0, 0));
  EXPECT_EQ(tabDuringPreview, TAB_IRON);  // the window well shows the opening tab
  EXPECT_EQ(solidLegend(), solid);
  EXPECT_EQ(window->getSettings().solid_elm_color, savedSolid);
  EXPECT_EQ(window->getSettings().windowBackgroundColor, savedWindow);
  EXPECT_EQ(window->getCurrentTab(), TAB_IRON);
}

TEST_F(DialogLaunch, ColourDialogOKKeepsTheColoursAndReturnsToTheOpeningTab) {
  showTab(TAB_IRON);
  int tabDuringPreview = -1;
  MD::expect("ColorWindow", [&](FXTopWindow* modal) {
    ColorWindow* colors = static_cast<ColorWindow*>(modal);
    pickColor(colors->getWell(ColorSchemes::GAS_WELL), FXRGB(1, 2, 3));
    // Taken between the two picks, so that it tells which tab the gas colour brought up, before
    // the widget colour is touched.
    tabDuringPreview = window->getCurrentTab();
    pickColor(colors->getWell(ColorSchemes::WIDGET_WELL), FXRGB(200, 210, 220));
    modal->handle(modal, FXSEL(SEL_COMMAND, ColorWindow::ID_OK_BUTTON), nullptr);
  });
  choose(window->getPhaseColorButton(0));  // the legend buttons open it too
  EXPECT_EQ(tabDuringPreview, 0);  // an element colour shows the periodic table
  EXPECT_EQ(window->getSettings().gas_elm_color, FXRGB(1, 2, 3));
  EXPECT_EQ(window->getSettings().widgetBackgroundColor, FXRGB(200, 210, 220));
  // The third legend button carries the gas colour, so the accepted colour shows in the window and
  // not just in the settings.
  EXPECT_EQ(window->getPhaseColorButton(2)->getBackColor(), FXRGB(1, 2, 3));
  EXPECT_EQ(window->getCurrentTab(), TAB_IRON);
}

TEST_F(DialogLaunch, TemperatureConverterRunsInTheProgramAt1600x1000) {
  ASSERT_TRUE(GuiTest::screenIs(1600, 1000)) << "run with VORU_TEST_SCREEN=1600x1000x24";
  std::string celsius;
  MD::expect("RadeVovurezod", [&](FXTopWindow* modal) {
    RadeVovurezod* converter = static_cast<RadeVovurezod*>(modal);
    FXTextField* kelvin = converter->getField(TemperatureConverter::KELVIN);
    // setText() sends no message by default, so the command that Enter would cause is sent by hand
    // on the next line to make the other fields follow.
    kelvin->setText("300");
    converter->handle(kelvin, FXSEL(SEL_COMMAND, RadeVovurezod::ID_KELVIN), nullptr);
    celsius = converter->getField(TemperatureConverter::CELSIUS)->getText().text();
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("temperature-converter.png");
    MD::cancel(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Show the temperature converter..."));
  // 300 K - 273.15 = 26.85 C, shown with one decimal as 26.9.
  EXPECT_EQ(celsius, "26.9");
}

// Cancel must leave three things alone: the application's font face, its size, and the face in the
// settings.
TEST_F(DialogLaunch, CancelledFontDialogLeavesTheFont) {
  FXFontDesc before;
  GuiTest::app()->getNormalFont()->getFontDesc(before);
  bool opened = false;
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    opened = true;
    MD::cancel(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  FXFontDesc after;
  GuiTest::app()->getNormalFont()->getFontDesc(after);
  EXPECT_TRUE(opened);
  EXPECT_STREQ(after.face, before.face);
  EXPECT_EQ(after.size, before.size);
  EXPECT_STREQ(window->getSettings().programFontDescription.face, before.face);
}

TEST_F(DialogLaunch, TypedFontSizeIsKeptToWhatTheScreenShows) {
  // The largest size offered depends on the height of the screen, so the bounds below hold for
  // this height alone.
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getHeight(), 1000);
  FXFontDesc before;
  GuiTest::app()->getNormalFont()->getFontDesc(before);
  // FOX keeps font sizes in tenths of a point: 140 stands for 14 points.
  FXushort offered = 0, taken = 0;
  FXString shown;
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    FontSelector_zrk1* selector = static_cast<FontDialog_zrk1*>(modal)->getFontSelector();
    offered = selector->getLargestSize();
    FXTextField* field = sizeField(selector);
    ASSERT_NE(field, nullptr);
    // 9999 points would be 99990 tenths, more than the 65535 an FXushort can hold, so the limit
    // has to be applied before the size is stored.
    field->setText("9999");
    // The message carries the text as its data, as a text field does when Enter is pressed in it.
    field->getTarget()->handle(field, FXSEL(SEL_COMMAND, field->getSelector()), (void*)field->getText().text());
    taken = selector->getFontDesc().size;
    shown = field->getText();
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("font-dialog-9999.png");
    MD::accept(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  GuiTest::runEventsFor(300);
  // On a screen 1000 pixels high the menus fit up to some 16 points.
  EXPECT_GE(offered, 140);
  // Strictly below the selector's fixed maximum, which shows that the screen set the limit and not
  // the constant.
  EXPECT_LT(offered, FontSelector_zrk1::LARGEST_SIZE);
  EXPECT_EQ(taken, offered);
  // The field is rewritten to the size taken, not left at 9999; an offer of 160 tenths would read
  // "16.0".
  EXPECT_STREQ(shown.text(), FXStringFormat("%.1f", offered / 10.0).text());
  FXFontDesc now;
  GuiTest::app()->getNormalFont()->getFontDesc(now);
  EXPECT_EQ(now.size, offered);
  EXPECT_EQ(window->getSettings().programFontDescription.size, offered);
  // The reason for the limit: at the largest size the five menus must still fit the height of the
  // screen.
  for (FXMenuPane* pane : {window->getFileMenu(), window->getMaterialsMenu(), window->getSearchMenu(),
                           window->getOptionsMenu(), window->getUserMaterialsMenu()})
    EXPECT_LE(pane->getDefaultHeight(), GuiTest::app()->getRootWindow()->getHeight());
  GuiTest::screenshotWhenAsked("main-window-largest-font.png");
  // The font of the other tests again.
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    static_cast<FontDialog_zrk1*>(modal)->setFontDesc(before);
    MD::accept(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  GuiTest::app()->getNormalFont()->getFontDesc(now);
  EXPECT_EQ(now.size, before.size);
}

// A size typed and then Accept clicked, without Enter, was dropped without
// a word ("14" left 9 points; "12abc" was neither refused nor taken).  Now
// Accept takes "14" as Enter would; "12abc" it refuses with the size
// message, and the dialog stays open with the size kept, until a number is
// typed and Accept clicked again.
TEST_F(DialogLaunch, AcceptTakesATypedSizeOrRefusesItAndStaysOpen) {
  FXFontDesc before;
  GuiTest::app()->getNormalFont()->getFontDesc(before);
  // Were the font at 14 points already, a dropped "14" would look the same as an accepted one.
  ASSERT_NE(before.size, 140);
  // The size as the field prints it, from tenths to one decimal: 90 becomes "9.0".
  const std::string kept = FXStringFormat("%.1f", before.size / 10.0).text();
  std::string title, message, shownAfterRefusal;
  bool openAfterRefusal = false;
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    FontSelector_zrk1* selector = static_cast<FontDialog_zrk1*>(modal)->getFontSelector();
    FXTextField* field = sizeField(selector);
    FXButton* accept = selector->acceptButton();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    // Typed through the keyboard, as the user types it.
    auto type = [&](const char* text) {
      // Emptied first so that the keys do not add to the old size, and focused so that they arrive
      // here. The comparison at the end proves that the field holds just the typed text before
      // Accept is clicked.
      field->setText("");
      field->setFocus();
      ASSERT_TRUE(GuiTest::typeText(field, text)) << text;
      ASSERT_STREQ(field->getText().text(), text);
    };
    // Registered before the click, because the message box opens and is answered while that click
    // is being handled.
    MD::expectMessageBox(&title, &message, "font_dialog_accept_refuses_12abc.png");
    type("12abc");
    GuiTest::clickPointer(accept, accept->getWidth() / 2, accept->getHeight() / 2);
    openAfterRefusal = GuiTest::isViewable(modal);
    // After the refusal the field shows the old size again, not "12abc".
    shownAfterRefusal = field->getText().text();
    type("14");
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("font_dialog_14_typed_before_accept.png");
    // This click has to close the dialog by itself; the lambda does not accept or cancel it
    // afterwards.
    GuiTest::clickPointer(accept, accept->getWidth() / 2, accept->getHeight() / 2);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(title, "Font size");
  // Compared up to "to " because the upper limit that follows depends on the screen.
  EXPECT_NE(message.find("The font size must be a number of points from 6.0 to "), std::string::npos) << message;
  EXPECT_TRUE(openAfterRefusal) << "the refused size closed the dialog";
  EXPECT_EQ(shownAfterRefusal, kept);
  FXFontDesc now;
  GuiTest::app()->getNormalFont()->getFontDesc(now);
  EXPECT_EQ(now.size, 140);
  EXPECT_EQ(window->getSettings().programFontDescription.size, 140);
}

// The refusal by Enter, followed through to the settings file: the box appears, the field and the
// selector go back to the old size, Accept then changes nothing, and the file written at quit
// still has that size.
TEST_F(DialogLaunch, ATypedFontSizeThatIsNoNumberIsRefusedAndTheSettingsKeepTheOldSize) {
  FXFontDesc before;
  GuiTest::app()->getNormalFont()->getFontDesc(before);
  ASSERT_NE(before.size, FontSelector_zrk1::SMALLEST_SIZE);  // what 12abc became
  const std::string kept = FXStringFormat("%.1f", before.size / 10.0).text();
  std::string title, message, shownAfter;
  FXushort taken = 0;
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    FontSelector_zrk1* selector = static_cast<FontDialog_zrk1*>(modal)->getFontSelector();
    FXTextField* field = sizeField(selector);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    EXPECT_STREQ(field->getText().text(), kept.c_str());
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      title = box->getTitle().text();
      message = MD::textOf(box);
      GuiTest::runUntilMappedAndIdle(box);
      GuiTest::screenshotWhenAsked("font-dialog-12abc-refused.png");
      MD::accept(box);
    });
    typeKeys(field, "12abc");
    // Return is handed to the field as a key press, with the rest of the event zeroed. A FOX text
    // field answers it with its command, the same path a typed size takes.
    FXEvent enter{};
    enter.type = SEL_KEYPRESS;
    enter.code = KEY_Return;
    field->handle(field, FXSEL(SEL_KEYPRESS, 0), &enter);
    GuiTest::runEventsFor(100);
    shownAfter = field->getText().text();
    taken = selector->getFontDesc().size;
    GuiTest::screenshotWhenAsked("font-dialog-after-12abc.png");
    MD::accept(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  EXPECT_EQ(title, "Font size");
  EXPECT_NE(message.find("The font size must be a number of points from 6.0 to "), std::string::npos) << message;
  EXPECT_EQ(shownAfter, kept);
  EXPECT_EQ(taken, before.size);
  FXFontDesc now;
  GuiTest::app()->getNormalFont()->getFontDesc(now);
  EXPECT_EQ(now.size, before.size);
  // The settings written at quit keep the size the program had.
  GuiTest::runLater(50, [this] { window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_QUIT), nullptr); });
  // The quit command posted above needs a running event loop to end, so the loop is run here until
  // it does. The settings file is read only after run() has returned.
  ASSERT_EQ(GuiTest::app()->run(), 0);
  std::ifstream ini(home.iniPath());
  std::string line, sizeLine;
  // The tag has to stand at the very start of the line; should it occur more than once, the last
  // one counts.
  while (std::getline(ini, line))
    if (line.find("<programFontDescription.size>") == 0) sizeLine = line;
  // The file holds the size in tenths too, so 9 points would be written as 90 directly after the
  // tag.
  EXPECT_EQ(sizeLine, "<programFontDescription.size>" + std::to_string(before.size));
}

// Whether every line of a label's or button's text lies within it, as the
// user sees it; the text is named when it does not.
::testing::AssertionResult showsWhole(FXLabel* w) {
  // The room for text is the widget's size less its padding and the border on both sides. Width is
  // checked line by line and height for the whole text, so a failure names the line that is too
  // wide or the text that is too tall.
  const FXString text = w->getText();
  FXFont* font = w->getFont();
  const int frame = 2 * w->getBorderWidth();
  const int width = w->getWidth() - w->getPadLeft() - w->getPadRight() - frame;
  const int height = w->getHeight() - w->getPadTop() - w->getPadBottom() - frame;
  // contains() counts the line breaks, so "a\nb" has 1 + 1 = 2 lines, which section() then yields
  // as pieces 0 and 1.
  const int lines = text.contains('\n') + 1;
  for (int i = 0; i < lines; ++i)
    if (font->getTextWidth(text.section('\n', i)) > width)
      return ::testing::AssertionFailure() << "\"" << text.section('\n', i).text() << "\" is wider than " << width;
  // An empty text still counts as one line, so it is exempted from the height check.
  if (!text.empty() && lines * font->getFontHeight() > height)
    return ::testing::AssertionFailure() << "\"" << text.text() << "\" is taller than " << height;
  return ::testing::AssertionSuccess();
}

TEST_F(DialogLaunch, AtTheLargestFontNoTabCaptionListTitleCellOrDialogButtonIsCut) {
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getHeight(), 1000);
  FXFontDesc before;
  GuiTest::app()->getNormalFont()->getFontDesc(before);
  FXushort largest = 0;
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    auto* dialog = static_cast<FontDialog_zrk1*>(modal);
    largest = dialog->getFontSelector()->getLargestSize();
    // Starts from the current description and changes the size alone, so face and style stay the
    // same.
    FXFontDesc desc = dialog->getFontDesc();
    desc.size = largest;
    dialog->setFontDesc(desc);
    MD::accept(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  FXFontDesc now;
  GuiTest::app()->getNormalFont()->getFontDesc(now);
  // Asserted, because at a smaller font the checks that follow would pass without showing
  // anything.
  ASSERT_EQ(now.size, largest);
  ASSERT_GE(largest, 160);  // 17 points on a screen 1000 pixels high

  // The periodic table and every tab caption.
  showTab(0);
  // Widths and heights are right only once the new font has been laid out, so the window must be
  // idle before it is measured.
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  GuiTest::screenshotWhenAsked("main-window-largest-font-table.png");
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) EXPECT_TRUE(showsWhole(window->getTabButton(t))) << "tab " << t;
  // Buttons count from 0 but the message gives the atomic number: index 28 is reported as element
  // 29.
  for (int e = 0; e < 103; ++e) EXPECT_TRUE(showsWhole(window->getElementButton(e))) << "element " << e + 1;
  // Every list's title with its count, tab by tab.
  for (int t = 1; t < TabIDs::NUM_TABS; ++t) {
    showTab(t);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
    if (t == TAB_IRON) GuiTest::screenshotWhenAsked("main-window-largest-font-lists.png");
    for (int id = 0; id < ListBoxIDs::NUM_LIST_BOXES; ++id) {
      FXLabel* title = window->getCountLabel(id);
      bool shown = title != nullptr;
      // shown() tells of a widget's own flag only, so the parents are walked up to the main
      // window: a title on a hidden page is skipped. An id without a label is null and stops the
      // walk at once.
      for (FXWindow* up = title; shown && up != window; up = up->getParent()) shown = up->shown();
      if (!shown) continue;
      EXPECT_TRUE(showsWhole(title)) << "list " << id << " on tab " << t;
      // rfind() gives -1 when there is no bracket, so a title without its count fails.
      EXPECT_GE(title->getText().rfind('('), 0) << title->getText().text();  // the count is there
    }
  }
  // The font dialog opened at that font: its buttons read whole.
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    GuiTest::screenshotWhenAsked("font-dialog-largest-font.png");
    auto* dialog = static_cast<FontDialog_zrk1*>(modal);
    EXPECT_TRUE(showsWhole(dialog->getFontSelector()->acceptButton()));
    EXPECT_TRUE(showsWhole(dialog->getFontSelector()->cancelButton()));
    // The dialog as a whole has to fit the screen too, or whole buttons could still lie outside
    // it.
    EXPECT_LE(modal->getWidth(), GuiTest::app()->getRootWindow()->getWidth());
    EXPECT_LE(modal->getHeight(), GuiTest::app()->getRootWindow()->getHeight());
    MD::cancel(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
  // The font of the other tests again.
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* modal) {
    static_cast<FontDialog_zrk1*>(modal)->setFontDesc(before);
    MD::accept(modal);
  });
  choose(findCommand(window->getOptionsMenu(), "Font..."));
}

TEST_F(DialogLaunch, OpenFileShowsTheChosenTextFileAndRemembersIt) {
  clickCheck(findCheck(window->getOptionsMenu(), "Use the default system program to open files"));
  // The file is made inside the temporary home and must exist before the command runs, since its
  // path is what the file dialog is given.
  const std::string path = home.path() + "/notes.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("a note\n", f);
  std::fclose(f);
  std::string patterns;
  MD::expect("FXFileDialog", [&](FXTopWindow* modal) {
    // Read before chooseFile(), which ends the dialog.
    patterns = static_cast<FXFileDialog*>(modal)->getPatternList().text();
    MD::chooseFile(modal, path);
  });
  bool editorOpened = false;
  // One menu command opens the file dialog and then the editor, so both expectations must be in
  // place before choose().
  MD::expect("EditorWindow", [&](FXTopWindow* modal) {
    editorOpened = true;
    MD::cancel(modal);
  });
  choose(findCommand(window->getFileMenu(), "Open file..."));
  EXPECT_TRUE(editorOpened);
  // Position 0: the program's own data files are the first pattern offered.
  EXPECT_EQ(patterns.find("VORU data files (*.voru)"), 0u);
  EXPECT_STREQ(window->getSettings().lastFilenamePathManuallyOpened.text(), path.c_str());
}

}  // namespace
