// Multi-plot > Open Multi-plot materials file on the real database, with a
// set file of 100,000 names the program does not know: it once held the
// window for half a minute (one pass over every material per name) and
// showed a "Materials not found" box thousands of pixels tall.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "app/MultiPlotSetFile.h"
#include "app/Voru.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

namespace MD = ModalDriver;
using Clock = std::chrono::steady_clock;

constexpr int UNKNOWN_NAMES = 100000;

// The display names of two real materials that can be plotted.
std::vector<std::string> twoKnownNames(Voru* window) {
  std::vector<std::string> names;
  const FXArray<Material>& all = window->getMaterials();
  for (FXint i = window->getLastBuiltInIndex() / 2; i < all.no() && names.size() < 2; ++i) {
    const FXString name = all[i].getDisplayName();
    if (!name.empty() && name != Material::BREAK_STRING.str() && (names.empty() || names[0] != name.text()))
      names.push_back(name.text());
  }
  return names;
}

// The main window on the real database, in a home of its own.
class MultiPlotSetFileWindow : public ::testing::Test {
protected:
  void SetUp() override {
    MD::reset();
    window = new Voru(GuiTest::app());
    window->create();
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  }
  void TearDown() override {
    delete window;
    GuiTest::runEventsFor(30);
  }
  SmallDatabase::TemporaryHome home;
  Voru* window = nullptr;
};

TEST_F(MultiPlotSetFileWindow, AHundredThousandUnknownNamesOpenAtOnceInABoxThatFitsTheScreen) {
  const std::vector<std::string> known = twoKnownNames(window);
  ASSERT_EQ(known.size(), 2u);

  const std::string file = ProgramRun::makeTempDir() + "/many.mmp";
  {
    std::ofstream out(file, std::ios::binary);
    out << "995\n<mat>" << known[0] << "\n<mat>" << known[1] << "\n";
    for (int i = 1; i <= UNKNOWN_NAMES; ++i) out << "<mat>Unknown material no. " << i << "\n";
  }
  Clock::time_point chosen;
  double seconds = -1;
  int x = -1, y = -1, width = 0, height = 0;
  std::string text;
  MD::expect("FXFileDialog", [&](FXTopWindow* dialog) {
    chosen = Clock::now();
    MD::chooseFile(dialog, file);
  });
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    seconds = std::chrono::duration<double>(Clock::now() - chosen).count();
    GuiTest::runUntilMappedAndIdle(box);
    GuiTest::screenshotWhenAsked("multi_plot_materials_not_found.png");
    x = box->getX();
    y = box->getY();
    width = box->getWidth();
    height = box->getHeight();
    text = MD::textOf(box);
    MD::accept(box);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_OPEN_MULTI_PLOT_MATS_FILE), nullptr);

  EXPECT_GE(seconds, 0) << "no box came";
  EXPECT_LT(seconds, 1.0);
  FXWindow* screen = GuiTest::app()->getRootWindow();
  EXPECT_GE(x, 0);
  EXPECT_GE(y, 0);
  EXPECT_LE(x + width, screen->getWidth());
  EXPECT_LE(y + height, screen->getHeight());
  EXPECT_NE(text.find("These materials were not added:\n\nUnknown material no. 1\nUnknown material no. 2\n"),
            std::string::npos)
      << text.substr(0, 300);
  const int listed = MultiPlotSetFile::namesThatFit(screen->getHeight(), GuiTest::app()->getNormalFont()->getFontHeight());
  EXPECT_NE(text.find("\nUnknown material no. " + std::to_string(listed) + "\n...and " +
                      std::to_string(UNKNOWN_NAMES - listed) + " more\n"),
            std::string::npos)
      << text.substr(0, 3000);
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 2);
  EXPECT_EQ(window->getMultiPlotMaterials()[1].getDisplayName().text(), known[1]);
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(MD::unexpected(), 0);
}

// A name far wider than the screen is listed cut short: the box still
// fits the screen, its OK button on it.
TEST_F(MultiPlotSetFileWindow, ANameWiderThanTheScreenIsListedCutShort) {
  const std::string file = ProgramRun::makeTempDir() + "/wide.mmp";
  const std::string wide = "Wide" + std::string(5000, 'W');
  std::ofstream(file, std::ios::binary) << "995\n<mat>" << wide << "\n<mat>Short unknown\n";
  int x = -1, width = 0;
  std::string text;
  MD::expect("FXFileDialog", [&](FXTopWindow* dialog) { MD::chooseFile(dialog, file); });
  MD::expect("FXMessageBox", [&](FXTopWindow* box) {
    GuiTest::runUntilMappedAndIdle(box);
    GuiTest::screenshotWhenAsked("multi_plot_wide_name_not_found.png");
    x = box->getX();
    width = box->getWidth();
    text = MD::textOf(box);
    MD::accept(box);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_OPEN_MULTI_PLOT_MATS_FILE), nullptr);
  EXPECT_GE(x, 0);
  EXPECT_GT(width, 0);
  EXPECT_LE(x + width, GuiTest::app()->getRootWindow()->getWidth());
  EXPECT_NE(text.find("\nWideWWW"), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("...\nShort unknown\n"), std::string::npos) << text.substr(0, 200);
  EXPECT_EQ(MD::pending(), 0);
}

}  // namespace
