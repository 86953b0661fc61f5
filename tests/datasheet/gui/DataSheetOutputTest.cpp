// What the Display, Plot and Multi-plot commands of the data sheet give:
// program code and spreadsheet formulas on the Data tab, the low-
// temperature warning asked once, and the curves handed to the plot windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/MaterialDataForm.h"
#include "datasheet/PlotWindowLauncher.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "tests/datasheet/gui/DataSheetFixture.h"

namespace {

using O = UserOptionsEnums;
using P = DefinePropNames;

// Records what the sheet hands to the plot windows.
class RecordingLauncher : public PlotWindowLauncher {
public:
  // Opens no window, so a test goes on as soon as the sheet's plot handler returns. Each call adds
  // a curve to singles but overwrites note and filePath: after two plots singles holds 2 entries
  // while the texts are those of the second.
  void runSingleCurve(FXTopWindow*, const SingleCurve& curve, UIColorsStruct, int, PlotOptions* plot,
                      OutputOptions*) override {
    singles.push_back(curve);
    note = plot->plotNote.text();
    filePath = plot->plotFilePath.text();
  }
  // Curves are appended to multi without clearing it, so its size equals one run's data sets only
  // while multiRuns is 1. Tests therefore check multiRuns before they count curves.
  void runMultiCurve(FXTopWindow*, const FXArray<PlotData>& curves, const MultiCurve& about,
                     UIColorsStruct, int, const OutputOptions&, const PlotOptions&,
                     MultiMaterialsPropertyPlotsOptions*, int*) override {
    ++multiRuns;
    multiProperty = about.property;
    for (int i = 0; i < curves.no(); ++i) multi.push_back(curves[i]);
  }
  std::vector<SingleCurve> singles;
  std::vector<PlotData> multi;
  std::string note, filePath;
  int multiRuns = 0;
  // Stays -1 until a multi-plot run stores its property here.
  int multiProperty = -1;
};

// Each test fills the inherited options, output and iteration records, opens a sheet on a
// material, sends it a command and then reads the Data tab or the recorder. The sheet is deleted
// by the test itself, while recorder still exists.
class DataSheetOutput : public DataSheetFixture {
protected:
  DataSheetOutput() {
    supportAddress = "help@example.org";
    // Set before any test body runs, so a sheet opened later finds the recorder in place of a real
    // plot window. recorder is a member and is already constructed when this body executes.
    launcher = &recorder;
  }
  MaterialDataForm* open(const Material& m) { return openSheet(m); }
  /// The resistivity's data table asked for, in 100 K steps, comma
  /// separated, on the solid's orientation `orientation`.
  void resistivityTableAt(int orientation) {
    options.iMaterialProperty = P::ELECTRICAL_RESISTIVITY;
    options.equationOutputFormat = O::DATA_FORMAT;
    // In sample() phase 0 is the resistivity phase that has orientations; phase 1 has none.
    options.iPhaseToGetDataFor = 0;
    options.iOrientationToGetDataFor = orientation;
    output.dataSeparatorSymbol = O::COMMA_SEPARATOR;
    iteration.temperatureIncrementForData = 100.0;
  }
  // Sends the button's command straight to the sheet, with no pointer involved. handle() returns
  // after the command has run, dialogs included, so a dialog's ModalDriver::expect has to be
  // registered before this call.
  void display(MaterialDataForm* sheet) {
    sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  }
  // Copies the text into a std::string, because the FXString from getText() is a temporary and its
  // character pointer would not outlive the statement.
  std::string dataText(MaterialDataForm* sheet) {
    return sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  }
  RecordingLauncher recorder;
};

// Thermal conductivity from 200 K in two zones; electrical resistivity in
// phase 0 with two orientations and a Larson-Miller-free phase 1 without.
Material sample() {
  Material m;
  m.setFullName("Test alloy");
  m.setFullNamePlainText("Test alloy");
  // Three bounds make two zones: eq[0] holds from 200 to 700, eq[1] from 700 to 1300. The
  // equations meet at 700, where 0.02 * 700 + 10 = 24 and -0.01 * 700 + 31 = 24; the ends give 14
  // at 200 and 18 at 1300.
  const double x[3] = {200.0, 700.0, 1300.0};
  const FXString eq[2] = {"2.0E-02x + 1.0E+01", "-1.0E-02x + 3.1E+01"};
  m.setData(P::THERMAL_CONDUCTIVITY, 0, "solid", "annealed", "Handbook 2001", 293.15, 2,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  m.setData(P::ELECTRICAL_RESISTIVITY, 0, 0, "solid", "rolling direction", "", "", 293.15, 2,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  // Stored in slot 2 with slot 1 left empty, so a loop that stops at the first gap, or numbers
  // orientations by position, fails the tests below. One test fills slot 1 itself.
  m.setData(P::ELECTRICAL_RESISTIVITY, 0, 2, "solid", "transverse", "", "", 293.15, 2,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  // The call without an orientation index; the multi-plot test expects this data set to report
  // orientation -1.
  m.setData(P::ELECTRICAL_RESISTIVITY, 1, "liquid", "", "", 293.15, 2,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  return m;
}

}  // namespace

TEST_F(DataSheetOutput, CodeFormatShowsTheRoutineOnTheDataTab) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::C_CPP_FORMAT;
  // With the warning off, Display needs no ModalDriver expectation here.
  output.showLowTemperatureDataWarning = false;
  MaterialDataForm* sheet = open(sample());
  display(sheet);
  const std::string code = dataText(sheet);
  EXPECT_NE(code.find("(double t, int *error, double *value)\n{\n"), std::string::npos) << code;
  EXPECT_NE(code.find("    if(t >= 200.00 - 0.001 && t <= 700.00 + 0.001) {\n"), std::string::npos) << code;
  EXPECT_NE(code.find("    // Handbook 2001\n"), std::string::npos) << code;
  EXPECT_TRUE(sheet->getWriteButton()->isEnabled());
  // The text was already checked through its widget; the tab is brought to the front for the
  // screenshot. The tab item's parent is the tab book, which takes the switching command.
  sheet->getTab(MaterialDataForm::DATA_TAB)->getParent()->handle(
      sheet, FXSEL(SEL_COMMAND, FXTabBook::ID_OPEN_THIRD), nullptr);
  GuiTest::runEventsFor(150);
  GuiTest::screenshotWhenAsked("datasheet_c_code.png");
  delete sheet;
}

TEST_F(DataSheetOutput, SpreadsheetFormatAsksForTheCellFirst) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::EXCEL_FORMAT;
  output.showLowTemperatureDataWarning = false;
  MaterialDataForm* sheet = open(sample());
  ModalDriver::expect("ExcelCellDialog", [](FXTopWindow* d) { ModalDriver::accept(d); });
  display(sheet);
  // rfind with start 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(dataText(sheet).rfind("=IF(", 0), 0u) << dataText(sheet);
  // Cancelled: nothing new is shown.
  sheet->getText(MaterialDataForm::DATA_TAB)->setText("kept");
  // The planted text tells the outcomes apart: a cleared tab would be empty and a rewritten one
  // would start with the formula again.
  ModalDriver::expect("ExcelCellDialog", [](FXTopWindow* d) { ModalDriver::cancel(d); });
  display(sheet);
  EXPECT_EQ(dataText(sheet), "kept");
  delete sheet;
}

TEST_F(DataSheetOutput, LowTemperatureWarningBeforeOutputOfATransportProperty) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::PYTHON_FORMAT;
  output.showLowTemperatureDataWarning = true;
  MaterialDataForm* sheet = open(sample());
  int warnings = 0;
  ModalDriver::expect("LowTemperatureWarning", [&](FXTopWindow* d) {
    ++warnings;
    ModalDriver::accept(d);
  });
  display(sheet);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(dataText(sheet).rfind("def ", 0), 0u) << dataText(sheet);
  delete sheet;
}

TEST_F(DataSheetOutput, PlotHandsOverADenseCurveWithoutAWarning) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::C_CPP_FORMAT;
  output.showLowTemperatureDataWarning = true;  // plots never ask it
  output.directoryForUserDataFilesStr = "/tmp/plots";
  MaterialDataForm* sheet = open(sample());
  sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
  ASSERT_EQ(recorder.singles.size(), 1u);
  const PlotWindowLauncher::SingleCurve& c = recorder.singles[0];
  // One point per kelvin over 200 to 1300 gives about 1100 points, so 1000 is a loose lower bound.
  EXPECT_GE(c.x.no(), 1000);
  EXPECT_EQ(c.x.no(), c.y.no());
  EXPECT_DOUBLE_EQ(c.x[0], 200.0);
  EXPECT_DOUBLE_EQ(c.x[c.x.no() - 1], 1300.0);
  EXPECT_STREQ(c.phaseName.text(), "solid");
  EXPECT_TRUE(c.arrheniusAllowed);
  // The directory was set without a closing slash, so the separator before the file name has to be
  // added on the way.
  EXPECT_EQ(recorder.filePath.rfind("/tmp/plots/", 0), 0u) << recorder.filePath;
  EXPECT_NEAR(iteration.temperatureIncrementForData, 1.0, 1e-12);  // 1100 K span: 1 K
  EXPECT_EQ(options.equationOutputFormat, O::C_CPP_FORMAT);  // restored after sampling
  // A plot leaves no text to write, whereas Display of program code enables this button.
  EXPECT_FALSE(sheet->getWriteButton()->isEnabled());
  delete sheet;
}

TEST_F(DataSheetOutput, MultiPlotCollectsEveryDataSetInOrderAndRestoresTheSelection) {
  options.iMaterialProperty = P::ELECTRICAL_RESISTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  options.iPhaseToGetDataFor = 0;
  // Starts on orientation 2 because the collection ends on phase 1 without an orientation: a
  // selection that was not put back would differ from 0 and 2 at the end.
  options.iOrientationToGetDataFor = 2;
  output.showLowTemperatureDataWarning = true;
  MaterialDataForm* sheet = open(sample());
  int warnings = 0;
  ModalDriver::expect("LowTemperatureWarning", [&](FXTopWindow* d) {
    ++warnings;
    ModalDriver::accept(d);  // shown again next time: still asked only once here
  });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_MULTI_PLOT), nullptr);
  // Three data sets are sampled, yet the question comes once for the whole command.
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(recorder.multiRuns, 1);
  EXPECT_EQ(recorder.multiProperty, P::ELECTRICAL_RESISTIVITY);
  // ASSERT rather than EXPECT, since the lines below index up to multi[2]. The order is phase 0
  // orientation 0, phase 0 orientation 2, then phase 1.
  ASSERT_EQ(recorder.multi.size(), 3u);
  EXPECT_EQ(recorder.multi[0].getOrientationIndex(), 0);
  EXPECT_EQ(recorder.multi[1].getOrientationIndex(), 2);
  EXPECT_EQ(recorder.multi[2].getPhaseIndex(), 1);
  EXPECT_EQ(recorder.multi[2].getOrientationIndex(), -1);
  EXPECT_STREQ(recorder.multi[1].getOrientationName().text(), "transverse");
  for (const PlotData& c : recorder.multi) EXPECT_GE(c.numPoints, 100);
  EXPECT_EQ(options.iPhaseToGetDataFor, 0);
  EXPECT_EQ(options.iOrientationToGetDataFor, 2);
  EXPECT_EQ(options.equationOutputFormat, O::DATA_FORMAT);
  delete sheet;
}

TEST_F(DataSheetOutput, AllOrientationsSideBySideAndTheSelectionKept) {
  resistivityTableAt(2);
  MaterialDataForm* sheet = open(sample());
  ModalDriver::expect("IterationDialog", [](FXTopWindow* d) { ModalDriver::accept(d); });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_ALL_ORIENTATIONS), nullptr);
  const std::string text = dataText(sheet);
  // The first row alone, up to the line break; for two orientations it reads temperature, value,
  // temperature, value, with a comma after each, which makes 4.
  const std::string first = text.substr(0, text.find('\n'));
  // Temperature, value and separator of each of the two orientations.
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 4) << first;
  EXPECT_EQ(first.rfind("200.00,", 0), 0u) << first;
  EXPECT_EQ(options.iOrientationToGetDataFor, 2);
  // Cancelling is a separate way out of the command and must leave the selected orientation alone
  // too.
  ModalDriver::expect("IterationDialog", [](FXTopWindow* d) { ModalDriver::cancel(d); });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_ALL_ORIENTATIONS), nullptr);
  EXPECT_EQ(options.iOrientationToGetDataFor, 2);
  delete sheet;
}

// Chosen from the Options menu with the pointer, the table of every
// orientation holds those the sheet offers, by the one rule of its buttons:
// not one the user dropped from a user material (kept stored, marked not
// available), whose slot lies between the two offered.
TEST_F(DataSheetOutput, AllOrientationsLeaveOutOneTheUserDropped) {
  Material m = sample();
  const double x[2] = {200.0, 1300.0};
  // A constant 9000, far from the 14 to 24 that the other equations yield, so finding it in the
  // table can only mean that the dropped orientation was written.
  const FXString dropped[1] = {"9.0E+03"};
  m.setData(P::ELECTRICAL_RESISTIVITY, 0, 1, "solid", "dropped", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL,
            x, dropped, "100");
  // The data stays in slot 1; just the flag changes, so code that checks merely whether an
  // orientation exists would still include it.
  m.getProperty(P::ELECTRICAL_RESISTIVITY)->getPhase(0)->getOrientation(1)->setAvailability(false);
  resistivityTableAt(0);
  MaterialDataForm* sheet = open(m);
  // Pointer clicks need a window that is on the screen, hence the wait here and again inside the
  // dialog.
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  EXPECT_FALSE(sheet->getSelection().isOrientationEnabled(1));
  ModalDriver::expect("IterationDialog", [](FXTopWindow* d) {
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(d));
    FXButton* ok = ScreenReach::buttonOf(d, "OK");
    ASSERT_NE(ok, nullptr);
    GuiTest::clickPointer(ok, ok->getWidth() / 2, ok->getHeight() / 2);
  });
  EXPECT_EQ(MenuChoice::choose(sheet->getAllOrientationsCommand()), "");
  // Nothing pending shows that the dialog did come up and was handled.
  EXPECT_EQ(ModalDriver::pending(), 0);
  FXTabItem* dataTab = sheet->getTab(MaterialDataForm::DATA_TAB);
  GuiTest::clickPointer(dataTab, dataTab->getWidth() / 2, dataTab->getHeight() / 2);
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  GuiTest::screenshotWhenAsked("datasheet_all_orientations_without_a_dropped_one.png");
  const std::string text = dataText(sheet);
  const std::string first = text.substr(0, text.find('\n'));
  // Temperature, value and separator of each of the two orientations offered.
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 4) << first;
  EXPECT_EQ(text.find("9.000000e+03"), std::string::npos) << text;
  EXPECT_EQ(options.iOrientationToGetDataFor, 0);
  delete sheet;
}

TEST_F(DataSheetOutput, PlotNotesOfTheTestConditions) {
  Material m;
  m.setFullName("Test alloy");
  m.setFullNamePlainText("Test alloy");
  const double hours[2] = {10.0, 10000.0};
  const double kelvin[2] = {300.0, 800.0};
  const FXString eq[1] = {"-1.0E-02x + 3.0E+02"};
  // The 1e10 before the last argument marks the condition as absent, so the note should carry the
  // temperature alone, without the '&' that joins two conditions.
  m.setData(30, 0, 0, "aged", "L", "", "", 773.15, 1, EquationTypeEnums::POLYNOMINAL, hours, eq,
            1e10, "");  // creep strain not given
  m.setData(46, 0, "glass", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, kelvin, eq, 632.8, "");
  options.iMaterialProperty = 30;
  options.iOrientationToGetDataFor = 0;
  options.equationOutputFormat = O::DATA_FORMAT;
  MaterialDataForm* sheet = open(m);
  sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
  ASSERT_EQ(recorder.singles.size(), 1u);
  EXPECT_FALSE(recorder.note.empty());
  EXPECT_EQ(recorder.note.find('&'), std::string::npos) << recorder.note;  // only the temperature
  options.iMaterialProperty = 46;
  // The glass data set is stored without an orientation, which the selection expresses as -1.
  options.iOrientationToGetDataFor = -1;
  delete sheet;
  sheet = open(m);
  sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
  // The recorder keeps the first plot's curve, so the second brings the count to 2, while note now
  // belongs to the second.
  ASSERT_EQ(recorder.singles.size(), 2u);
  EXPECT_EQ(recorder.note, "632.8 nm");
  delete sheet;
}

TEST_F(DataSheetOutput, UnitsAndOptionsDialogsClearTheOutput) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::C_CPP_FORMAT;
  output.showLowTemperatureDataWarning = false;
  MaterialDataForm* sheet = open(sample());
  display(sheet);
  // Makes sure there is output to lose; otherwise the emptiness check after the dialog would prove
  // nothing.
  ASSERT_FALSE(dataText(sheet).empty());
  ModalDriver::expect("UnitsWindow", [](FXTopWindow* d) { ModalDriver::accept(d); });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_UNITS), nullptr);
  EXPECT_TRUE(dataText(sheet).empty());
  EXPECT_FALSE(sheet->getWriteButton()->isEnabled());
  // Fills the tab again, as the units dialog has just emptied it.
  display(sheet);
  ModalDriver::expect("OptionsWindow", [](FXTopWindow* d) { ModalDriver::accept(d); });
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_OPTIONS), nullptr);
  EXPECT_TRUE(dataText(sheet).empty());
  delete sheet;
}

#include "datasheet/DatabaseOutputLauncher.h"

namespace {
class ThrowingDatabase : public DatabaseOutputLauncher {
public:
  void addMaterial(FXTopWindow*, const Material&, int, int, UIColorsStruct, int* step) override {
    *step = RUNNING;
    // The step is stored through the pointer before the throw, since an exception leaves no return
    // value to tell how far the work got. An int is thrown, so a handler for std::exception would
    // not catch it.
    throw 1;
  }
};
}  // namespace

TEST_F(DataSheetOutput, DatabaseFailureIsReportedWithItsStep) {
  options.iMaterialProperty = P::THERMAL_CONDUCTIVITY;
  options.equationOutputFormat = O::DATA_FORMAT;
  MaterialDataForm* sheet = open(sample());
  ThrowingDatabase database;
  sheet->setDatabaseOutputLauncher(&database);
  // Changed after the sheet is open, so Display has to take the format from options at the time of
  // the command to reach the database launcher.
  options.equationOutputFormat = O::ZADAR_CLASSIC_FORMAT;
  std::string title;
  ModalDriver::expect("MyError", [&](FXTopWindow* d) {
    // Read while the dialog is still open; the title is compared after the command has returned.
    title = d->getTitle().text();  // the message itself: DatabaseOutputLauncher's test
    ModalDriver::cancel(d);
  });
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  EXPECT_EQ(title, "Error 21");
  delete sheet;
}
