// Saves beyond a file-size limit ("ulimit -f"), each run in a process of its
// own that sets the limit (the limit's signal would end the process by
// default): the Search/Report results and a plot picture, saved from their
// windows over an old file, fail as on a full disk.  The save tells that it
// failed and the system's reason, the old file stays whole and no
// temporary file is left beside it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramSignals.h"
#include "catalog/DefinePropNames.h"
#include "plot/PlotTestCurves.h"
#include "plot/PlotWindow.h"
#include "search/SearchReport.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/KilledSave.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"

namespace {

// The folder of the save, in the process that runs it.
constexpr const char* FOLDER_VARIABLE = "VORU_SAVE_UNDER_LIMIT_FOLDER";
// Far less than either save writes.
constexpr long LIMIT_BYTES = 64;
const std::string OLD = "the old file\n";
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                              FXRGB(250, 250, 250), FXRGB(255, 210, 80)};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string thisProgram() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, (size_t)n) : std::string();
}

struct Save {
  const char* test;  // of SaveUnderTheLimit
  const char* file;
};

TEST(SavesBeyondTheFileSizeLimit, FailAsOnAFullDiskAndLeaveTheOldFileWhole) {
  for (const Save& save : {Save{"SearchReportResults", "results.xls"}, Save{"PlotPicture", "plot.bmp"}}) {
    const std::string folder = ProgramRun::makeTempDir();
    ASSERT_FALSE(folder.empty());
    ASSERT_EQ(mkdir((folder + "/home").c_str(), 0700), 0);
    std::ofstream(folder + "/" + save.file, std::ios::binary) << OLD;
    const pid_t pid = ProgramRun::start(thisProgram(), {std::string("--gtest_filter=SaveUnderTheLimit.") + save.test},
                                        {std::string(FOLDER_VARIABLE) + "=" + folder, "HOME=" + folder + "/home"},
                                        LIMIT_BYTES);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ProgramRun::waitExit(pid, 60000), 0) << save.test << ": its checks failed, or the limit ended it";
    EXPECT_EQ(readAll(folder + "/" + save.file), OLD) << save.test;
    std::vector<std::string> names = KilledSave::namesIn(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"home", save.file})) << save.test << ": a temporary file was left";
  }
}

// The saves themselves, each run by the test above in its own process.
class SaveUnderTheLimit : public ::testing::Test {
protected:
  void SetUp() override {
    const char* given = std::getenv(FOLDER_VARIABLE);
    if (!given) GTEST_SKIP() << "run under a file-size limit by SavesBeyondTheFileSizeLimit";
    folder = given;
    ProgramSignals::setUp();  // as the program's start does
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
  }
  void TearDown() override {
    if (!owner) return;
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete owner;
  }
  // The file dialog takes the old file's name, and the user says to replace it.
  void chooseTheOldFile(const char* name) {
    const std::string path = folder + "/" + name;
    ModalDriver::expect("FXFileDialog", [path](FXTopWindow* m) { ModalDriver::chooseFile(m, path); });
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });
  }

  std::string folder;
  FXMainWindow* owner = nullptr;
};

TEST_F(SaveUnderTheLimit, SearchReportResults) {
  FXArray<Material> materials;
  materials.no(3);
  const double x[2] = {300, 800};
  const char* names[3] = {"Material 0", "Material 1", "Material 2"};
  const char* conductivities[3] = {"1.0E+01", "2.0E+01", "3.0E+01"};
  for (int i = 0; i < 3; ++i) {
    materials[i].setFullName(names[i]);
    materials[i].setFullNamePlainText(names[i]);
    const FXString eq[1] = {conductivities[i]};
    materials[i].setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "", "", 0, 1,
                         EquationTypeEnums::POLYNOMINAL, x, eq, "1");
  }
  SearchReportOptions options;
  options.searchReportCheckedMaterialTypes = "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  options.searchReportConstraints[SearchReportOptions::TEMPERATURE_K] = 400;
  MaterialDataFormOptions form;
  SearchReport window(owner, "Search/Report", &materials, 1, 1, THEME, &options, 0, 1);
  SearchReport::Context c;
  c.materialDataFormOptions = &form;
  c.userDirectory = folder.c_str();
  window.setData(c);
  window.create();
  window.show(PLACEMENT_OWNER);
  DialogTestActions::click(window.getIncludeCheck(DefinePropNames::THERMAL_CONDUCTIVITY));
  DialogTestActions::send(&window, SearchReport::ID_GET_RESULTS);
  ASSERT_EQ(window.getResultsTable()->getItemText(3, 0), "Material 2");
  chooseTheOldFile("results.xls");
  std::string title, text;
  ModalDriver::expectMessageBox(&title, &text);
  DialogTestActions::send(&window, SearchReport::ID_SAVE_FILE);
  EXPECT_EQ(title, "Write error");
  EXPECT_NE(text.find("File too large."), std::string::npos) << text;
  EXPECT_NE(text.find("The file was left as it was."), std::string::npos) << text;
}

TEST_F(SaveUnderTheLimit, PlotPicture) {
  PlotOptions options;
  OutputOptions output;
  PlotWindow window(owner, PlotTest::values({100, 400, 700}), PlotTest::values({480, 400, 370}), "Copper",
                    "solid", "", "", 0, DefinePropNames::THERMAL_CONDUCTIVITY, THEME, true,
                    ProgramOSTypes::THIS_PLATFORM, &options, &output);
  window.setData(false, folder.c_str());
  window.create();
  window.show();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&window));
  chooseTheOldFile("plot.bmp");
  std::string title, text;
  ModalDriver::expectMessageBox(&title, &text);
  window.handle(&window, FXSEL(SEL_COMMAND, PlotWindow::ID_SAVE_PLOT), nullptr);
  GuiTest::runUntilMappedAndIdle(&window, [] { return ModalDriver::pending() == 0; });
  EXPECT_EQ(title, "File error");
  EXPECT_NE(text.find("could not be written"), std::string::npos) << text;
  EXPECT_NE(text.find("File too large."), std::string::npos) << text;
  EXPECT_NE(text.find("The file was left as it was."), std::string::npos) << text;
}

}  // namespace
