/*
 * A dialog box that lets the user reorder, and where allowed delete, rows of a name list. setData
 * fills the visible list and two parallel vectors, one of numbers and one of full names; the arrow
 * and delete commands then change all three in step, and getData reads the vectors back in their
 * final order. A row's index must mean the same row in the list and both vectors, so a change to
 * one has to be made in the others.
 */
#include "usermats/ReorderUserMats.h"

#include <utility>

#include "widgets/ChangeWidgetColors.h"

// OK and Cancel are not mapped here: their ids fall through to FXDialogBox, which ends the dialog.
FXDEFMAP(ReorderUserMats) ReorderUserMatsMap[] = {
    FXMAPFUNC(SEL_COMMAND, ReorderUserMats::ID_MOVE_UP, ReorderUserMats::onCmdMoveUp),
    FXMAPFUNC(SEL_COMMAND, ReorderUserMats::ID_MOVE_DOWN, ReorderUserMats::onCmdMoveDown),
    FXMAPFUNC(SEL_COMMAND, ReorderUserMats::ID_DELETE_MAT, ReorderUserMats::onCmdDeleteMat),
};

FXIMPLEMENT(ReorderUserMats, FXDialogBox, ReorderUserMatsMap, ARRAYNUMBER(ReorderUserMatsMap))

namespace {

/// A red cross on a background the icon takes as transparent.
FXIcon* makeDeleteIcon(FXApp* app) {
  FXIcon* icon = new FXIcon(app, nullptr, 0, IMAGE_KEEP | IMAGE_OWNED | IMAGE_ALPHAGUESS, 16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Two diagonals three pixels wide, the second mirroring the first about the middle. In row 2
      // the first paints x = 2 and 3, the second x = 12 and 13. The limit on x keeps the two outer
      // columns on each side white.
      const bool stroke = (x >= 2 && x <= 13) && ((x - y >= -1 && x - y <= 1) || (x + y >= 14 && x + y <= 16));
      icon->setPixel(x, y, stroke ? FXRGB(200, 30, 30) : FXRGB(255, 255, 255));
    }
  return icon;
}

// Blank labels serve as vertical spacing; the parent window owns and deletes them.
void emptyLabels(FXComposite* parent, int n) {
  for (int i = 0; i < n; ++i) new FXLabel(parent, "");
}

}  // namespace

ReorderUserMats::ReorderUserMats(FXTopWindow* owner, FXString title, bool allowDelete,
                                 FXColor windowBackgroundColour, FXColor widgetBackgroundColour)
    : FXDialogBox(owner, FoxCompat::drawableText(title), DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 800,
                  600) {
  if (owner) setIcon(owner->getIcon());
  deleteIcon = makeDeleteIcon(getApp());
  FXHorizontalFrame* frame = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0,
                                                   4, 4, 4, 4, 4, 4);
  FXVerticalFrame* left = new FXVerticalFrame(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* box = new FXVerticalFrame(left, FRAME_THICK | FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y,
                                             0, 0, 0, 0, 0, 0, 0, 0);
  list = new FXList(box, this, ID_LIST, LIST_SINGLESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(left, LAYOUT_CENTER_X);
  // Moves and deletions take effect in the vectors at once and Cancel does not undo them, so the
  // caller must go by the dialog's result before using getData.
  new FXButton(buttons, "OK", nullptr, this, FXDialogBox::ID_ACCEPT,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_X, 0, 0, 120, 30);
  FXButton* cancel = new FXButton(buttons, "Cancel", nullptr, this, FXDialogBox::ID_CANCEL,
                                  BUTTON_NORMAL | BUTTON_INITIAL | BUTTON_DEFAULT | LAYOUT_FIX_WIDTH |
                                      LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_X,
                                  0, 0, 120, 30);
  FXVerticalFrame* right = new FXVerticalFrame(frame, LAYOUT_FILL_Y);
  emptyLabels(right, 2);
  FXArrowButton* up = new FXArrowButton(right, this, ID_MOVE_UP,
                                        ARROW_UP | ARROW_REPEAT | FRAME_RAISED | FRAME_THICK, 0, 0,
                                        0, 0, 10, 10, 0, 0);
  up->setArrowSize(20);
  up->setTipText("move material up in list");
  emptyLabels(right, 2);
  FXArrowButton* down = new FXArrowButton(right, this, ID_MOVE_DOWN,
                                          ARROW_DOWN | ARROW_REPEAT | FRAME_RAISED | FRAME_THICK, 0,
                                          0, 0, 0, 10, 10, 0, 0);
  down->setArrowSize(20);
  down->setTipText("move material down in list");
  emptyLabels(right, 2);
  deleteButton = new FXButton(right, "Delete", deleteIcon, this, ID_DELETE_MAT,
                              BUTTON_NORMAL | ICON_BEFORE_TEXT);
  deleteButton->setTipText("Delete the selected material");
  if (!allowDelete) deleteButton->hide();
  cancel->setFocus();
  // A new button takes the application's shadow and hilite colours.
  ChangeWidgetColors::changeWidgetColors(this, windowBackgroundColour, widgetBackgroundColour,
                                         getApp()->getShadowColor(), getApp()->getHiliteColor());
}

// A FOX button does not own its icon, so the dialog has to free it.
ReorderUserMats::~ReorderUserMats() { delete deleteIcon; }

// Without numbers a row gets its starting index, so the caller can later tell where it came from:
// three rows with the last moved up come back as 0, 2, 1. Rows are appended to those already
// present.
void ReorderUserMats::setData(const FXArray<FXString>& names, const long* numbers) {
  for (FXint i = 0; i < names.no(); ++i) {
    list->appendItem(FoxCompat::drawableText(names[i]));
    rowNumbers.push_back(numbers ? numbers[i] : i);
    rowNames.push_back(names[i]);  // whole: the list shows a long one cut short
  }
  if (list->getNumItems() > 0) {
    list->setCurrentItem(0);
    list->selectItem(0);
  }
}

// Either pointer may be null. The numbers array needs room for every remaining row, and names is
// appended to, not cleared first.
void ReorderUserMats::getData(FXArray<FXString>* names, long* numbers) const {
  for (FXint i = 0; i < list->getNumItems(); ++i) {
    if (numbers) numbers[i] = rowNumbers[(size_t)i];
    if (names) names->append(rowNames[(size_t)i]);
  }
}

long ReorderUserMats::onCmdMoveUp(FXObject*, FXSelector, void*) {
  const FXint c = list->getCurrentItem();
  // The first row, or no current row (-1), has nowhere to go.
  if (c <= 0) return 1;
  std::swap(rowNumbers[(size_t)c - 1], rowNumbers[(size_t)c]);
  std::swap(rowNames[(size_t)c - 1], rowNames[(size_t)c]);
  list->moveItem(c - 1, c);
  // Scrolls a few rows ahead of the move: from row 10 the item lands on 9 and row 6 is brought
  // into view.
  list->makeItemVisible(c > 5 ? c - 4 : 0);
  return 1;
}

long ReorderUserMats::onCmdMoveDown(FXObject*, FXSelector, void*) {
  const FXint c = list->getCurrentItem();
  const FXint n = list->getNumItems();
  if (c < 0 || c >= n - 1) return 1;
  std::swap(rowNumbers[(size_t)c], rowNumbers[(size_t)c + 1]);
  std::swap(rowNames[(size_t)c], rowNames[(size_t)c + 1]);
  list->moveItem(c + 1, c);
  // With 20 rows, a move from row 10 to 11 shows row 14; from row 15 on, the last row is shown.
  list->makeItemVisible(c < n - 5 ? c + 4 : n - 1);
  return 1;
}

long ReorderUserMats::onCmdDeleteMat(FXObject*, FXSelector, void*) {
  const FXint a = list->getCurrentItem();
  if (a < 0 || a >= list->getNumItems()) return 1;
  list->removeItem(a);
  rowNumbers.erase(rowNumbers.begin() + a);
  rowNames.erase(rowNames.begin() + a);
  const FXint n = list->getNumItems();
  if (n > 0) {
    // The row that slid into the gap is selected, or the new last one: deleting row 2 of three
    // selects row 1.
    const FXint row = a < n ? a : n - 1;
    list->setCurrentItem(row);
    list->selectItem(row);
  }
  return 1;
}
