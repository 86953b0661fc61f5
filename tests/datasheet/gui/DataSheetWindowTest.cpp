// The data sheet as the user sees it: the User Fields tab, the cascade on
// the radio buttons and a displayed table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/LMPForm.h"
#include "datasheet/MaterialDataForm.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "tests/datasheet/gui/DataSheetFixture.h"

namespace {

using O = UserOptionsEnums;

// A sheet of its own over a plain owner window, with Unicode symbols.
class DataSheet : public DataSheetFixture {
protected:
  // The fixture hands this flag to the sheet when it is opened, so it is set here, before a test
  // body can call open().
  DataSheet() { useUnicode = true; }
  // The caller owns the returned sheet and deletes it. The index decides how the material is
  // treated: in these tests 1001 makes it a user material, while 10 and 500 make it a database
  // one. Set the options before this call, because the sheet takes its selection from them as it
  // opens and writes corrections back into them.
  MaterialDataForm* open(const Material& m, long index, bool fromSearchReport = false) {
    return openSheet(m, index, fromSearchReport);
  }
};

// Two linear pieces that meet at 700: 0.02 * 700 + 10 = 24 and -0.01 * 700 + 31 = 24. At the lower
// end, 300, the first piece gives 0.02 * 300 + 10 = 16, the value the table test expects in its
// first row.
Material curveMaterial() {
  Material m;
  m.setFullName("Test alloy");
  m.setFullNamePlainText("Test alloy");
  m.setComposition("Fe bal, Cr 18");
  // The bounds number one more than the equations: piece i holds from x[i] to x[i + 1], so the
  // count of 2 passed below goes with three bounds.
  const double x[3] = {300.0, 700.0, 1300.0};
  const FXString eq[2] = {"2.0E-02x + 1.0E+01", "-1.0E-02x + 3.1E+01"};
  // The only data here with a note ("annealed") and a reference; the tests of those two tabs read
  // them back word for word.
  m.setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "annealed", "Handbook 2001",
            293.15, 2, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  m.setData(DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 0, "solid", "rolling direction", "",
            "", 293.15, 2, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  // Orientation 2 follows orientation 0 with no 1 between them, so the sheet has to cope with a
  // gap in the indices.
  m.setData(DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 2, "solid", "transverse", "", "",
            293.15, 2, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  return m;
}

}  // namespace

TEST_F(DataSheet, UserFieldsTabOnlyForAUserMaterialWithFields) {
  Material m = curveMaterial();
  // Three fields are declared but only 0 and 2 are filled. The expected text has no blank line for
  // field 1, so an empty field is skipped rather than shown.
  m.setNumberOfUserFields(3);
  m.setUserField(0, "supplier: Acme");
  m.setUserField(2, "batch 7");
  MaterialDataForm* user = open(m, 1001);
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("datasheet_user_fields.png");
  EXPECT_TRUE(user->getTab(MaterialDataForm::USER_FIELDS_TAB)->shown());
  EXPECT_STREQ(user->getText(MaterialDataForm::USER_FIELDS_TAB)->getText().text(),
               "supplier: Acme\nbatch 7\n");
  delete user;
  MaterialDataForm* database = open(m, 500);  // same fields, but a database material
  EXPECT_FALSE(database->getTab(MaterialDataForm::USER_FIELDS_TAB)->shown());
  delete database;
  MaterialDataForm* empty = open(curveMaterial(), 1001);  // a user material without fields
  EXPECT_FALSE(empty->getTab(MaterialDataForm::USER_FIELDS_TAB)->shown());
  delete empty;
}

TEST_F(DataSheet, OpenedFromSearchReportOffersNoExit) {
  // The third argument marks the sheet as opened from the search report; the other tests leave it
  // false.
  MaterialDataForm* sheet = open(curveMaterial(), 10, true);
  EXPECT_FALSE(sheet->getExitButton()->isEnabled());
  delete sheet;
}

TEST_F(DataSheet, CascadeOnTheButtonsAndAbaqusNarrowing) {
  // The stored choice is a property the material has, so it survives opening. Density has no data,
  // and its button is therefore disabled.
  options.iMaterialProperty = DefinePropNames::ELECTRICAL_RESISTIVITY;
  options.iPhaseToGetDataFor = 4;  // missing: the lowest phase is taken
  options.equationOutputFormat = O::DATA_FORMAT;
  MaterialDataForm* sheet = open(curveMaterial(), 10);
  EXPECT_TRUE(sheet->getPropertyButton(DefinePropNames::ELECTRICAL_RESISTIVITY)->getCheck());
  EXPECT_FALSE(sheet->getPropertyButton(DefinePropNames::DENSITY)->isEnabled());
  // The replacement phase is written back to the shared options as well as shown on the button, so
  // later code that reads the options sees a phase that exists.
  EXPECT_EQ(options.iPhaseToGetDataFor, 0);
  EXPECT_TRUE(sheet->getPhaseButton(0)->getCheck());
  EXPECT_STREQ(sheet->getPhaseButton(0)->getText().text(), "solid");
  EXPECT_TRUE(sheet->getPlotButton()->isEnabled());

  // Abaqus takes thermal conductivity but not electrical resistivity.
  FXRadioButton* abaqus = sheet->getFormatButton(O::ABAQUS_FORMAT);
  // setCheck() changes only the button's state and sends no command to its target, so the
  // selection handler is called by hand, with the button as sender.
  abaqus->setCheck(TRUE);
  sheet->handle(abaqus, FXSEL(SEL_COMMAND, MaterialDataForm::ID_SELECT_FORMAT), nullptr);
  // The selected property is not available in the new format, so the choice moves to the one that
  // is, and the options follow.
  EXPECT_EQ(options.iMaterialProperty, DefinePropNames::THERMAL_CONDUCTIVITY);
  EXPECT_FALSE(sheet->getPropertyButton(DefinePropNames::ELECTRICAL_RESISTIVITY)->isEnabled());
  delete sheet;

  // With resistivity as its only property, this material leaves the Abaqus format nothing to fall
  // back on. The options still hold thermal conductivity from the sheet above, which this material
  // lacks too.
  Material onlyResistivity;
  const double x[2] = {300.0, 800.0};
  const FXString eq[1] = {"1.0E+00"};
  onlyResistivity.setData(DefinePropNames::ELECTRICAL_RESISTIVITY, 0, "solid", "", "", 293.15, 1,
                          EquationTypeEnums::POLYNOMINAL, x, eq, "");
  options.equationOutputFormat = O::ABAQUS_FORMAT;
  sheet = open(onlyResistivity, 10);
  EXPECT_FALSE(sheet->getPlotButton()->isEnabled());
  EXPECT_FALSE(sheet->getDisplayButton()->isEnabled());
  delete sheet;
}

TEST_F(DataSheet, DisplayedTableNoteAndReference) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  options.materialDataFormWidth = 1100;
  options.materialDataFormHeight = 760;
  iteration.temperatureIncrementForData = 50.0;
  MaterialDataForm* sheet = open(curveMaterial(), 10);
  // The display button asks for the iteration settings first.
  std::string dialogTitle;
  // The driver must be armed before the command is sent: the dialog is modal, so handle() returns
  // only once the callback has closed it.
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    dialogTitle = dialog->getTitle().text();
    GuiTest::screenshotWhenAsked("datasheet_iteration_dialog.png");
    ModalDriver::accept(dialog);
  });
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  EXPECT_EQ(dialogTitle, "Temperature iteration control");
  const std::string data = sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  // The expected value is converted with the units in force instead of being written out, so the
  // check does not depend on which unit is selected.
  UnitsDefinitions units;
  units.setAllUnits();
  FXString first;
  // 16.0 is the first piece at 300: 0.02 * 300 + 10. Three spaces separate the columns, and the
  // first line is already a data row, with no header above it.
  first.format("300.00   %.6le", 16.0 * units.getUnitConversionFactor(DefinePropNames::THERMAL_CONDUCTIVITY));
  EXPECT_EQ(data.substr(0, data.find('\n')), first.text());
  EXPECT_TRUE(sheet->getWriteButton()->isEnabled());
  // A tab item's parent is the tab book, which takes the command to open its third tab. This
  // matters for the picture only; the checks below read the text widgets whichever tab is open.
  sheet->getTab(MaterialDataForm::DATA_TAB)->getParent()->handle(
      sheet, FXSEL(SEL_COMMAND, FXTabBook::ID_OPEN_THIRD), nullptr);
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("datasheet_data_displayed.png");
  EXPECT_STREQ(sheet->getText(MaterialDataForm::REFERENCE_TAB)->getText().text(), "Handbook 2001");
  const std::string note = sheet->getText(MaterialDataForm::NOTE_TAB)->getText().text();
  // rfind() from position 0 tests for a prefix. Only the start is compared because a database
  // material's note goes on with an identifier.
  EXPECT_EQ(note.rfind("Fe bal, Cr 18, annealed", 0), 0u) << note;
  delete sheet;
}

TEST_F(DataSheet, WriteThenAppendTheDataTab) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  const std::string dir = ProgramRun::makeTempDir();  // removed when the program ends
  output.directoryForUserDataFilesStr = dir.c_str();
  MaterialDataForm* sheet = open(curveMaterial(), 10);

  std::string message;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = ModalDriver::textOf(box);
    box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
  });
  // Sent straight to the sheet before anything was displayed, so the handler itself must refuse
  // and explain why.
  sheet->handle(sheet->getWriteButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_WRITE_APPEND), nullptr);
  EXPECT_NE(message.find("You must first display the data"), std::string::npos) << message;

  // Called directly, this fills the Data tab without the iteration dialog that the display button
  // brings up, so no driver is armed for one.
  ASSERT_TRUE(sheet->displaySelectedData());
  const std::string data = sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  std::string proposed;
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* dialog) {
    proposed = FXPath::name(static_cast<FXFileDialog*>(dialog)->getFilename()).text();
    // The name is chosen without an extension, and the file is then read as out.voru: the sheet
    // adds the ending.
    ModalDriver::chooseFile(dialog, dir + "/out");
  });
  sheet->handle(sheet->getWriteButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_WRITE_APPEND), nullptr);
  EXPECT_EQ(proposed, "Test_alloy_tc_0_data");
  // Binary mode keeps line ends as they were written, so the comparison is byte for byte.
  std::ifstream written(dir + "/out.voru", std::ios::binary);
  std::stringstream first;
  first << written.rdbuf();
  EXPECT_EQ(first.str(), data);

  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* dialog) {
    ModalDriver::chooseFile(dialog, dir + "/out.voru");
  });
  // Write and append share one command identifier, and the sender tells them apart. Passing the
  // other button here would ask for a write instead.
  sheet->handle(sheet->getAppendButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_WRITE_APPEND), nullptr);
  std::ifstream appended(dir + "/out.voru", std::ios::binary);
  std::stringstream both;
  both << appended.rdbuf();
  // The old contents stay, then come three newlines and the new block.
  EXPECT_EQ(both.str(), data + "\n\n\n" + data);
  delete sheet;
}

TEST_F(DataSheet, PlotSamplingUsesPlainDataSettingsAndRestoresThem) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  // This and the next three settings start at values that plain sampling must not use, so both the
  // switch and the later restoring can be seen.
  options.equationOutputFormat = O::C_CPP_FORMAT;
  iteration.propertyOrTemperatureFirst = 1;
  iteration.decimalSeparatorDataOutputFormat = 1;
  output.dataSeparatorSymbol = O::SEMICOLON_SEPARATOR;
  MaterialDataForm* sheet = open(curveMaterial(), 10);
  // This call and doneMakingPlotData() form a pair around the sampling. In between, the shared
  // options hold the temporary values.
  sheet->setUpMakingPlotData();
  EXPECT_EQ(options.equationOutputFormat, O::DATA_FORMAT);
  ASSERT_TRUE(sheet->displaySelectedData());
  const std::string data = sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  // The row starts with the temperature, a decimal point and three spaces, although a semicolon is
  // the stored separator.
  EXPECT_EQ(data.rfind("300.00   ", 0), 0u) << data.substr(0, 40);
  sheet->doneMakingPlotData();
  EXPECT_EQ(options.equationOutputFormat, O::C_CPP_FORMAT);
  EXPECT_EQ(iteration.propertyOrTemperatureFirst, 1);
  EXPECT_EQ(iteration.decimalSeparatorDataOutputFormat, 1);
  EXPECT_EQ(output.dataSeparatorSymbol, O::SEMICOLON_SEPARATOR);
  delete sheet;
}

TEST_F(DataSheet, RightDoubleClickOnAnOrientationDisplaysTheData) {
  options.iMaterialProperty = DefinePropNames::ELECTRICAL_RESISTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  MaterialDataForm* sheet = open(curveMaterial(), 10);
  ModalDriver::expect("IterationDialog", ModalDriver::accept);
  FXEvent event{};
  // The handler is given a real event here instead of the usual null pointer, since the click
  // count is what makes this press a double click.
  event.click_count = 2;
  sheet->handle(sheet->getPhaseButton(0), FXSEL(SEL_RIGHTBUTTONPRESS, MaterialDataForm::ID_SELECT_ORIENTATION),
                &event);
  // Gives the event loop time to bring up the dialog and finish the display before the tab is
  // read.
  GuiTest::runEventsFor(400);
  EXPECT_FALSE(sheet->getText(MaterialDataForm::DATA_TAB)->getText().empty());
  delete sheet;
}

TEST_F(DataSheet, NoteIdentifierReferenceLinkAndRangeTips) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  Material m = curveMaterial();
  m.setUniqueID(4711);
  const double x[2] = {300.0, 800.0};
  const FXString eq[1] = {"1.0E+00"};
  // An empty note and a reference containing a link, the opposite of the conductivity data, so the
  // two sheets below cover both cases.
  m.setData(DefinePropNames::DENSITY, 0, "solid", "", "See https://example.org/a; and more",
            293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "");

  MaterialDataForm* user = open(m, 1001);  // user materials carry no identifier
  EXPECT_STREQ(user->getText(MaterialDataForm::NOTE_TAB)->getText().text(), "Fe bal, Cr 18, annealed");
  const std::string tip = user->getPhaseButton(0)->getTipText().text();
  EXPECT_EQ(tip.rfind("data is available from ", 0), 0u) << tip;
  // "Handbook 2001" contains no link, so the reference text gets no tip.
  EXPECT_TRUE(user->getText(MaterialDataForm::REFERENCE_TAB)->getTipText().empty());
  delete user;

  options.iMaterialProperty = DefinePropNames::DENSITY;
  MaterialDataForm* database = open(m, 10);
  const std::string note = database->getText(MaterialDataForm::NOTE_TAB)->getText().text();
  // The empty note adds no part and no stray comma: the identifier, which begins with the unique
  // ID, follows the composition directly.
  EXPECT_EQ(note, "Fe bal, Cr 18, 4711|24|0|-1") << note;
  EXPECT_FALSE(database->getText(MaterialDataForm::REFERENCE_TAB)->getTipText().empty());
  delete database;
}

TEST_F(DataSheet, StoredGeometryIsUsedWhereItIsUsable) {
  // Wide enough for every caption, and where it fits on the 1600 x 1000
  // screen of the window tests.
  options.materialDataFormWidth = 1550;
  options.materialDataFormHeight = 700;
  options.materialDataFormLeft = 30;
  options.materialDataFormTop = 150;
  MaterialDataForm* sheet = open(curveMaterial(), 10);
  EXPECT_EQ(sheet->getWidth(), 1550);
  EXPECT_EQ(sheet->getX(), 30);
  EXPECT_EQ(sheet->getY(), 150);
  // Each flag starts as the opposite of what is expected, so a value that getData() failed to
  // write would show.
  bool bold = true, colour = false, quit = true;
  FXString path;
  sheet->getData(&bold, &colour, &quit, &path);
  EXPECT_FALSE(bold);
  EXPECT_TRUE(colour);
  EXPECT_FALSE(quit);
  // Taking the data must not shift the stored position, or the window would creep each time it is
  // opened.
  EXPECT_EQ(options.materialDataFormLeft, 30);
  delete sheet;

  options.materialDataFormWidth = 399;   // no real width: the captions decide
  options.materialDataFormLeft = 5;      // the toolkit places the window
  sheet = open(curveMaterial(), 10);
  EXPECT_GT(sheet->getWidth(), 399);
  EXPECT_NE(sheet->getX(), 5);
  delete sheet;
}

TEST_F(DataSheet, LarsonMillerButtonOpensTheFormAndKeepsItsInputs) {
  Material m;
  m.setFullName("Creep alloy");
  m.setFullNamePlainText("Creep alloy");
  m.setDisplayName("Creep alloy");
  // For a master curve the bounds are values of the Larson-Miller parameter, not temperatures.
  const double x[2] = {15.0, 25.0};
  const FXString eq[1] = {"-1.0E-01x + 5.0E+00"};
  m.setData(DefinePropNames::STRESS_RUPTURE, 0, 0, "aged", "Master curve (LMP)", "", "",
            Composition(), LMP_info(20.0, 800, 1100, 10), 293.15, 1, EquationTypeEnums::LMP, x, eq,
            "");
  options.iMaterialProperty = DefinePropNames::STRESS_RUPTURE;
  options.LMPTempStr = "1000.0";
  options.LMPTimeStr = "100";
  output.formatting.tempUnitsToUseInLabels = O::CURRENT_UNIT_ONLY;
  MaterialDataForm* sheet = open(m, 10);
  std::string title, temperature;
  ModalDriver::expect("LMPForm", [&](FXTopWindow* form) {
    title = form->getTitle().text();
    // The driver matched the window by its class name, LMPForm, which is what makes this cast
    // valid.
    temperature = static_cast<LMPForm*>(form)->getTemperatureField()->getText().text();
    // Only the time is edited before the form is cancelled. The new time must still reach the
    // options.
    static_cast<LMPForm*>(form)->getTimeField()->setText("250");
    ModalDriver::cancel(form);
  });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_LMP), nullptr);
  EXPECT_EQ(title, "Creep alloy");
  EXPECT_EQ(temperature, "1000");
  EXPECT_STREQ(options.LMPTimeStr.text(), "250");
  // The field showed "1000", yet the stored text keeps its "1000.0": the rounding for display does
  // not leak back into the options.
  EXPECT_STREQ(options.LMPTempStr.text(), "1000.0");
  delete sheet;
}

// The file offered for the Data tab is a name of the folder whatever the
// material's name: a 300-character name is cut to what the folder takes
// with ".voru" (it failed with "File name too long"), and OK writes it there.
TEST_F(DataSheet, TheOfferedFileNameIsOneTheFolderTakes) {
  // Longer than a file name may be on common file systems, where the limit is 255. The offered
  // name has 250 characters, which leaves room for the five of ".voru"; the usual "_tc_0_data"
  // ending is cut off with the rest.
  const std::string longName(300, 'n');
  const struct {
    std::string name;
    std::string offered;
  } cases[] = {
      {"Al/SiC composite", "Al_SiC_composite_tc_0_data"},
      {"../../x", "x_tc_0_data"},
      {"Steel\nA", "Steel_A_tc_0_data"},
      {longName, std::string(250, 'n')},
  };
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    // A new folder for each case, so a file left by an earlier one cannot satisfy the check.
    const std::string dir = ProgramRun::makeTempDir();
    output.directoryForUserDataFilesStr = dir.c_str();
    Material m = curveMaterial();
    m.setFullName(c.name.c_str());
    m.setFullNamePlainText(c.name.c_str());
    MaterialDataForm* sheet = open(m, 10);
    ASSERT_TRUE(sheet->displaySelectedData());
    std::string proposed;
    ModalDriver::expect("FXFileDialog", [&](FXTopWindow* dialog) {
      // FXPath::name() drops any directory part, so this alone would not reveal a path that leads
      // out of the folder; reading the file back below does.
      proposed = FXPath::name(static_cast<FXFileDialog*>(dialog)->getFilename()).text();
      // The offered name is accepted untouched, so it must work as it stands.
      ModalDriver::accept(dialog);
    });
    sheet->handle(sheet->getWriteButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_WRITE_APPEND), nullptr);
    EXPECT_EQ(proposed, c.offered);
    // Opened directly in the chosen folder. Had the file been written elsewhere, or not at all,
    // the text read would be empty and differ from the Data tab.
    std::ifstream written(dir + "/" + c.offered + ".voru", std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), sheet->getText(MaterialDataForm::DATA_TAB)->getText().text());
    delete sheet;
  }
}
