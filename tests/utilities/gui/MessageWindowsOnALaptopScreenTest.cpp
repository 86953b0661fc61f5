// The error dialog and the themed message boxes on a 1366 x 768 screen (the
// ctest part utilities_gui_screen1366x768): each fits the screen, a message
// of many long lines too, and its buttons show and close it.
#include <gtest/gtest.h>

#include <string>

#include "model/Material.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "utilities/MyError.h"
#include "utilities/Utilities_voru.h"

namespace {

const UIColorsStruct THEME = {FXRGB(220, 230, 240), FXRGB(255, 255, 255), FXRGB(90, 90, 90), FXRGB(250, 250, 250),
                              FXRGB(255, 200, 0)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

}  // namespace

TEST_F(Screen1366x768, ErrorDialogFitsTheScreen) {
  Material material;
  material.setUniqueID(12);
  material.setFullName(FXString('x', 2000));
  MyError dialog(owner, "Raw data error", 3, &material, 1, 0, -1, UserOptionsEnums::RAW_DATA_FORMAT, "", 21947,
                 "support@example.invalid");
  ScreenReach::opensFitsAndCloses("MyError", "Close", "error_dialog_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_OWNER); });
}

// A message of 200 lines, and one line of 5,000 characters.
TEST_F(Screen1366x768, MessageBoxesFitTheScreenWhateverTheirText) {
  FXString manyLines;
  for (int i = 0; i < 200; ++i) manyLines += FXString().format("Line %d of a long message\n", i);
  const FXString longLine = FXString('w', 5000);
  for (const FXString& text : {manyLines, longLine}) {
    int answer = 0;
    ScreenReach::opensFitsAndCloses("FXMessageBox", "Yes", "message_box_1366x768.png", [&] {
      answer = Utilities_voru::ThemedMessageBox(owner, THEME, Utilities_voru::QUESTION_ICON, MBOX_YES_NO, "A question",
                                                text);
    });
    EXPECT_EQ(answer, MBOX_CLICKED_YES) << text.length();
  }
}
