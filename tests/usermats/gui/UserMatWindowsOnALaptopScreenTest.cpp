// The user-material editor and the reorder dialog as the main window opens
// them on a 1366 x 768 screen (the ctest part usermats_gui_screen1366x768):
// each fits the screen or scrolls to every control, and its closing button
// shows and closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReorderUserMats.h"

namespace {

const UIColorsStruct COLORS = {FXRGB(236, 233, 216), FXRGB(255, 255, 255), FXRGB(128, 128, 128), FXRGB(250, 250, 250),
                               FXRGB(255, 220, 120)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

// The editor at its stored first size, 1200 x 800, over "My alloy".
void atItsFirstSize(AddMaterial& dialog) {
  dialog.create();
  dialog.setData(1200, 800, false, 10, 11, -1, 1, "", "/tmp", "help@example.org", OutputOptions::Formatting(), nullptr);
  Material m;
  m.setFullName("My alloy");
  dialog.setMaterialToAddEdit(m);
}

}  // namespace

// At its first size, the stored 1200 x 800, the editor ran past the top and
// the bottom of the screen, its OK and Cancel buttons below it.
TEST_F(Screen1366x768, EditorFitsTheScreenForANewMaterialAndAnEditedOne) {
  for (auto mode : {UserOptionsEnums::ADD_NEW_MATERIAL, UserOptionsEnums::EDIT_MATERIAL}) {
    AddMaterial dialog(owner, mode, COLORS, false);
    atItsFirstSize(dialog);
    ScreenReach::opensFitsAndCloses(
        "AddMaterial", "Cancel",
        mode == UserOptionsEnums::ADD_NEW_MATERIAL ? "editor_new_1366x768.png" : "editor_edit_1366x768.png",
        [&] { dialog.execute(PLACEMENT_SCREEN); });
  }
}

// At a 12-point program font the editor's row of buttons was wider than
// its first width (1200 of the screen's 1366 pixels): Cancel stood past the
// window's right edge.  The editor opens as wide as its buttons, within the
// screen, and a click on Cancel closes it.
TEST_F(Screen1366x768, EditorAtALargeFontShowsItsButtonsWhole) {
  ScreenReach::ProgramFont large(12);
  AddMaterial dialog(owner, UserOptionsEnums::ADD_NEW_MATERIAL, COLORS, false);
  atItsFirstSize(dialog);
  bool came = false, closed = false;
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    came = GuiTest::runUntilMappedAndIdle(w);
    GuiTest::screenshotWhenAsked("editor_12pt_1366x768.png");
    EXPECT_TRUE(ScreenReach::onTheScreen(w));
    for (const char* text : {"OK", "Save dataset", "Plot current dataset", "Clear current dataset", "Cancel"}) {
      FXButton* button = ScreenReach::buttonOf(w, text);
      ASSERT_NE(button, nullptr) << text;
      EXPECT_TRUE(ScreenReach::showsWhole(button)) << text;
    }
    FXButton* cancel = ScreenReach::buttonOf(w, "Cancel");
    if (ScreenReach::showsWhole(cancel)) GuiTest::clickPointer(cancel, cancel->getWidth() / 2, cancel->getHeight() / 2);
    closed = !w->shown();
    if (!closed) ModalDriver::cancel(w);
  });
  dialog.execute(PLACEMENT_SCREEN);
  EXPECT_TRUE(came);
  EXPECT_TRUE(closed);
}

// At a program font of 11 points or more the captions beside the name,
// reference and note fields, in a column of fixed width, were cut ("(500
// char max)" lost its end).  At 10, 11 and 12 points every caption shows
// whole and every control is within reach.
TEST_F(Screen1366x768, EditorAtLargerFontsShowsEveryCaptionWhole) {
  for (int points : {10, 11, 12}) {
    SCOPED_TRACE(points);
    ScreenReach::ProgramFont font(points);
    AddMaterial dialog(owner, UserOptionsEnums::ADD_NEW_MATERIAL, COLORS, false);
    atItsFirstSize(dialog);
    const std::string picture = "editor_" + std::to_string(points) + "pt_1366x768.png";
    ScreenReach::opensFitsAndCloses("AddMaterial", "Cancel", picture.c_str(), [&] { dialog.execute(PLACEMENT_SCREEN); },
                                    [&](FXTopWindow* w) { EXPECT_TRUE(ScreenReach::captionsWhole(w)); });
  }
}

TEST_F(Screen1366x768, ReorderDialogFitsTheScreen) {
  ReorderUserMats dialog(owner, "Reorder user materials", true, FXRGB(230, 230, 230), FXRGB(255, 255, 255));
  FXArray<FXString> names;
  std::vector<long> numbers;
  for (int i = 0; i < 200; ++i) {
    names.append(FXString().format("material %d", i));
    numbers.push_back(100 + i);
  }
  dialog.setData(names, numbers.data());
  ScreenReach::opensFitsAndCloses("ReorderUserMats", "Cancel", "reorder_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_OWNER); });
}
