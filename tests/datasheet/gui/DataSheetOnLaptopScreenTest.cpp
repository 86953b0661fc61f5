// The data sheet and the Larson-Miller form as a new user meets them on a
// 1600 x 1000 screen: the converter, the form's plot and dialogs, the sheet's
// size and scrolling, the low-temperature warning.
#include <gtest/gtest.h>

#include <fxkeys.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/ExportFormatEnums.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/LMPForm.h"
#include "datasheet/MaterialDataForm.h"
#include "datasheet/PlotWindowOpener.h"
#include "plot/PlotWindow.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/RadeVovurezod.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "tests/datasheet/gui/BuiltInMaterials.h"
#include "tests/datasheet/gui/DataSheetFixture.h"
#include "widgets/LowTemperatureWarning.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "catalog/UnitsDefinitions.h"
#include "widgets/RowScrollWindow.h"
#include "support/DataTestSupport.h"
#include "support/ServerWheel.h"  // last: Xlib's names would clash with the others

namespace {

using O = UserOptionsEnums;
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 1000;

// The real plot window, with what the form handed to it kept for the test.
class RecordingPlotOpener : public PlotWindowOpener {
public:
  void runSingleCurve(FXTopWindow* owner, const SingleCurve& c, UIColorsStruct colors, int osType,
                      PlotOptions* plot, OutputOptions* output) override {
    curve = c;
    note = plot->plotNote;
    ++runs;
    PlotWindowOpener::runSingleCurve(owner, c, colors, osType, plot, output);
  }
  SingleCurve curve;
  FXString note;
  int runs = 0;
};

class LaptopScreen : public DataSheetFixture {
protected:
  LaptopScreen() { launcher = &plots; }
  void SetUp() override {
    DataSheetFixture::SetUp();
    ASSERT_TRUE(GuiTest::screenIs(SCREEN_WIDTH, SCREEN_HEIGHT))
        << "run with VORU_TEST_SCREEN=1600x1000x24 (see tests/CMakeLists.txt)";
    owner->position(0, 0, 1500, 940);  // the main window's default place
    // Kelvin, and labels in the current unit only, so the numbers read plainly.
    unitsBefore = __global_unitsIndexClass;
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::KELVIN);
    output.formatting.tempUnitsToUseInLabels = O::CURRENT_UNIT_ONLY;
  }
  void TearDown() override {
    __global_unitsIndexClass = unitsBefore;
    DataSheetFixture::TearDown();
  }
  LMPForm* openForm(const Orientation* curve, const char* temperature, const char* time,
                    bool unicodeSymbols = false) {
    LMPForm* form = new LMPForm(owner, curve, "Alloy 718", curve->getLMP_info(),
                                DefinePropNames::STRESS_RUPTURE, colors, 1, &output);
    form->setPlotWindowLauncher(&plots);
    form->setData(true, temperature, time, false, false, false, O::DATA_FORMAT, "/tmp", 0, 0, 0, 0,
                  0, false, 0, 600, 800, "/tmp/last.voru", false, "", "", unicodeSymbols, &plot, &iteration,
                  &units);
    form->create();
    form->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(150);
    return form;
  }
  PlotOptions plot;
  RecordingPlotOpener plots;
  UnitsIndexClass unitsBefore;
};

// Thermal conductivity from 10 K, in two orientations, and a density.
Material transportMaterial() {
  Material m;
  m.setFullName("Pure copper");
  m.setFullNamePlainText("Pure copper");
  const double x[3] = {10.0, 300.0, 1300.0};
  const FXString eq[2] = {"2.0E-02x + 1.0E+01", "-1.0E-02x + 1.9E+01"};
  m.setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0, "solid", "rolling direction", "", "",
            293.15, 2, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  m.setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, 1, "solid", "transverse", "", "", 293.15, 2,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  const double rt[2] = {300.0, 800.0};
  const FXString one[1] = {"8.9E+03"};
  m.setData(DefinePropNames::DENSITY, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL,
            rt, one, "");
  return m;
}

// Thermal conductivity in six phases, the first of them in six orientations.
Material manyConditionsMaterial() {
  Material m = transportMaterial();
  const double x[2] = {300.0, 800.0};
  const FXString eq[1] = {"1.0E+01"};
  const char* const phases[6] = {"annealed", "cold worked", "aged", "solution treated",
                                 "quenched", "tempered"};
  const char* const orientations[6] = {"L", "T", "ST", "45 degrees", "radial", "axial"};
  for (int p = 0; p < 6; ++p)
    for (int o = 0; o < 6; ++o)
      m.setData(DefinePropNames::THERMAL_CONDUCTIVITY, p, o, phases[p], orientations[o], "", "",
                293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  return m;
}

// A Larson-Miller master curve: ln(stress) = 5 - 0.1 LMP, then 4.5 - 0.075 LMP.
Material creepMaterial() {
  Material m;
  m.setFullName("Alloy 718");
  m.setFullNamePlainText("Alloy 718");
  const double x[3] = {15.0, 20.0, 25.0};
  const FXString eq[2] = {"-1.0E-01x + 5.0E+00", "-7.5E-02x + 4.5E+00"};
  m.setData(DefinePropNames::STRESS_RUPTURE, 0, 0, "aged", "Master curve (LMP)", "a note",
            "Rupture data 1999", Composition(), LMP_info(20.0, 800, 1100, 10), 293.15, 2,
            EquationTypeEnums::LMP, x, eq, "");
  return m;
}

const Orientation* creepCurve(const Material& m) {
  return m.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(0);
}

// The converter of a window: the same dialog as the main window's, never a
// program of its own (which was not there and only said so).
void expectConverter(const char* picture) {
  ModalDriver::expect("RadeVovurezod", [picture](FXTopWindow* modal) {
    RadeVovurezod* converter = static_cast<RadeVovurezod*>(modal);
    FXTextField* kelvin = converter->getField(TemperatureConverter::KELVIN);
    kelvin->setText("300");
    converter->handle(kelvin, FXSEL(SEL_COMMAND, RadeVovurezod::ID_KELVIN), nullptr);
    EXPECT_STREQ(converter->getField(TemperatureConverter::CELSIUS)->getText().text(), "26.9");
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked(picture);
    ModalDriver::cancel(modal);
  });
}

UnitsDefinitions displayUnits() {
  UnitsDefinitions u;
  u.setAllUnits();
  return u;
}

// A dialog that comes up is drawn, pictured when asked and accepted.
void expectLookedAtAndAccepted(const char* className, const char* picture) {
  ModalDriver::expect(className, [picture](FXTopWindow* dialog) {
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked(picture);
    ModalDriver::accept(dialog);
  });
}

// A click on the arrow at the lower end of a vertical scroll bar.
void clickDownArrow(FXScrollBar* bar) {
  FXEvent event{};
  event.win_x = bar->getWidth() / 2;
  event.win_y = bar->getHeight() - bar->getWidth() / 2;
  event.click_count = 1;
  bar->handle(bar, FXSEL(SEL_LEFTBUTTONPRESS, 0), &event);
  bar->handle(bar, FXSEL(SEL_LEFTBUTTONRELEASE, 0), &event);
}

// Return in a dialog: the key goes down and comes up.
void pressReturn(FXTopWindow* dialog) {
  FXEvent event{};
  event.code = KEY_Return;
  dialog->handle(dialog, FXSEL(SEL_KEYPRESS, 0), &event);
  dialog->handle(dialog, FXSEL(SEL_KEYRELEASE, 0), &event);
}

// The degree signs of a text.
int degreeSigns(const FXString& text) {
  const FXString sign = UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL;
  int n = 0;
  for (int at = text.find(sign); at >= 0; at = text.find(sign, at + sign.length())) ++n;
  return n;
}

// The note box of a plot window as drawn on the screen, then in the
// pictures saved at 1x and at 8x.
std::vector<std::string> drawnNotes(PlotWindow* window, const char* picture) {
  // The window makes its renderer anew as it lays itself out: asked each time.
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(
      window, [window] { return window->getRenderer() && window->getRenderer()->plotHasBeenMade(); }));
  GuiTest::screenshotWhenAsked(picture);
  MakePlotImage* r = window->getRenderer();
  std::vector<std::string> notes{r->getDrawnNote().text()};
  const FXCanvas* canvas = window->getCanvas();
  // A folder of its own: two runs of the test at once must not share a file.
  const std::string picture = ProgramRun::makeTempDir() + "/note.bmp";
  for (int scale : {1, 8}) {
    EXPECT_TRUE(r->saveImage(picture.c_str(), canvas->getWidth(), canvas->getHeight(), scale));
    notes.push_back(r->getDrawnNote().text());
  }
  return notes;
}

}  // namespace

TEST_F(LaptopScreen, ConverterCommandsOpenTheConverterDialogAt1600x1000) {
  options.iMaterialProperty = DefinePropNames::STRESS_RUPTURE;
  const Material m = creepMaterial();
  MaterialDataForm* sheet = openSheet(m);
  expectConverter("converter_from_data_sheet.png");
  sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_CONVERTER), nullptr);
  EXPECT_EQ(ModalDriver::pending(), 0);
  delete sheet;

  LMPForm* form = openForm(creepCurve(m), "1000.0", "");
  expectConverter("converter_from_larson_miller_form.png");
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_CONVERTER), nullptr);
  EXPECT_EQ(ModalDriver::pending(), 0);
  delete form;
}

TEST_F(LaptopScreen, LarsonMillerFormPlotsTimeOrTemperatureAgainstStressAt1600x1000) {
  const Material m = creepMaterial();
  LMPForm* form = openForm(creepCurve(m), "1000.0", "");
  std::string title;
  ModalDriver::expect("PlotWindow", [&](FXTopWindow* window) {
    title = window->getTitle().text();
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("larson_miller_plot.png");
    ModalDriver::cancel(window);
  });
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_PLOT), nullptr);
  ASSERT_EQ(plots.runs, 1);
  // Stress over time at 1000 K: the times of the curve's LMP range, the
  // stress of the zone each lies in.
  const FXArray<double>& t = plots.curve.x;
  const FXArray<double>& stress = plots.curve.y;
  ASSERT_GT(t.no(), 100);
  ASSERT_EQ(t.no(), stress.no());
  for (int i = 1; i < t.no(); ++i) ASSERT_GT(t[i], t[i - 1]) << i;
  EXPECT_GT(t[0], 1.0 / 60.0);
  EXPECT_NEAR(t[t.no() - 1], 1e5, 1.0);  // LMP 25 at 1000 K: 10^(25 - 20) h
  EXPECT_STREQ(plots.curve.xAxisLabel.text(), "Time (h)");
  EXPECT_EQ(plots.curve.equationType, 0);
  EXPECT_FALSE(plots.curve.arrheniusAllowed);
  EXPECT_FALSE(title.empty());
  EXPECT_GE(plots.note.find("1000"), 0) << plots.note.text();
  EXPECT_STREQ(FXPath::name(plot.plotFilePath).text(), "Alloy_718_sr_1000K_plot");
  EXPECT_FALSE(form->getWriteButton()->isEnabled());

  // A time alone: stress over temperature, the time in the note with its
  // thousands separator.
  form->getTemperatureField()->setText("");
  form->getTimeField()->setText("100000");
  ModalDriver::expect("PlotWindow", ModalDriver::cancel);
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_PLOT), nullptr);
  ASSERT_EQ(plots.runs, 2);
  EXPECT_STREQ(plots.curve.xAxisLabel.text(), "Temperature (K)");
  EXPECT_STREQ(plots.note.text(), "100,000 h");
  EXPECT_GT(plots.curve.x.no(), 100);

  // Both inputs make no plot.
  form->getTemperatureField()->setText("1000");
  std::string message;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    message = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_PLOT), nullptr);
  EXPECT_NE(message.find("you can only enter the temperature or the time, not both"),
            std::string::npos)
      << message;
  EXPECT_EQ(plots.runs, 2);
  delete form;
}

TEST_F(LaptopScreen, LarsonMillerFormOpensTheUnitsAndOutputOptionsDialogsAt1600x1000) {
  const Material m = creepMaterial();
  LMPForm* form = openForm(creepCurve(m), "1000.0", "100");
  ASSERT_TRUE(form->display(false));
  EXPECT_FALSE(form->getResults()->getText().empty());
  expectLookedAtAndAccepted("UnitsWindow", "larson_miller_units.png");
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_UNITS), nullptr);
  EXPECT_EQ(ModalDriver::pending(), 0);
  // The results were in the old units: they go.
  EXPECT_TRUE(form->getResults()->getText().empty());
  EXPECT_FALSE(form->getWriteButton()->isEnabled());

  ASSERT_TRUE(form->display(false));
  // Labels in Celsius and Fahrenheit: the form works in Celsius now, and the
  // typed 1000 K is shown as the Celsius it is.
  ModalDriver::expect("OptionsWindow", [](FXTopWindow* dialog) {
    DialogTestActions::click(static_cast<OptionsWindow*>(dialog)->getTemperatureRadio(O::C_AND_F));
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("larson_miller_output_options.png");
    ModalDriver::accept(dialog);
  });
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_OPTIONS), nullptr);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_TRUE(form->getResults()->getText().empty());
  EXPECT_STREQ(form->getTemperatureField()->getText().text(), "726.85");
  ASSERT_TRUE(form->display(false));
  FXString stress;
  stress.format("%.6le", std::exp(4.5 - 0.075 * 22.0) * displayUnits().getUnitConversionFactor(22));
  EXPECT_STREQ(form->getResults()->getText().text(), stress.text());  // still LMP 22
  delete form;
}

TEST_F(LaptopScreen, DataSheetFitsTheScreenShowsWholeCaptionsAndScrollsByRowsAt1600x1000) {
  // The stored geometry of a first start: 1200 x 800 at 100, 100.
  options.showUnitsInPropLabels = true;
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  MaterialDataForm* sheet = openSheet(transportMaterial());
  GuiTest::screenshotWhenAsked("datasheet_on_1600x1000.png");
  EXPECT_GE(sheet->getX(), 0);
  EXPECT_GE(sheet->getY(), 0);
  EXPECT_LE(sheet->getX() + sheet->getWidth(), SCREEN_WIDTH);
  EXPECT_LE(sheet->getY() + sheet->getHeight(), SCREEN_HEIGHT);
  // Every property caption, units included, is whole, and no column of
  // them hides behind the scroll window's right edge.
  RowScrollWindow* scroll = sheet->getSelectionScroll();
  EXPECT_LE(scroll->getContentWidth(), scroll->getViewportWidth())
      << sheet->getWidth() << " " << scroll->getWidth() << " " << scroll->verticalScrollBar()->shown();
  for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES; ++id) {
    FXRadioButton* b = sheet->getPropertyButton(id);
    EXPECT_GE(b->getWidth(), b->getDefaultWidth()) << b->getText().text();
  }

  // A row per arrow click, a few rows per wheel step.
  GuiTest::app()->setWheelLines(1);
  const int row = scroll->getRowHeight();
  EXPECT_GE(row, sheet->getPropertyButton(0)->getHeight());
  EXPECT_EQ(scroll->verticalScrollBar()->getLine(), row);
  delete sheet;
  // Six phases and six orientations in a sheet made short: the lowest rows
  // and the LMP button lie below the scroll window's lower edge.
  sheet = openSheet(manyConditionsMaterial());
  sheet->resize(sheet->getWidth(), 600);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  scroll = sheet->getSelectionScroll();
  GuiTest::screenshotWhenAsked("datasheet_many_conditions.png");
  ASSERT_GT(scroll->getContentHeight(), scroll->getViewportHeight() + 4 * row);
  EXPECT_EQ(scroll->verticalScrollBar()->getLine(), row);
  const int top = scroll->getYPosition();
  FXEvent wheel{};
  wheel.code = -120;  // one step towards the user
  scroll->handle(sheet->getPropertyButton(0), FXSEL(SEL_MOUSEWHEEL, 0), &wheel);
  EXPECT_EQ(top - scroll->getYPosition(), RowScrollWindow::FEWEST_WHEEL_ROWS * row);
  clickDownArrow(scroll->verticalScrollBar());
  EXPECT_EQ(top - scroll->getYPosition(), (RowScrollWindow::FEWEST_WHEEL_ROWS + 1) * row);
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("datasheet_scrolled.png");
  delete sheet;

  // A size stored on a larger screen is fitted into this one.
  options.materialDataFormWidth = 2400;
  options.materialDataFormHeight = 1500;
  options.materialDataFormTop = 400;
  sheet = openSheet(transportMaterial());
  EXPECT_LE(sheet->getX() + sheet->getWidth(), SCREEN_WIDTH);
  EXPECT_LE(sheet->getY() + sheet->getHeight(), SCREEN_HEIGHT);
  delete sheet;
}

TEST_F(LaptopScreen, LowTemperatureWarningBeforeEachOutputReachingBelowRoomTemperatureAt1600x1000) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.iOrientationToGetDataFor = 0;
  options.equationOutputFormat = O::DATA_FORMAT;
  output.showLowTemperatureDataWarning = true;
  MaterialDataForm* sheet = openSheet(transportMaterial());
  int warnings = 0;
  auto warningClosedByReturn = [&](FXTopWindow* dialog) {
    ++warnings;
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("low_temperature_warning.png");
    pressReturn(dialog);  // closes it, as it closes a message box
  };
  ModalDriver::expect("LowTemperatureWarning", warningClosedByReturn);
  ModalDriver::expect("IterationDialog", ModalDriver::accept);
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_FALSE(sheet->getText(MaterialDataForm::DATA_TAB)->getText().empty());
  EXPECT_TRUE(output.showLowTemperatureDataWarning);  // it was not switched off

  // The same data set again: displayed, warned again; plotted, not.
  ModalDriver::expect("LowTemperatureWarning", warningClosedByReturn);
  ModalDriver::expect("IterationDialog", ModalDriver::accept);
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  ModalDriver::expect("PlotWindow", ModalDriver::cancel);
  sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(ModalDriver::pending(), 0);

  delete sheet;

  // One value at 301 K lies above the low range: no warning for the other
  // orientation then, but one when its table is asked for.
  options.iOrientationToGetDataFor = 1;
  options.singleTemperatureUnitsChk = true;
  options.singleTemperatureUnitsStr = "301";
  sheet = openSheet(transportMaterial());
  ASSERT_TRUE(sheet->singleTemperatureAsked());
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(ModalDriver::pending(), 0);
  const std::string value = sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  EXPECT_FALSE(value.empty());
  delete sheet;

  options.singleTemperatureUnitsChk = false;
  sheet = openSheet(transportMaterial());
  ModalDriver::expect("LowTemperatureWarning", warningClosedByReturn);
  ModalDriver::expect("IterationDialog", ModalDriver::accept);
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  EXPECT_EQ(warnings, 3);
  delete sheet;
}

// A ZADAR Classic database in SI units shows temperatures in Celsius: the
// "at T = " number the user left at room temperature in kelvin is shown,
// and used, as the Celsius it is, and kept in kelvin for afterwards.
TEST_F(LaptopScreen, ZadarClassicSiUnitsShowEveryValueInItsUnitAt1600x1000) {
  __global_unitsIndexClass.saveUnits();  // kelvin: as the database begins
  __global_unitsIndexClassDatabases = __global_unitsIndexClass;
  __global_unitsIndexClassDatabases.setZadarClassicUnits(ExportFormatEnums::SI_MPL);
  __global_unitsIndexClass = __global_unitsIndexClassDatabases;
  ASSERT_EQ(__global_unitsIndexClass.getTemperatureUnits(), UnitsNamesEnums::CELSIUS);
  options.databaseOpen = true;
  options.databaseMaterialOpen = true;
  options.equationOutputFormat = O::ZADAR_CLASSIC_FORMAT;
  options.showUnitsInPropLabels = true;
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.singleTemperatureUnitsStr = "293";  // typed in kelvin before the database
  databaseFormat = 2;  // ZADAR Classic
  presetUnits = true;
  useUnicode = true;
  MaterialDataForm* sheet = openSheet(transportMaterial());
  GuiTest::screenshotWhenAsked("datasheet_zadar_classic_si.png");
  const FXString degree = UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL;
  EXPECT_STREQ(sheet->getSingleTemperatureField()->getText().text(), "19.85");
  EXPECT_STREQ(sheet->getSingleTemperatureUnit()->getText().text(), (degree + "C").text());

  // The value at that temperature is the value at 293 K.
  FXRadioButton* data = sheet->getFormatButton(O::DATA_FORMAT);
  data->setCheck(TRUE);
  sheet->handle(data, FXSEL(SEL_COMMAND, MaterialDataForm::ID_SELECT_FORMAT), nullptr);
  sheet->getSingleTemperatureCheck()->setCheck(TRUE);
  ASSERT_TRUE(sheet->singleTemperatureAsked());
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  FXString expected;
  expected.format("%.6le", (2.0e-2 * 293.0 + 10.0) *
                               displayUnits().getUnitConversionFactor(DefinePropNames::THERMAL_CONDUCTIVITY));
  EXPECT_STREQ(sheet->getText(MaterialDataForm::DATA_TAB)->getText().text(), expected.text());

  bool bold = false, colour = false, quit = false;
  FXString path;
  sheet->getData(&bold, &colour, &quit, &path);
  EXPECT_STREQ(options.singleTemperatureUnitsStr.text(), "293");
  delete sheet;
}

// Texts typed into "at T = " (what its number filter lets through): each
// refused with the field's message, the field turned blue and the Data tab
// left as it was (a lone "-" or "." and "1e" had been read as 0 K and 1 K);
// a temperature of the data displays its value.
TEST_F(LaptopScreen, AtTemperatureTypedTextsAreReadByTheCheckedReaderAt1600x1000) {
  options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
  options.iOrientationToGetDataFor = 0;
  options.equationOutputFormat = O::DATA_FORMAT;
  options.singleTemperatureUnitsChk = true;
  output.showLowTemperatureDataWarning = false;  // the data start at 10 K
  MaterialDataForm* sheet = openSheet(transportMaterial());
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  ASSERT_TRUE(sheet->singleTemperatureAsked());
  FXTextField* field = sheet->getSingleTemperatureField();
  const struct {
    const char* typed;
    const char* message;
  } refused[] = {{"-", "The desired temperature must be a number."},
                 {".", "The desired temperature must be a number."},
                 {"-.", "The desired temperature must be a number."},
                 {"1e", "The desired temperature must be a number."},
                 {"3e+", "The desired temperature must be a number."},
                 {"1e999", "The desired temperature is out of range (10.0 K to 1300.0 K)"},
                 {"+007", "The desired temperature is out of range (10.0 K to 1300.0 K)"},
                 {"", "You must enter a temperature."}};
  const std::string before = sheet->getText(MaterialDataForm::DATA_TAB)->getText().text();
  for (const auto& r : refused) {
    DialogTestActions::typeKeys(field, r.typed);
    ASSERT_STREQ(field->getText().text(), r.typed);
    std::string message;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      message = ModalDriver::textOf(box);
      if (r.typed == refused[0].typed) {
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
        GuiTest::screenshotWhenAsked("datasheet_at_t_no_number.png");
      }
      ModalDriver::accept(box);
    });
    sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
    EXPECT_NE(message.find(r.message), std::string::npos) << "'" << field->getText().text() << "': " << message;
    EXPECT_EQ(field->getBackColor(), FXRGB(0, 0, 255)) << r.typed;
    EXPECT_EQ(sheet->getText(MaterialDataForm::DATA_TAB)->getText().text(), before) << r.typed;
  }
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  GuiTest::screenshotWhenAsked("datasheet_at_t_refused.png");
  DialogTestActions::typeKeys(field, "2.5e2");
  sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
  FXString expected;
  expected.format("%.6le", (2.0e-2 * 250.0 + 10.0) *
                               displayUnits().getUnitConversionFactor(DefinePropNames::THERMAL_CONDUCTIVITY));
  EXPECT_STREQ(sheet->getText(MaterialDataForm::DATA_TAB)->getText().text(), expected.text());
  EXPECT_NE(field->getBackColor(), FXRGB(0, 0, 255));
  delete sheet;
}

// Every temperature of a plot's note box carries one degree sign, on the
// screen and in the saved pictures: the dL/L plot's reference temperature,
// the B-H curve's test temperature and the Larson-Miller plot's temperature
// (each was given a sign twice, once in the note and once when drawn).
TEST_F(LaptopScreen, PlotNotesGiveEveryTemperatureOneDegreeSignAt1600x1000) {
  output.formatting.tempUnitsToUseInLabels = O::C_AND_F;
  useUnicode = true;
  Material m;
  m.setFullName("Test alloy");
  m.setFullNamePlainText("Test alloy");
  const double kelvin[2] = {300.0, 800.0};
  const FXString expansion[1] = {"1.0E-05x - 3.0E-03"};
  m.setData(0, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, kelvin, expansion, "");
  const double field[2] = {10.0, 1000.0};
  const FXString flux[1] = {"1.0E-03x"};
  m.setData(DefinePropNames::MAGNETIC_FLUX_DENSITY_B, 0, "annealed", "", "", 293.15, 1,
            EquationTypeEnums::POLYNOMINAL, field, flux, "");
  options.iOrientationToGetDataFor = -1;
  options.equationOutputFormat = O::DATA_FORMAT;
  const struct {
    int property;
    const char* picture;
  } plotted[] = {{0, "dl_l_plot_note.png"}, {DefinePropNames::MAGNETIC_FLUX_DENSITY_B, "b_h_plot_note.png"}};
  for (const auto& p : plotted) {
    options.iMaterialProperty = p.property;
    MaterialDataForm* sheet = openSheet(m);
    std::vector<std::string> notes;
    ModalDriver::expect("PlotWindow", [&](FXTopWindow* window) {
      notes = drawnNotes(static_cast<PlotWindow*>(window), p.picture);
      ModalDriver::cancel(window);
    });
    sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
    ASSERT_EQ(notes.size(), 3u) << p.property;
    for (const std::string& note : notes) {
      EXPECT_NE(note.find(u8"20 \u00B0C (68 \u00B0F)"), std::string::npos) << p.property << ": " << note;
      EXPECT_EQ(degreeSigns(note.c_str()), 2) << p.property << ": " << note;
    }
    delete sheet;
  }

  const Material creep = creepMaterial();
  LMPForm* form = openForm(creepCurve(creep), "873.15", "", true);
  std::vector<std::string> notes;
  ModalDriver::expect("PlotWindow", [&](FXTopWindow* window) {
    notes = drawnNotes(static_cast<PlotWindow*>(window), "larson_miller_plot_note.png");
    ModalDriver::cancel(window);
  });
  form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_PLOT), nullptr);
  ASSERT_EQ(notes.size(), 3u);
  for (const std::string& note : notes) {
    EXPECT_NE(note.find(u8"600 \u00B0C (1112 \u00B0F)"), std::string::npos) << note;
    EXPECT_EQ(degreeSigns(note.c_str()), 2) << note;
  }
  delete form;
}

namespace {

using BuiltInMaterials::a182GradeF1;

// Where a control of the selection pane lies on the screen, and whether
// all of it shows: inside the pane's viewport, the window and the screen.
::testing::AssertionResult inView(const FXWindow* control, FXScrollArea* pane, const FXTopWindow* window) {
  if (!control->shown()) return ::testing::AssertionFailure() << "hidden";
  FXWindow* root = control->getApp()->getRootWindow();
  FXint x = 0, y = 0, px = 0, py = 0, wx = 0, wy = 0;
  control->translateCoordinatesTo(x, y, root, 0, 0);
  pane->translateCoordinatesTo(px, py, root, 0, 0);
  window->translateCoordinatesTo(wx, wy, root, 0, 0);
  const int w = control->getWidth(), h = control->getHeight();
  const struct {
    const char* name;
    int left, top, width, height;
  } areas[] = {{"pane", px, py, pane->getViewportWidth(), pane->getViewportHeight()},
               {"window", wx, wy, window->getWidth(), window->getHeight()},
               {"screen", 0, 0, root->getWidth(), root->getHeight()}};
  for (const auto& a : areas)
    if (x < a.left || y < a.top || x + w > a.left + a.width || y + h > a.top + a.height)
      return ::testing::AssertionFailure()
             << "(" << x << "," << y << " " << w << "x" << h << ") leaves the " << a.name << " ("
             << a.left << "," << a.top << " " << a.width << "x" << a.height << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace

// At the size the sheet takes on this screen, the first start's stored
// 1200 x 800 and the 1541 x 908 it was seen with, every control of the
// selection area of a stress-rupture sheet shows: all eight orientations
// and the LMP button (the pane had cut them off, leaving the Reference and
// Note area below half empty).
TEST_F(LaptopScreen, StressRuptureSelectionAreaIsInViewAtTheFirstSizeAt1600x1000) {
  const Material steel = a182GradeF1();
  const struct {
    int width, height;
    const char* picture;
  } sizes[] = {{1200, 800, "datasheet_a182_first_start.png"}, {1541, 908, "datasheet_a182_1541x908.png"}};
  for (const auto& size : sizes) {
    onStressRupture(size.width, size.height);
    MaterialDataForm* sheet = openSheet(steel);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    GuiTest::screenshotWhenAsked(size.picture);
    RowScrollWindow* pane = sheet->getSelectionScroll();
    FXButton* lmp = sheet->getLMPButton();
    EXPECT_TRUE(inView(lmp, pane, sheet)) << size.width << "x" << size.height << ", sheet "
                                           << sheet->getWidth() << "x" << sheet->getHeight();
    int orientations = 0;
    for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k) {
      FXRadioButton* b = sheet->getOrientationButton(k);
      if (!b->isEnabled()) continue;
      ++orientations;
      EXPECT_TRUE(inView(b, pane, sheet)) << b->getText().text();
    }
    EXPECT_EQ(orientations, 8);
    for (int j = 0; j < DataSheetSelection::NUM_PHASES; ++j) {
      if (!sheet->getPhaseButton(j)->shown()) continue;
      EXPECT_TRUE(inView(sheet->getPhaseButton(j), pane, sheet)) << j;
    }
    for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES; ++id)
      EXPECT_TRUE(inView(sheet->getPropertyButton(id), pane, sheet)) << id;
    // What is left below for the tabs still shows some lines of text.
    EXPECT_GE(sheet->getText(MaterialDataForm::REFERENCE_TAB)->getHeight(),
              4 * sheet->getText(MaterialDataForm::REFERENCE_TAB)->getFont()->getFontHeight());
    delete sheet;
  }
}

// A sheet made short scrolls its selection pane by rows with the wheel
// anywhere over it: over an orientation, and over what takes no click, as
// the disabled LMP button, a property the material lacks and the space
// between the orientations (the toolkit let the server drop a wheel turned
// over a disabled control).
TEST_F(LaptopScreen, WheelScrollsTheSelectionPaneByRowsOverAnyOfItsControlsAt1600x1000) {
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  options.iMaterialProperty = DefinePropNames::STRESS_RUPTURE;
  options.iOrientationToGetDataFor = 0;
  MaterialDataForm* sheet = openSheet(a182GradeF1());
  sheet->resize(sheet->getWidth(), 520);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  RowScrollWindow* pane = sheet->getSelectionScroll();
  const int row = pane->getRowHeight();
  const int notch = RowScrollWindow::FEWEST_WHEEL_ROWS * row;
  ASSERT_GT(pane->getContentHeight(), pane->getViewportHeight() + notch);
  ASSERT_FALSE(sheet->getLMPButton()->isEnabled());
  ASSERT_FALSE(sheet->getPropertyButton(DefinePropNames::THERMAL_CONDUCTIVITY)->isEnabled());
  const struct {
    const char* name;
    FXWindow* over;
  } places[] = {{"an orientation", sheet->getOrientationButton(1)},
                {"the LMP button", sheet->getLMPButton()},
                {"a property it lacks", sheet->getPropertyButton(DefinePropNames::THERMAL_CONDUCTIVITY)},
                {"between the orientations", sheet->getOrientationButton(0)->getParent()}};
  GuiTest::app()->setWheelLines(1);
  for (const auto& place : places) {
    // The pane scrolled so that the place shows, the notch turned over it
    // the way the pane has room to go.
    pane->setPosition(0, 0);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    FXint x = 0, y = 0;
    place.over->translateCoordinatesTo(x, y, pane, 0, 0);
    const int most = pane->getContentHeight() - pane->getViewportHeight();
    pane->setPosition(0, -std::min(std::max(0, y - row), most));
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    const int before = -pane->getYPosition();
    const bool down = most - before >= notch;
    ASSERT_TRUE(ServerWheel::turnOver(place.over, down));
    GuiTest::runUntilMappedAndIdle(sheet, [&] { return -pane->getYPosition() != before; }, 5000);
    EXPECT_EQ(-pane->getYPosition() - before, down ? notch : -notch) << place.name;
  }
  GuiTest::screenshotWhenAsked("datasheet_a182_wheel.png");
  delete sheet;
}

// The liquid isobars of 2-methylpentane are 64 orientations, in eleven
// columns of six rows: at the first size the rows all show and the columns
// go past the side of the screen.  The wheel over them then moves the pane
// sideways until the last shows (it moved nothing, the rows having no room
// to go, and the columns past the side were left to the scroll bar).
TEST_F(LaptopScreen, WheelBringsColumnsPastTheSideIntoViewWhenTheRowsAllShowAt1600x1000) {
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  options.materialDataFormWidth = 1200;
  options.materialDataFormHeight = 800;
  options.iMaterialProperty = DefinePropNames::DL_L;
  MaterialDataForm* sheet = openSheet(BuiltInMaterials::of("zDefineOrganicsHydrocarbonsP011", "2-methylpentane"));
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  RowScrollWindow* pane = sheet->getSelectionScroll();
  ASSERT_LE(pane->getContentHeight(), pane->getViewportHeight());
  ASSERT_GT(pane->getContentWidth(), pane->getViewportWidth());
  int last = -1;
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k)
    if (sheet->getOrientationButton(k)->isEnabled()) last = k;
  ASSERT_EQ(last, DataSheetSelection::NUM_ORIENTATIONS - 1);
  FXRadioButton* lastOrientation = sheet->getOrientationButton(last);
  ASSERT_FALSE(inView(lastOrientation, pane, sheet));
  GuiTest::app()->setWheelLines(1);
  const int notch = RowScrollWindow::FEWEST_WHEEL_ROWS * pane->getRowHeight();
  FXWindow* over = sheet->getOrientationButton(0)->getParent();  // the space between the orientations
  for (int turned = 0; turned < 100 && !inView(lastOrientation, pane, sheet); ++turned) {
    const int before = -pane->getXPosition();
    ASSERT_TRUE(ServerWheel::turnOver(over, true));
    GuiTest::runUntilMappedAndIdle(sheet, [&] { return -pane->getXPosition() != before; }, 5000);
    const int most = pane->getContentWidth() - pane->getViewportWidth();
    ASSERT_EQ(-pane->getXPosition() - before, std::min(notch, most - before)) << "notch " << turned;
  }
  GuiTest::screenshotWhenAsked("datasheet_2-methylpentane_wheel.png");
  EXPECT_TRUE(inView(lastOrientation, pane, sheet));
  EXPECT_EQ(pane->getYPosition(), 0);
  delete sheet;
}
