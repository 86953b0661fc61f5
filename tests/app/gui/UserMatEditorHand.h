// What the user does in the user-material editor, every press and key
// through the display server, for the window tests of the User Materials
// commands; and the main window's ways to the editor and to a material's
// data sheet, taken the same way.
#pragma once

#include <gtest/gtest.h>

#include <fxkeys.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/Voru.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "usermats/AddMaterial.h"

namespace UserMatEditorHand {

/// A click in the middle of a control, once its window has drawn what came
/// of the click before.
inline void click(FXWindow* control) {
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(control->getShell()));
  GuiTest::clickPointer(control, control->getWidth() / 2, control->getHeight() / 2);
}

/// The button labelled so (blanks around the label aside) of a window's tree, clicked.
inline void press(FXWindow* window, const char* label) {
  FXButton* button = ScreenReach::buttonOf(window, label);
  ASSERT_NE(button, nullptr) << label;
  click(button);
}

/// The point in the middle of a list's row, in the list's coordinates.
inline void rowPoint(FXList* list, int row, int* x, int* y) {
  int top = list->getYPosition();
  for (int r = 0; r < row; ++r) top += list->getItemHeight(r);
  *x = 20;
  *y = top + list->getItemHeight(row) / 2;
}

/// The entry of a menu pane whose text starts so, null when none does.
inline FXMenuCommand* entryOf(FXWindow* pane, const char* start) {
  for (FXWindow* w = pane ? pane->getFirst() : nullptr; w; w = w->getNext())
    if (FXMenuCommand* c = dynamic_cast<FXMenuCommand*>(w))
      if (c->getText().find(start) == 0) return c;
  return nullptr;
}

/// The text box that follows the label starting with `caption` (the
/// editor's "Note:"), null when there is none.
inline FXText* textAfterLabel(FXWindow* window, const char* caption) {
  for (FXWindow* c = window->getFirst(); c; c = c->getNext()) {
    if (FXLabel* label = dynamic_cast<FXLabel*>(c))
      if (label->getText().find(caption) == 0 && c->getNext()) return dynamic_cast<FXText*>(c->getNext()->getFirst());
    if (FXText* found = textAfterLabel(c, caption)) return found;
  }
  return nullptr;
}

/// "Add new material..." chosen in the User Materials menu; the editor's
/// action must be queued (ModalDriver::expect).  What went otherwise than
/// for a user, or empty.
inline std::string addMaterial(Voru* window) {
  return MenuChoice::choose(entryOf(window->getUserMaterialsMenu(), "Add new material"));
}

/// "Edit material" chosen in the menu the right button opens on a row of
/// the user-material list (shown).
inline std::string editMaterial(Voru* window, FXList* list, int row) {
  int x = 0, y = 0;
  rowPoint(list, row, &x, &y);
  return MenuChoice::chooseInPopup(
      [list, x, y] {
        GuiTest::pressPointer(list, x, y, 3);
        GuiTest::releasePointer(list, x, y, 3);
      },
      [window]() -> FXWindow* {
        FXMenuPane* pane = window->getPopUpPane();
        return pane && pane->shown() ? entryOf(pane, "Edit material") : nullptr;
      });
}

/// A double click on a row of a list, as the user opens a material's data
/// sheet or takes a material to copy (the list acts on the second release).
inline void doubleClickRow(FXList* list, int row) {
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(list->getShell()));
  int x = 0, y = 0;
  rowPoint(list, row, &x, &y);
  GuiTest::doubleClickPointer(list, x, y);
}

/// A material's data sheet opened by a double click on its row, and
/// `onSheet` run on it once it has drawn.
inline void openSheet(FXList* list, int row, std::function<void(FXTopWindow*)> onSheet) {
  ModalDriver::expect("MaterialDataForm", [onSheet](FXTopWindow* sheet) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    onSheet(sheet);
  });
  doubleClickRow(list, row);
  EXPECT_EQ(ModalDriver::pending(), 0) << "no data sheet came up";
}

/// The user at the editor.
class Hand {
public:
  /// The user's first click comes once the editor is up.
  explicit Hand(FXTopWindow* w) : editor(static_cast<AddMaterial*>(w)) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
  }

  /// A click once the editor is up again after a box it showed, and has
  /// drawn what came of the one before.
  void click(FXWindow* control) { UserMatEditorHand::click(control); }
  /// A button of the button row, by its label.
  void press(const char* label) { UserMatEditorHand::press(editor, label); }
  /// The label of a phase or orientation radio, typed into the box that a
  /// right click on it opens, and the box's OK clicked.
  void name(FXRadioButton* radio, const char* text) {
    const int x = radio->getWidth() / 2, y = radio->getHeight() / 2;
    ModalDriver::expect("FXInputDialog", [text, radio, x, y](FXTopWindow* w) {
      // The box comes up on the press; the button let go over it ends the
      // radio's hold on the pointer, as the user's does, before OK is clicked.
      GuiTest::releasePointer(radio, x, y, 3);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(w));
      EXPECT_TRUE(GuiTest::typeText(w, text)) << text;
      UserMatEditorHand::press(w, "OK");
    });
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
    GuiTest::pressPointer(radio, x, y, 3);
    EXPECT_EQ(ModalDriver::pending(), 0) << "no label box came up";
    EXPECT_STREQ(radio->getText().text(), text);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));  // the label box is gone
  }
  /// Rows of the x-y table, from the first, each cell clicked and typed.
  void rows(std::initializer_list<std::pair<const char*, const char*>> cells) {
    FXTable* table = editor->getDataTable();
    int r = 0;
    for (const auto& c : cells) {
      for (int column = 0; column < 2; ++column) {
        table->makePositionVisible(r, column);
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
        int x = 0, y = 0;
        ASSERT_TRUE(cellPoint(table, r, column, &x, &y)) << "row " << r << " column " << column;
        GuiTest::clickPointer(table, x, y);
        const char* text = column == 0 ? c.first : c.second;
        EXPECT_TRUE(GuiTest::typeText(table, text)) << text;
        EXPECT_TRUE(GuiTest::pressKey(table, KEY_Return));
        EXPECT_STREQ(table->getItemText(r, column).text(), text);
      }
      ++r;
    }
  }
  /// What the note box shows.
  std::string note() const {
    FXText* box = textAfterLabel(editor, "Note:");
    return box ? box->getText().text() : "no note box";
  }
  void property(int p) { click(editor->getPropertyRadio(p)); }
  void phase(int q) { click(editor->getPhaseRadio(q)); }
  void orientation(int o) { click(editor->getOrientationRadio(o)); }

  AddMaterial* editor;

private:
  /// The middle of a cell the table shows, in its coordinates, as its
  /// click handling finds the cell under the pointer.
  static bool cellPoint(FXTable* table, int row, int column, int* x, int* y) {
    const auto middle = [](int from, int to, const std::function<bool(int)>& inside) {
      int first = -1, last = -1;
      for (int i = from; i < to; ++i)
        if (inside(i)) {
          if (first < 0) first = i;
          last = i;
        }
      return first < 0 ? -1 : (first + last) / 2;
    };
    *x = middle(table->getRowHeader()->getWidth(), table->getWidth(),
                [&](int i) { return table->colAtX(i) == column; });
    *y = middle(table->getColumnHeader()->getHeight(), table->getHeight(),
                [&](int i) { return table->rowAtY(i) == row; });
    return *x > 0 && *y > 0;
  }
};

}  // namespace UserMatEditorHand
