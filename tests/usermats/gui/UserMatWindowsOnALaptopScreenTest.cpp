// The user-material editor and the reorder dialog as the main window opens
// them on a 1366 x 768 screen (the ctest part usermats_gui_screen1366x768):
// each fits the screen or scrolls to every control, and its closing button
// shows and closes it.
#include <gtest/gtest.h>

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

}  // namespace

// At its first size, the stored 1200 x 800, the editor ran past the top and
// the bottom of the screen, its OK and Cancel buttons below it.
TEST_F(Screen1366x768, EditorFitsTheScreenForANewMaterialAndAnEditedOne) {
  for (auto mode : {UserOptionsEnums::ADD_NEW_MATERIAL, UserOptionsEnums::EDIT_MATERIAL}) {
    AddMaterial dialog(owner, mode, COLORS, false);
    dialog.create();
    dialog.setData(1200, 800, false, 10, 11, -1, 1, "", "/tmp", "help@example.org", OutputOptions::Formatting(),
                   nullptr);
    Material m;
    m.setFullName("My alloy");
    dialog.setMaterialToAddEdit(m);
    ScreenReach::opensFitsAndCloses(
        "AddMaterial", "Cancel",
        mode == UserOptionsEnums::ADD_NEW_MATERIAL ? "editor_new_1366x768.png" : "editor_edit_1366x768.png",
        [&] { dialog.execute(PLACEMENT_SCREEN); });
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
