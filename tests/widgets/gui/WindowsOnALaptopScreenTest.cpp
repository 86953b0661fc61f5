// The toolkit windows of the program on a 1366 x 768 screen (the ctest part
// widgets_gui_screen1366x768): the text editor at the size the data sheet
// keeps for it, the help window, the low-temperature warning, the font
// dialog as the main window sizes it and the file dialog each fit the
// screen, and their closing buttons (or close box) show and close them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/ScreenReachSupport.h"
#include "widgets/FontDialog_zrk1.h"
#include "widgets/HelpWindow.h"
#include "widgets/LowTemperatureWarning.h"
#include "widgets/SaveFileDialog.h"
#include "widgets/TextFileOpener.h"

namespace {

const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90), FXRGB(250, 250, 250),
                              FXRGB(220, 255, 220)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

}  // namespace

// The data sheet keeps 600 x 800 for its editor at a first start: the
// window ran past the bottom of the screen.
TEST_F(Screen1366x768, TextEditorFitsTheScreen) {
  const std::string dir = ProgramRun::makeTempDir();
  const std::string file = dir + "/notes.txt";
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 100; ++i) std::fprintf(f, "line %d\n", i);
  std::fclose(f);
  int width = 600, height = 800;
  ScreenReach::opensFitsAndCloses("EditorWindow", nullptr, "editor_window_1366x768.png", [&] {
    TextFileOpener::openInEditor(owner, "Text files (*.txt)\n", file.c_str(), THEME, &width, &height);
  });
  EXPECT_TRUE(ProgramRun::removeTree(dir));
}

TEST_F(Screen1366x768, HelpAndWarningFitTheScreen) {
  HelpWindow help(owner, "About Search/Report", FXString('a', 20000), THEME);
  ScreenReach::opensFitsAndCloses("HelpWindow", "Close", "help_window_1366x768.png",
                                  [&] { help.execute(PLACEMENT_OWNER); });
  LowTemperatureWarning warning(owner, THEME.windowBackgroundColor, THEME.widgetBackgroundColor);
  ScreenReach::opensFitsAndCloses("LowTemperatureWarning", "Close", "low_temperature_1366x768.png",
                                  [&] { warning.execute(PLACEMENT_OWNER); });
}

// At the 1000 x 700 the main window gives it.
TEST_F(Screen1366x768, FontDialogFitsTheScreen) {
  std::unique_ptr<FontDialog_zrk1> dialog(
      new FontDialog_zrk1(owner, "Change Font", DECOR_TITLE | DECOR_BORDER, 0, 0, 600, 380));
  dialog->resize(1000, 700);
  ScreenReach::opensFitsAndCloses("FontDialog_zrk1", "Cancel", "font_dialog_1366x768.png",
                                  [&] { dialog->execute(PLACEMENT_OWNER); });
}

TEST_F(Screen1366x768, FileDialogFitsTheScreen) {
  FXString path;
  ScreenReach::opensFitsAndCloses("FXFileDialog", "Cancel", "file_dialog_1366x768.png", [&] {
    EXPECT_FALSE(SaveFileDialog::ask(owner, "Save plot", "Text files (*.txt)", "plot_data", "/tmp", &path, false,
                                     THEME.windowBackgroundColor, THEME.widgetBackgroundColor, THEME.widgetShadowColor,
                                     THEME.widgetHiliteColor));
  });
}
