// The export dialogs on a real display: the constant Poisson's ratio prompt,
// the FLOW-3D units prompt, the SOLIDWORKS colour window and the property
// selection with its write, its Select all and the line saying what it wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/DefinePropNames.h"
#include "export/ConstantPoissonsRatio.h"
#include "export/Flow3Dunits.h"
#include "export/MultiplePropOutput.h"
#include "export/SolidWorksColorWindow.h"
#include "export/WriteXMLDatabases.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/export/ExportFixtures.h"
#include "widgets/ComboBox_zrk1.h"
#include "widgets/FittedLabel.h"
#include "widgets/ScreenToolTip.h"

using namespace ExportFixtures;
using DP = DefinePropNames;

namespace {

// An owner that counts the material-colour messages it receives.
class ColourOwner : public FXMainWindow {
  // FXDECLARE gives the class its own metaclass and handle(), so a message is looked up in
  // ColourOwnerMap first and goes on to FXMainWindow's map only when no entry there matches.
  FXDECLARE(ColourOwner)
public:
  ColourOwner(FXApp* a) : FXMainWindow(a, "owner", nullptr, nullptr, DECOR_ALL, 0, 0, 900, 700) {}
  // The colour travels in the message's pointer argument itself, not behind it, so ptr is cast
  // through FXuval and must not be dereferenced. Returning 1 marks the message as handled.
  long onColour(FXObject*, FXSelector, void* ptr) {
    ++changes;
    last = (FXColor)(FXuval)ptr;
    return 1;
  }
  int changes = 0;
  FXColor last = 0;

protected:
  // FXIMPLEMENT generates a factory function that builds the object without arguments, so this
  // constructor has to exist although the tests use the other one.
  ColourOwner() {}
};

FXDEFMAP(ColourOwner) ColourOwnerMap[] = {
    FXMAPFUNC(SEL_COMMAND, SolidWorksColorWindow::ID_MATERIAL_COLOR, ColourOwner::onColour)};
FXIMPLEMENT(ColourOwner, FXMainWindow, ColourOwnerMap, ARRAYNUMBER(ColourOwnerMap))

UIColorsStruct theme() {
  // The empty braces set each field to zero first, so a colour not named below is 0 and not a
  // random value.
  UIColorsStruct c{};
  c.windowBackgroundColor = FXRGB(236, 233, 216);
  c.widgetBackgroundColor = FXRGB(255, 255, 255);
  c.widgetShadowColor = FXRGB(128, 128, 128);
  c.widgetHiliteColor = FXRGB(250, 250, 250);
  c.highlight_color = FXRGB(0, 120, 215);
  return c;
}

// Gives each test a fresh 900 x 700 owner and a reset ModalDriver. A test that expects a modal box
// queues a handler for it before the action that opens it; a box nobody queued is counted and
// fails the test in TearDown.
class ExportDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
    ModalDriver::reset();
  }
  void TearDown() override {
    delete owner;
    // The events left by the owner's end are run before the count is read, so a modal window that
    // turns up in that time still fails the test.
    GuiTest::runEventsFor(30);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }
  // Uses show() and not execute(), so no modal loop is entered and the test goes on to drive the
  // dialog itself. create() has to come first, as it makes the window on the display; the events
  // run afterwards let the layout settle before sizes and states are read.
  template <class D> void show(D* d) {
    d->create();
    d->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(50);
  }
  // The property selection of a material for a format, shown, editing `options`.
  MultiplePropOutput* openSelection(const Material& m, int format, int outputFormat, MultiplePropOutputOptions* options) {
    // The dialog is on the heap and belongs to the caller, who deletes it. The options record is
    // passed on as a pointer, so the callers keep it alive until after that delete.
    MultiplePropOutput* dialog = new MultiplePropOutput(owner, m, format, theme(), OutputOptions::Formatting(), false);
    MultiplePropOutput::Setup setup;
    setup.options = options;
    setup.outputFormat = outputFormat;
    dialog->setData(setup);
    show(dialog);
    return dialog;
  }
  FXMainWindow* owner = nullptr;
};

}  // namespace

// One prompt goes through three rounds: values set in the field, values refused with a message
// box, and values typed key by key. The rounds share ok and v, and the prompt carries its state
// from one to the next.
TEST_F(ExportDialogs, ConstantPoissonsRatioChecksTheValue) {
  ConstantPoissonsRatio prompt(owner, W::ZADAR_WB_12_DB, theme());
  prompt.setData(0.33);
  EXPECT_STREQ(prompt.getField()->getText().text(), "0.330");
  show(&prompt);
  GuiTest::screenshotWhenAsked("export_constant_poissons_ratio.png");
  bool ok = false;
  double v = 0;
  // Both ends of the range are allowed, 0.001 as well as 0.5, and a plus sign or blanks around the
  // number do no harm. ID_VALUE is sent by hand after setText to run the check.
  for (const char* good : {"0.001", "0.5", "0.3", "+0.25", " 0.3 "}) {
    prompt.getField()->setText(good);
    DialogTestActions::send(&prompt, ConstantPoissonsRatio::ID_VALUE);
    prompt.getData(&ok, &v);
    EXPECT_TRUE(ok) << good;
  }
  // Read by the checked reader: "0x1p-2" had passed as 0.25.
  for (const char* bad : {"0.0005", "0.51", "", "abc", "0x1p-2", "-", ".", "nan", "1e999", "+007", "2.5",
                          "0.3abc"}) {
    // A new string for each value, so that the message of an earlier box cannot satisfy the check
    // below. The handler is queued before the send because the box opens during it and has to be
    // accepted for the test to go on.
    std::string text;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      text = ModalDriver::textOf(box);
      ModalDriver::accept(box);
    });
    prompt.getField()->setText(bad);
    DialogTestActions::send(&prompt, ConstantPoissonsRatio::ID_VALUE);
    prompt.getData(&ok, &v);
    EXPECT_FALSE(ok) << bad;
    EXPECT_NE(text.find("Poisson's ratio is out of range, enter a value between 0.001 and 0.5."),
              std::string::npos) << text;
  }
  // Typed: half a number is refused, and the prompt shown again starts from
  // the value it showed, not from 0; a key that makes it no number stays in
  // the field and the whole is refused ("0.29x" showed 0.29 and was taken).
  const struct {
    const char* typed;
    // What getData returns after the refusal. "-0.3" reads as a number, so it is kept though out
    // of range. The others do not, and give 0.33, the value passed to setData at the start: not
    // 0.3, the last one accepted, nor the -0.3 left by the row before.
    double startsFrom;
  } refused[] = {{"-", 0.33}, {".", 0.33}, {"1e", 0.33}, {"-0.3", -0.3}, {"0.29x", 0.33}, {"0.2x9", 0.33}};
  for (const auto& r : refused) {
    const std::string picture = std::string("export_constant_poissons_ratio_refuses_") + r.typed + ".png";
    ModalDriver::expect("FXMessageBox", [picture](FXTopWindow* box) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      GuiTest::screenshotWhenAsked(picture.c_str());
      ModalDriver::accept(box);
    });
    DialogTestActions::typeKeys(prompt.getField(), r.typed);
    // The field must hold just the typed keys, with nothing left of the previous row. Were a key
    // lost, the refusal below would be that of another text, so the test stops here.
    ASSERT_STREQ(prompt.getField()->getText().text(), r.typed);
    DialogTestActions::send(&prompt, ConstantPoissonsRatio::ID_VALUE);
    prompt.getData(&ok, &v);
    EXPECT_FALSE(ok) << r.typed;
    // getData fills v even when it reports false, which is what lets the starting value be checked
    // after a refusal.
    EXPECT_DOUBLE_EQ(v, r.startsFrom) << r.typed;
  }
  // The exponent form is accepted once it is whole, while "1e" above was refused. No handler is
  // queued here, so a box raised by this value would be counted as unexpected in TearDown.
  DialogTestActions::typeKeys(prompt.getField(), "2.5e-1");
  DialogTestActions::send(&prompt, ConstantPoissonsRatio::ID_VALUE);
  prompt.getData(&ok, &v);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(v, 0.25);
  // None of the queued handlers is left, so each refused value did raise its box.
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_NE(ConstantPoissonsRatio::explanation(W::ZADAR_CLASSIC_DB).find("Since there is no data"), -1);
}

TEST_F(ExportDialogs, Flow3DUnitsOffersUserUnitsForCsvOnly) {
  // User units are asked for but not offered, so the prompt falls back to SI. The radio button for
  // them still exists and is only hidden, which is why getRadio can be asked for it.
  Flow3Dunits noUser(owner, W::FLOW3D_USER_UNITS, false);
  show(&noUser);
  EXPECT_TRUE(noUser.getRadio(W::FLOW3D_SI)->getCheck());
  EXPECT_FALSE(noUser.getRadio(W::FLOW3D_USER_UNITS)->shown());
  // Starts at a value no radio button stands for, so the check passes only if getData writes the
  // result.
  int units = -1;
  noUser.getData(&units);
  EXPECT_EQ(units, W::FLOW3D_SI);
  Flow3Dunits eng(owner, W::FLOW3D_ENGINEERING, true);
  show(&eng);
  GuiTest::screenshotWhenAsked("export_flow3d_units.png");
  // Compares all four buttons with the one choice, so a second button left checked fails as well.
  // getCheck() is turned into a bool first to be comparable with the right side.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(eng.getRadio(i)->getCheck() != 0, i == W::FLOW3D_ENGINEERING);
  DialogTestActions::click(eng.getRadio(W::FLOW3D_CGS));
  EXPECT_FALSE(eng.getRadio(W::FLOW3D_ENGINEERING)->getCheck());
  eng.getData(&units);
  EXPECT_EQ(units, W::FLOW3D_CGS);
}

TEST_F(ExportDialogs, ColourChangesReachTheOwnerAtOnce) {
  ColourOwner* colourOwner = new ColourOwner(GuiTest::app());
  colourOwner->create();
  colourOwner->show(PLACEMENT_SCREEN);
  {
    // The block ends the colour window before its owner is deleted below. The counts are read
    // inside it, while the window is still open, which shows that the colour arrives on picking
    // and not on closing.
    SolidWorksColorWindow window(colourOwner, 0xffff00ff, 0xffece9d8, 0xffffffff);
    show(&window);
    GuiTest::screenshotWhenAsked("export_solidworks_colour.png");
    // In 0xffff00ff the alpha byte and the two outer colour bytes are 255 and the green one is 0,
    // so it is the same magenta whichever of red and blue comes first.
    EXPECT_EQ(window.getWell()->getRGBA(), FXRGB(255, 0, 255));
    DialogTestActions::pickColor(window.getWell(), FXRGB(16, 32, 48));
    EXPECT_EQ(colourOwner->changes, 1);
    EXPECT_EQ(colourOwner->last, FXRGB(16, 32, 48));
  }
  delete colourOwner;
}

TEST_F(ExportDialogs, PropertySelectionListsAndWrites) {
  // The array is global and outlives the dialogs. It is emptied before the test, so that a record
  // left by another one cannot pass for this write, and again at the end.
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  Material m = steel("Steel 4340 & <friends>");
  addSet(&m, CONDUCTIVITY, 1500.0, 3000.0, "3.0E-01", 1);  // liquid conductivity
  addSet(&m, 26, 1500.0, 3000.0, "1.0E-02", 1);            // a property SOLIDWORKS does not write
  MultiplePropOutput* dialog = new MultiplePropOutput(owner, m, W::SOLIDWORKS_DB, theme(),
                                                      OutputOptions::Formatting(), true);
  MultiplePropOutputOptions options;
  // A stored size of 40 x 40 is below the minimum, so the dialog has to open at MIN_WIDTH and
  // MIN_HEIGHT or more.
  options.multiplePropOutput_w = 40;
  options.multiplePropOutput_h = 40;
  MultiplePropOutput::Setup setup;
  setup.options = &options;
  setup.colorHighlighting = true;
  dialog->setData(setup);
  show(dialog);
  EXPECT_GE(dialog->getWidth(), MultiplePropOutput::MIN_WIDTH);
  EXPECT_GE(dialog->getHeight(), MultiplePropOutput::MIN_HEIGHT);
  EXPECT_FALSE(dialog->getWriteButton()->isEnabled());
  // Property 26 was given data above, so it is disabled for the format's sake; property 2 is
  // disabled because it has no data.
  EXPECT_FALSE(dialog->getInclude(26)->isEnabled());
  EXPECT_FALSE(dialog->getInclude(2)->isEnabled());  // no data
  EXPECT_EQ(dialog->getPhaseList(CONDUCTIVITY)->getNumItems(), 2);
  DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
  EXPECT_TRUE(dialog->getWriteButton()->isEnabled());
  EXPECT_TRUE(dialog->getInclude(DENSITY)->getCheck());
  GuiTest::screenshotWhenAsked("export_property_selection.png");
  DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
  EXPECT_TRUE(__global_solidWorksZadarXML_PropArray[DENSITY].getProp());
  EXPECT_TRUE(__global_solidWorksZadarXML_PropArray[MODULUS].getProp());
  // The record holds the name as it was given, with "&" and "<" not escaped.
  EXPECT_STREQ(options.databaseMaterialName.text(), "Steel 4340 & <friends>");
  DialogTestActions::send(dialog, MultiplePropOutput::ID_DESELECT_ALL);
  EXPECT_FALSE(dialog->getWriteButton()->isEnabled());
  // Set to true so that the false expected below must come from getData.
  bool flag = true;
  int w = 0, h = 0;
  dialog->getData(&flag, &w, &h);
  EXPECT_FALSE(flag);
  EXPECT_GE(w, MultiplePropOutput::MIN_WIDTH);
  delete dialog;
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

TEST_F(ExportDialogs, ClassicSelectionOffersDirections) {
  MultiplePropOutputOptions options;
  // The Classic format adds a list of directions to a property: three entries for the modulus, the
  // one label "DENS" for the density, and none for a property without data.
  MultiplePropOutput* dialog = openSelection(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &options);
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("export_property_selection_classic.png");
  EXPECT_TRUE(dialog->getDirectionList(MODULUS)->shown());
  EXPECT_EQ(dialog->getDirectionList(MODULUS)->getNumItems(), 3);
  EXPECT_STREQ(dialog->getDirectionList(DENSITY)->getText().text(), "DENS");
  EXPECT_EQ(dialog->getDirectionList(2)->getNumItems(), 0);  // no resistivity data
  // No open file: the write says so.
  DialogTestActions::click(dialog->getInclude(DENSITY));
  std::string text;
  // Queued before ID_WRITE is sent, since the failed write reports itself in a box that opens
  // during the send.
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    text = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
  EXPECT_NE(text.find("The database file cannot be written or has been corrupted."), std::string::npos);
  delete dialog;
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

TEST_F(ExportDialogs, WorkbenchSelectionFollowsTheData) {
  // Built from nothing and not with steel(), so the material has only the four properties added
  // here and the lists and checks can be traced to them. ID_WRITE is not sent in this test, so the
  // global array needs no clearing.
  Material m;
  m.setFullName("Odd alloy");
  addSet(&m, CONDUCTIVITY, 1500.0, 3000.0, "3.0E-01", 1);  // only the liquid
  addSet(&m, MODULUS, 293.0, 900.0, "2.0E+02");          // no Poisson's ratio
  // The curve begins at a strain of 0.002. That alone keeps its check disabled below; the next
  // test adds curves from 0.0 to 0.2 and finds them enabled.
  addSet(&m, STRESS_STRAIN, 0.002, 0.2, "1.0E+03x + 1.0E+02");
  addSet(&m, 35, 0.002, 0.2, "1.0E+03x + 1.0E+02");
  MultiplePropOutput* dialog = new MultiplePropOutput(owner, m, W::ZADAR_WB_12_DB, theme(),
                                                      OutputOptions::Formatting(), false);
  MultiplePropOutputOptions options;
  MultiplePropOutput::Setup setup;
  setup.options = &options;
  setup.outputFormat = UO::ZADAR_XML_FORMAT;
  dialog->setData(setup);
  show(dialog);
  EXPECT_EQ(dialog->getPhaseList(CONDUCTIVITY)->getNumItems(), 1);
  EXPECT_STREQ(dialog->getPhaseList(CONDUCTIVITY)->getText().text(), "liquid");
  EXPECT_FALSE(dialog->getInclude(STRESS_STRAIN)->isEnabled());  // not from zero strain
  EXPECT_FALSE(dialog->getInclude(35)->isEnabled());
  EXPECT_TRUE(dialog->getInclude(MODULUS)->isEnabled());
  // Without data for Poisson's ratio the material has nothing to take it from, so the dialog goes
  // over to the constant and records that choice as 1 in the options.
  EXPECT_FALSE(dialog->getDatabaseRadio()->isEnabled());
  EXPECT_TRUE(dialog->getConstantRadio()->getCheck());
  EXPECT_EQ(options.poissonsRatioType, 1);
  // With no include check set "Write data" waits; Select all enables it.
  EXPECT_FALSE(dialog->getWriteButton()->isEnabled());
  DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
  EXPECT_TRUE(dialog->getWriteButton()->isEnabled());
  // Select all passes over a disabled check, so it cannot bring in a curve the user could not have
  // ticked.
  EXPECT_FALSE(dialog->getInclude(STRESS_STRAIN)->getCheck());
  delete dialog;
}

TEST_F(ExportDialogs, SelectAllTicksWhatWritesTogetherAndTheWriteSaysWhatItWrote) {
  // Two stress-strain curves from zero strain, in each format whose list
  // holds two: true tension and compression for SOLIDWORKS, true and
  // engineering tension for Workbench.
  struct Case {
    // first is the curve Select all takes by itself when neither is ticked; second is the one
    // ticked by hand to show that it then wins.
    int format, outputFormat, first, second;
    const char* picture;
  } cases[] = {{W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, STRESS_STRAIN, 12, "export_select_all_solidworks.png"},
               {W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, STRESS_STRAIN, 35, "export_select_all_workbench.png"}};
  for (const Case& c : cases) {
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
    Material m = steel("Steel SS");
    addSet(&m, c.first, 0.0, 0.2, "1.0E+03x + 1.0E+02");
    addSet(&m, c.second, 0.0, 0.2, "1.0E+03x + 1.0E+02");
    MultiplePropOutput* dialog =
        new MultiplePropOutput(owner, m, c.format, theme(), OutputOptions::Formatting(), false);
    MultiplePropOutputOptions options;
    MultiplePropOutput::Setup setup;
    setup.options = &options;
    setup.outputFormat = c.outputFormat;
    dialog->setData(setup);
    show(dialog);
    // A disabled check would not take the click below, and the results after it would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(dialog->getInclude(c.first)->isEnabled()) << c.format;
    ASSERT_TRUE(dialog->getInclude(c.second)->isEnabled()) << c.format;
    // One curve is kept when the user has ticked it already.
    DialogTestActions::click(dialog->getInclude(c.second));
    DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
    EXPECT_TRUE(dialog->getInclude(c.second)->getCheck()) << c.format;
    EXPECT_FALSE(dialog->getInclude(c.first)->getCheck()) << c.format;
    // Clearing both curves takes away the user's choice, so the next Select all decides alone and
    // takes the first.
    DialogTestActions::send(dialog, MultiplePropOutput::ID_DESELECT_ALL);
    DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
    EXPECT_TRUE(dialog->getInclude(c.first)->getCheck()) << c.format;
    EXPECT_FALSE(dialog->getInclude(c.second)->getCheck()) << c.format;
    EXPECT_TRUE(dialog->getInclude(DENSITY)->getCheck());
    EXPECT_TRUE(dialog->getWrittenLabel()->getText().empty());
    // The write goes through without a stress-strain error and says what it wrote.
    DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
    EXPECT_TRUE(__global_solidWorksZadarXML_PropArray[c.first].getProp()) << c.format;
    EXPECT_FALSE(__global_solidWorksZadarXML_PropArray[c.second].getProp()) << c.format;
    const std::string written = dialog->getWrittenLabel()->getText().text();
    // Position 0 means that the line begins with these words, not just that it holds them.
    EXPECT_EQ(written.find("Written for the database material \"Steel SS\": "), 0u) << written;
    for (int p : {DENSITY, CONDUCTIVITY, c.first})
      EXPECT_NE(written.find(DP::propName(DP::MEDIUM_NAME, p).text()), std::string::npos) << p << written;
    // Holds only as long as the name of the second curve is not part of a name that is written.
    EXPECT_EQ(written.find(DP::propName(DP::MEDIUM_NAME, c.second).text()), std::string::npos) << written;
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked(c.picture);
    delete dialog;
  }
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

TEST_F(ExportDialogs, TheWrittenLineStaysInTheDialogAndShowsNamesAsTheyAre) {
  // The entity is part of the name and has to show letter by letter; decoding it even once would
  // change the text. With the 40 repeats of 18 characters and the last blank trimmed, the name is
  // 11 + 720 - 1 = 730 characters long, far more than the label can hold.
  FXString longName = "& &amp;lt; ";
  for (int i = 0; i < 40; ++i) longName += "Tom & Jerry steel ";
  longName.trimEnd();
  struct Case {
    FXString name;
    bool cut;
    const char* picture;
  } cases[] = {{"R&D steel", false, "export_written_short.png"}, {longName, true, "export_written_long.png"}};
  for (const Case& c : cases) {
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
    MultiplePropOutputOptions options;
    MultiplePropOutput* dialog = openSelection(steel(c.name.text()), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, &options);
    DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
    DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
    FittedLabel* line = dialog->getWrittenLabel();
    const FXString whole = line->getFullText();
    // A long text is broken into lines only when the label is laid out, so the wait goes on until
    // a line break appears. For the short name the condition is true from the start.
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog, [&] { return line->getText().find('\n') >= 0 || !c.cut; }));
    GuiTest::screenshotWhenAsked(c.picture);
    EXPECT_EQ(whole.find("Written for the database material \"" + c.name + "\": "), 0) << whole.text();
    EXPECT_EQ(line->getTipText(), whole);
    // Every line within the label, the label within the dialog.
    const FXString shown = line->getText();
    // The width left for text: the label's width less the padding on both sides and the border,
    // which counts twice.
    const int room = line->getWidth() - line->getPadLeft() - line->getPadRight() - 2 * line->getBorderWidth();
    // A text with n line breaks has n + 1 lines and section() counts from 0, so the loop includes
    // n itself.
    for (int i = 0; i <= shown.contains('\n'); ++i)
      EXPECT_LE(line->getFont()->getTextWidth(shown.section('\n', i)), room) << shown.section('\n', i).text();
    FXint x = 0, y = 0;
    line->translateCoordinatesTo(x, y, dialog, 0, 0);
    EXPECT_LE(x + line->getWidth(), dialog->getWidth());
    EXPECT_LE(y + line->getHeight(), dialog->getHeight());
    // What shows is the text itself, "&" and all, up to where it is cut.
    FXString joined = shown;
    // The lines were broken at blanks, so putting a blank back for each break gives the start of
    // the full text again, once the "..." is taken off.
    joined.substitute('\n', ' ', true);
    const bool ellipsis = joined.right(3) == "...";
    EXPECT_EQ(ellipsis, c.cut) << shown.text();
    if (ellipsis) joined.trunc(joined.length() - 3);
    EXPECT_EQ(whole.find(joined.trimEnd()), 0) << shown.text();
    // Nine characters are the whole of "R&D steel", and for the long name they reach into the
    // entity, "& &amp;lt".
    EXPECT_GE(shown.find(c.name.left(9)), 0) << shown.text();
    delete dialog;
  }
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

// The status line of a material named by 10,000 characters: the pointer
// rests on it, and its tip shows all the line can hold inside the screen
// (the tip was 17,929 pixels wide).
TEST_F(ExportDialogs, TheStatusTipOfAHugeNameFitsTheScreen) {
  // The tip window is made before the pointer comes to rest on the line, so that there is one to
  // show.
  std::unique_ptr<ScreenToolTip> tip(new ScreenToolTip(GuiTest::app()));
  tip->create();
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  MultiplePropOutputOptions options;
  MultiplePropOutput* dialog =
      openSelection(steel(std::string(10000, 'W').c_str()), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, &options);
  DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
  DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
  FittedLabel* line = dialog->getWrittenLabel();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  // The server's own pointer, so that it tells the window the pointer came in.
  line->setCursorPosition(line->getWidth() / 2, line->getHeight() / 2);
  FXWindow* root = GuiTest::app()->getRootWindow();
  // A tip can count as shown before it has its size, so the wait also asks for a width above 1;
  // the edges checked below would otherwise be those of an empty window.
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(tip.get(), [&] { return tip->shown() && tip->getWidth() > 1; }, 5000));
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("export_status_tip_huge_name.png");
  EXPECT_GE(tip->getX(), 0);
  EXPECT_LE(tip->getX() + tip->getWidth(), root->getWidth());
  EXPECT_LE(tip->getY() + tip->getHeight(), root->getHeight());
  // It is the status line's tip, its start as written.
  FXString shown = tip->getText();
  EXPECT_EQ(shown.substitute('\n', ' ', true).find("Written for the database material \"WWWW"), 0)
      << shown.left(60).text();
  // The pointer is the display's own and stays where it was put, so it is moved off the line
  // before the dialog goes.
  owner->setCursorPosition(5, 5);
  delete dialog;
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

// The status line of a 10,000-character name at a large font: the name is
// wider than 32,767 pixels, which the toolkit's own sum measures as narrow
// or negative, and the line showed as one clipped line.  It is broken into
// the label's lines, each within the label, and cut with "..." after them.
TEST_F(ExportDialogs, TheStatusLineOfAHugeNameAtALargeFontIsWrappedAndCut) {
  FXApp* app = GuiTest::app();
  FXFont* normal = app->getNormalFont();
  std::unique_ptr<FXFont> large(new FXFont(app, "Sans", 20));
  large->create();
  const FXString name(std::string(10000, 'W').c_str());
  // Needs an average of more than 3.2767 pixels a letter over 10,000 letters. With a narrower font
  // the test would pass without reaching the case it is for, so it stops instead.
  ASSERT_GT(FoxCompat::textWidth(large.get(), name), 32767) << "the case needs a line past 16 bits";
  app->setNormalFont(large.get());
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  MultiplePropOutputOptions options;
  MultiplePropOutput* dialog = openSelection(steel(name.text()), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, &options);
  // The large font is the program's only while the dialog is built. It is put back at once, so
  // that other windows do not take it and the program does not keep a pointer to a font freed at
  // the end of this test.
  app->setNormalFont(normal);
  DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
  DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
  FittedLabel* line = dialog->getWrittenLabel();
  ASSERT_EQ(line->getFont(), large.get());
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog, [&] { return line->getText().find('\n') >= 0; }))
      << line->getText().left(80).text();
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("export_status_huge_name_large_font.png");
  const FXString shown = line->getText();
  const int room = line->getWidth() - line->getPadLeft() - line->getPadRight() - 2 * line->getBorderWidth();
  EXPECT_EQ(shown.contains('\n'), 2) << "three lines, as many as the label holds";
  for (int i = 0; i <= shown.contains('\n'); ++i) {
    const FXString l = shown.section('\n', i);
    EXPECT_GT(l.length(), 0) << i;
    // Measured with FoxCompat::textWidth and not with the font's getTextWidth, which can give a
    // small or negative width for a very long line and would let it pass.
    EXPECT_LE(FoxCompat::textWidth(line->getFont(), l), room) << i << ": " << l.left(60).text();
  }
  EXPECT_EQ(shown.right(3), "...");
  FXString joined = shown;
  joined.substitute('\n', ' ', true);
  // Only the start is compared. The name has no blank and must be broken inside, so a blank put in
  // for that break is not in the full text.
  EXPECT_EQ(joined.find("Written for the database material \"WWWW"), 0) << joined.left(80).text();
  // The label stays inside the dialog, and the dialog on the screen.
  FXint x = 0, y = 0;
  line->translateCoordinatesTo(x, y, dialog, 0, 0);
  EXPECT_LE(x + line->getWidth(), dialog->getWidth());
  EXPECT_LE(y + line->getHeight(), dialog->getHeight());
  EXPECT_EQ(line->getTipText(), line->getFullText());
  delete dialog;
  // The label draws with this font, so the font's display resource is released only after the
  // dialog is deleted.
  large->destroy();
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}
