// The data sheet, its iteration dialog and the Larson-Miller form as the
// program opens them on a 1366 x 768 screen (the ctest part
// datasheet_gui_screen1366x768): each fits the screen or scrolls to every
// control, and its closing button shows and closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/DefinePropNames.h"
#include "datasheet/IterationDialog.h"
#include "datasheet/LMPForm.h"
#include "datasheet/MaterialDataForm.h"
#include "support/ScreenReachSupport.h"
#include "tests/datasheet/gui/BuiltInMaterials.h"
#include "tests/datasheet/gui/DataSheetFixture.h"

namespace {

using O = UserOptionsEnums;

class Screen1366x768 : public DataSheetFixture {
protected:
  void SetUp() override {
    DataSheetFixture::SetUp();
    ASSERT_TRUE(GuiTest::screenIs(1366, 768)) << "run with VORU_TEST_SCREEN=1366x768x24 (see tests/CMakeLists.txt)";
    owner->position(0, 0, 1266, 668);  // the main window's place on this screen
  }
  /// The Larson-Miller form of a master curve, as the data sheet opens it.
  void openLarsonMillerForm(const char* picture);
};

}  // namespace

// At its first size (1200 x 800 stored) and as a user left it larger.
TEST_F(Screen1366x768, DataSheetFitsTheScreen) {
  const Material steel = BuiltInMaterials::a182GradeF1();
  const struct {
    int width, height;
    const char* picture;
  } sizes[] = {{1200, 800, "datasheet_1366x768_first_start.png"}, {1541, 908, "datasheet_1366x768_1541x908.png"}};
  for (const auto& size : sizes) {
    onStressRupture(size.width, size.height);
    MaterialDataForm sheet(owner, databaseFormat, colors, &options, 1);
    sheet.setData(steel, false, true, false, 0, false, false, 3, 5.0, 0, presetUnits, 1000, nullptr, 10, "/tmp", false,
                  "", false, supportAddress, useUnicode, &output, &iteration, &units);
    ScreenReach::opensFitsAndCloses("MaterialDataForm", "Close", size.picture, [&] { sheet.execute(PLACEMENT_OWNER); });
  }
}

// At a program font of 11 points or more the column of buttons beside the
// selection groups took the height of the sheet: the text of the tabs, what
// the sheet exists to show, was left a strip of 2 pixels.  The tabs keep
// the lines of text they show at the usual font, and the column scrolls to
// each of its buttons.
TEST_F(Screen1366x768, DataSheetAtALargeFontKeepsLinesOfItsText) {
  const int READABLE_LINES = 3;  // as at the usual font
  const Material steel = BuiltInMaterials::a182GradeF1();
  for (int points : {10, 11, 12}) {
    SCOPED_TRACE(points);
    ScreenReach::ProgramFont font(points);
    onStressRupture(1200, 800);
    MaterialDataForm sheet(owner, databaseFormat, colors, &options, 1);
    sheet.setData(steel, false, true, false, 0, false, false, 3, 5.0, 0, presetUnits, 1000, nullptr, 10, "/tmp", false,
                  "", false, supportAddress, useUnicode, &output, &iteration, &units);
    const std::string picture = "datasheet_" + std::to_string(points) + "pt_1366x768.png";
    ScreenReach::opensFitsAndCloses("MaterialDataForm", "Close", picture.c_str(), [&] { sheet.execute(PLACEMENT_OWNER); },
                                    [&](FXTopWindow*) {
                                      FXText* text = sheet.getText(MaterialDataForm::REFERENCE_TAB);
                                      EXPECT_GE(FoxCompat::shownHeight(text),
                                                READABLE_LINES * text->getFont()->getFontHeight());
                                    });
  }
}

// The dialog in the formats that show the most of it.
TEST_F(Screen1366x768, IterationDialogFitsTheScreen) {
  const struct {
    int format, property;
    const char* abaqus;
    const char* picture;
  } cases[] = {{O::DATA_FORMAT, DefinePropNames::THERMAL_CONDUCTIVITY, "", "iteration_data_1366x768.png"},
               {O::ABAQUS_FORMAT, DefinePropNames::ELASTIC_MODULUS, "293 1e10", "iteration_abaqus_1366x768.png"},
               {O::ZADAR_FORMAT, DefinePropNames::ELASTIC_MODULUS, "", "iteration_zadar_1366x768.png"}};
  for (const auto& c : cases) {
    IterationDialog dialog(owner, "300 800", c.abaqus, EquationTypeEnums::POLYNOMINAL, false, "", false,
                           (O::EquationOutputFormatTypes)c.format, c.property, colors, true);
    dialog.setData(true, false, O::SPACES_SEPARATOR, false, false, false, true, &iteration);
    ScreenReach::opensFitsAndCloses("IterationDialog", "OK", c.picture, [&] { dialog.execute(PLACEMENT_OWNER); });
  }
}

// At a 12-point program font the form's inputs were wider than its 800
// pixels: the stress unit at their end stood past the window's edge.  It
// opens as wide as its inputs, within the screen.
TEST_F(Screen1366x768, LarsonMillerFormFitsTheScreen) {
  for (int points : {0, 12}) {
    SCOPED_TRACE(points);
    std::unique_ptr<ScreenReach::ProgramFont> font(points ? new ScreenReach::ProgramFont(points) : nullptr);
    openLarsonMillerForm(points ? "larson_miller_12pt_1366x768.png" : "larson_miller_1366x768.png");
  }
}

void Screen1366x768::openLarsonMillerForm(const char* picture) {
  Material creep;
  const double x[3] = {15.0, 20.0, 25.0};
  const FXString eq[2] = {"-1.0E-01x + 5.0E+00", "-7.5E-02x + 4.5E+00"};
  creep.setData(DefinePropNames::STRESS_RUPTURE, 0, 0, "aged", "Master curve (LMP)", "a note", "Rupture data 1999",
                Composition(), LMP_info(20.0, 800, 1100, 10), 293.15, 2, EquationTypeEnums::LMP, x, eq, "");
  const Orientation* curve = creep.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(0);
  ASSERT_TRUE(curve);
  LMPForm form(owner, curve, "Alloy 718", curve->getLMP_info(), DefinePropNames::STRESS_RUPTURE, colors, 1, &output);
  PlotOptions plot;
  form.setData(true, "873.15", "1000", false, false, false, O::DATA_FORMAT, "/tmp", 0, 0, 0, 0, 0, false, 0, 600, 800,
               "", false, "", "", true, &plot, &iteration, &units);
  ScreenReach::opensFitsAndCloses("LMPForm", "Close", picture, [&] { form.execute(PLACEMENT_OWNER); });
}
