/*
 * Swaps the popup and list of a toolkit combo box for its own and derives the current item from
 * the field's text. Both constructors let the base class build its parts first, because
 * createPopupWhenPosted() copies their styles.
 */
#include "widgets/ComboBox_zrk1.h"

#include "widgets/ListScrolledInItsPopup.h"
#include "widgets/PopupCreatedWhenPosted.h"

ComboBox_zrk1::ComboBox_zrk1(FXComposite* parent, FXint columns, FXObject* target,
                             FXSelector selector, FXuint options)
    : FXComboBox(parent, columns, target, selector, options, 0, 0, 0, 0, 2, 2, 2, 2) {
  createPopupWhenPosted();
}

ComboBox_zrk1::ComboBox_zrk1(FXComposite* parent, FXint columns, FXObject* target,
                             FXSelector selector, FXuint options, FXint x, FXint y, FXint w,
                             FXint h, FXint padLeft, FXint padRight, FXint padTop, FXint padBottom)
    : FXComboBox(parent, columns, target, selector, options, x, y, w, h, padLeft, padRight, padTop,
                 padBottom) {
  createPopupWhenPosted();
}

// The pane, the list and the button's menu all refer to the new pair before the old popup is
// deleted, which takes its list along.
void ComboBox_zrk1::createPopupWhenPosted() {
  // The toolkit's own popup and list give the styles, so that the list
  // opens as any combo box's does.
  FXPopup* made = pane;
  FXList* madeList = list;
  PopupCreatedWhenPosted* popup = new PopupCreatedWhenPosted(
      this, made->getFrameStyle() | made->getOrientation() | (made->getShrinkWrap() ? POPUP_SHRINKWRAP : 0));
  pane = popup;
  list = new ListScrolledInItsPopup(
      popup, this, ID_LIST, madeList->getListStyle() | madeList->getScrollStyle() | madeList->getLayoutHints());
  button->setMenu(pane);
  delete made;
}

FXint ComboBox_zrk1::getCurrentItem() const {
  const FXString shown = getText();
  for (FXint i = 0; i < getNumItems(); ++i)
    if (getItemText(i) == shown) return i;
  return -1;
}

FXString ComboBox_zrk1::getCurrentItemText() const {
  const FXint i = getCurrentItem();
  return i < 0 ? FXString() : getItemText(i);
}

// With a screen 1080 high, rows of 20 and a frame of 2 in all, the room is 540: 64 rows need 1282,
// so the count drops to 26 (522). One row is the least, even if it does not fit.
void ComboBox_zrk1::setNumVisibleOnScreen(FXint count) {
  const FXint room = getApp()->getRootWindow()->getHeight() / SCREEN_PART;
  FXint rows = FXMAX(count, 1);
  setNumVisible(rows);
  // The popup's height as it opens: its list's rows (in the list's font) and frame.
  while (rows > 1 && pane->getDefaultHeight() > room) setNumVisible(--rows);
}
