// The CAD/FEA windows as the main window opens them on a 1366 x 768 screen
// (the ctest part export_gui_screen1366x768): the database window, the
// property selection and the prompts each fit the screen or scroll to every
// control, and their closing buttons show and close them.  (The property
// selection on a 1024 x 768 screen is PropertySelectionPlacementTest.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/AtomicFileWriter.h"

#include "export/ConstantPoissonsRatio.h"
#include "export/DatabaseWindow.h"
#include "export/ExportDatabaseLauncher.h"
#include "export/Flow3Dunits.h"
#include "export/MultiplePropOutput.h"
#include "export/SolidWorksColorWindow.h"
#include "export/WriteXMLDatabases.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/ScreenReachSupport.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFixtures;

namespace {

const UIColorsStruct COLORS = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120), FXRGB(250, 250, 250),
                               FXRGB(255, 210, 80)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

}  // namespace

// The window stays open beside the main window, at its stored size: the
// first start's 1000 x 600, or 1500 x 950 kept on a larger screen (it
// opened so, past the screen's edges).
TEST_F(Screen1366x768, DatabaseWindowFitsTheScreen) {
  const std::string dir = ProgramRun::makeTempDir();
  const struct {
    int width, height;
    const char* picture;
  } sizes[] = {{1000, 600, "database_window_1366x768.png"}, {1500, 950, "database_window_1500x950_1366x768.png"}};
  for (const auto& size : sizes) {
    std::unique_ptr<DatabaseWindow> window(new DatabaseWindow(GuiTest::app(), owner, 1, "9", "95"));
    window->create();
    window->setData(dir.c_str(), 10, true, 0, 3.0, false, false, COLORS, true, true, size.width, size.height);
    window->show(PLACEMENT_SCREEN);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window.get()));
    GuiTest::screenshotWhenAsked(size.picture);
    EXPECT_TRUE(ScreenReach::fitsTheScreen(window.get())) << size.picture;
    FXButton* close = ScreenReach::buttonOf(window.get(), "Close");
    ASSERT_NE(close, nullptr);
    GuiTest::clickPointer(close, close->getWidth() / 2, close->getHeight() / 2);
    EXPECT_FALSE(window->shown()) << size.picture;
  }
  EXPECT_TRUE(ProgramRun::removeTree(dir));
}

// At a 12-point program font the rows of the table kept their height of
// the usual font: a material's name and its properties lost the top and
// the foot of their letters, as did the titles.  A file opened with "Open existing" shows each
// row as tall as its text at 10, 11 and 12 points.
TEST_F(Screen1366x768, DatabaseWindowRowsHoldTheirTextAtLargerFonts) {
  const std::string dir = ProgramRun::makeTempDir();
  const std::string file = dir + "/three.xml";
  ASSERT_TRUE(AtomicFileWriter::writeFile(file.c_str(), FXString(DatabaseFileFixtures::file(true).c_str())));
  for (int points : {10, 11, 12}) {
    SCOPED_TRACE(points);
    ScreenReach::ProgramFont font(points);
    std::unique_ptr<DatabaseWindow> window(new DatabaseWindow(GuiTest::app(), owner, 1, "9", "95"));
    window->create();
    window->setData(dir.c_str(), 10, true, 0, 3.0, false, false, COLORS, true, true, 1000, 600);
    window->show(PLACEMENT_SCREEN);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window.get()));
    FXButton* open = ScreenReach::buttonOf(window.get(), "Open existing");
    ASSERT_NE(open, nullptr);
    ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
    GuiTest::clickPointer(open, open->getWidth() / 2, open->getHeight() / 2);
    FXTable* table = window->getTable();
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window.get(), [&] { return !table->getItemText(0, 0).empty(); }, 5000));
    GuiTest::screenshotWhenAsked(("database_window_" + std::to_string(points) + "pt_1366x768.png").c_str());
    EXPECT_TRUE(ScreenReach::fitsTheScreen(window.get()));
    const int text = table->getFont()->getFontHeight() + table->getMarginTop() + table->getMarginBottom();
    EXPECT_GE(table->getColumnHeaderHeight(), text);
    for (int r = 0; r < window->getDatabase().count(); ++r)
      EXPECT_GE(table->getRowHeight(r), text) << table->getItemText(r, 0).text();
    FXButton* close = ScreenReach::buttonOf(window.get(), "Close");
    ASSERT_NE(close, nullptr);
    GuiTest::clickPointer(close, close->getWidth() / 2, close->getHeight() / 2);
    EXPECT_FALSE(window->shown());
  }
  EXPECT_TRUE(ProgramRun::removeTree(dir));
}

// For each format, as the data sheet opens it for a first time.
TEST_F(Screen1366x768, PropertySelectionFitsTheScreen) {
  for (int format : {W::SOLIDWORKS_DB, W::ZADAR_WB_12_DB, W::ZADAR_CLASSIC_DB, W::FLOW_3D_DBS}) {
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
    MultiplePropOutputOptions options;
    ExportDatabaseLauncher launcher;
    launcher.setup.options = &options;
    const std::string picture = "export_selection_" + std::to_string(format) + "_1366x768.png";
    int step = 0;
    ScreenReach::opensFitsAndCloses("MultiplePropOutput", "Close", picture.c_str(), [&] {
      launcher.addMaterial(owner, steel(), UO::SOLIDWORKS_XML_FORMAT, format, COLORS, &step);
    });
  }
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
}

TEST_F(Screen1366x768, PromptsFitTheScreen) {
  ConstantPoissonsRatio poisson(owner, W::ZADAR_WB_12_DB, COLORS);
  poisson.setData(0.3);
  ScreenReach::opensFitsAndCloses("ConstantPoissonsRatio", "Cancel", "constant_poissons_1366x768.png",
                                  [&] { poisson.execute(PLACEMENT_OWNER); });
  Flow3Dunits flow3d(owner, W::FLOW3D_ENGINEERING, true);
  ScreenReach::opensFitsAndCloses("Flow3Dunits", "OK", "flow3d_units_1366x768.png",
                                  [&] { flow3d.execute(PLACEMENT_OWNER); });
  SolidWorksColorWindow colour(owner, 0xffff00ff, 0xffece9d8, 0xffffffff);
  ScreenReach::opensFitsAndCloses("SolidWorksColorWindow", "Close", "solidworks_colour_1366x768.png",
                                  [&] { colour.execute(PLACEMENT_OWNER); });
}

// At a 12-point program font the colour window's hint was wider than the
// window's first 300 pixels and was cut at both ends.
TEST_F(Screen1366x768, ColourWindowAtALargeFontShowsItsHintWhole) {
  ScreenReach::ProgramFont large(12);
  SolidWorksColorWindow colour(owner, 0xffff00ff, 0xffece9d8, 0xffffffff);
  ScreenReach::opensFitsAndCloses("SolidWorksColorWindow", "Close", "solidworks_colour_12pt_1366x768.png",
                                  [&] { colour.execute(PLACEMENT_OWNER); });
}
