// The drop-down lists of a window (combo boxes and list boxes) as the user
// works them with the pointer: every one found in a window's tree, clicked
// open, its popup checked as drawn on the screen, an item chosen (the wheel
// scrolls a long list to it) or the list clicked closed again.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/FoxCompat.h"
#include "support/GuiTestSupport.h"

namespace DropDownActions {

/// A list that glides after a wheel notch has stopped once its place stays
/// the same for STILL_TURNS steps of GLIDE_STEP_MS.
constexpr int GLIDE_STEP_MS = 10;
constexpr int STILL_TURNS = 3;

/// What makes up a combo box or list box: the field the user clicks, the
/// arrow button that posts the popup, the popup and its list.
struct Parts {
  FXWindow* field = nullptr;
  FXMenuButton* button = nullptr;
  FXPopup* popup = nullptr;
  FXList* list = nullptr;
};

inline bool isDropDown(FXWindow* w) {
  return w->isMemberOf(FXMETACLASS(FXComboBox)) || w->isMemberOf(FXMETACLASS(FXListBox));
}

/// The parts of a combo box or list box (both hold the field, then the
/// arrow button; the button holds the popup, the popup the list).
inline Parts partsOf(FXWindow* box) {
  Parts p;
  p.field = box->getFirst();
  FXWindow* arrow = p.field ? p.field->getNext() : nullptr;
  if (!arrow || !arrow->isMemberOf(FXMETACLASS(FXMenuButton))) return p;
  p.button = static_cast<FXMenuButton*>(arrow);
  p.popup = p.button->getMenu();
  FXWindow* inside = p.popup ? p.popup->getFirst() : nullptr;
  if (inside && inside->isMemberOf(FXMETACLASS(FXList))) p.list = static_cast<FXList*>(inside);
  return p;
}

/// Every combo box and list box of the window's tree, in tree order.
inline std::vector<FXWindow*> dropDownsOf(FXWindow* window) {
  std::vector<FXWindow*> found;
  std::function<void(FXWindow*)> visit = [&](FXWindow* w) {
    if (isDropDown(w)) {
      found.push_back(w);
      return;
    }
    for (FXWindow* c = w->getFirst(); c; c = c->getNext()) visit(c);
  };
  visit(window);
  return found;
}

/// Whether the user can see the window: it and every parent shown.
inline bool shownToTheUser(FXWindow* w) {
  for (; w; w = w->getParent())
    if (!w->shown()) return w->getParent() == nullptr;
  return true;
}

/// Whether the open popup is what a user sees: on the server, inside the
/// screen, its list's rows drawn (the current row in the selection colour
/// when there is one, and text).  `why` tells what is missing.
inline bool popupDrawn(const Parts& p, std::string* why) {
  FXWindow* root = FXApp::instance()->getRootWindow();
  if (!p.popup || !p.list) return *why = "no popup list", false;
  if (!GuiTest::isViewable(p.popup)) return *why = "the popup is not on the screen", false;
  if (p.popup->getX() < 0 || p.popup->getY() < 0 || p.popup->getX() + p.popup->getWidth() > root->getWidth() ||
      p.popup->getY() + p.popup->getHeight() > root->getHeight())
    return *why = "the popup runs off the screen (" + std::to_string(p.popup->getY()) + " + " +
                  std::to_string(p.popup->getHeight()) + ")",
           false;
  if (p.list->getCurrentItem() >= 0 && GuiTest::countPixels(p.list, p.list->getSelBackColor()) <= 0)
    return *why = "no row is drawn selected", false;
  if (GuiTest::countPixelsOtherThan(p.list, {p.list->getBackColor(), p.list->getSelBackColor()}) <= 0)
    return *why = "the list shows no text", false;
  return true;
}

/// A click on the box's field, and the loop run until the popup is drawn
/// (a few seconds at most).  True when it is; `why` tells what is missing.
inline bool open(FXWindow* box, std::string* why) {
  const Parts p = partsOf(box);
  if (!p.field || !p.popup) return *why = "not a drop-down list", false;
  GuiTest::clickPointer(p.field, 4, p.field->getHeight() / 2);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!p.popup->shown() || !popupDrawn(p, why)) {
    if (std::chrono::steady_clock::now() > until) {
      if (!p.popup->shown()) *why = "the popup does not open";
      return false;
    }
    GuiTest::runEventsFor(1);
  }
  return true;
}

/// A click on the field again: the open popup closes.
inline bool close(FXWindow* box) {
  const Parts p = partsOf(box);
  GuiTest::clickPointer(p.field, 4, p.field->getHeight() / 2);
  return !p.popup->shown();
}

/// With the popup open, the pointer goes into the list, the wheel turns
/// until the item is in view, and the item is clicked.  True when the popup
/// closed on it and the box shows its text.
inline bool choose(FXWindow* box, int item, std::string* why) {
  const Parts p = partsOf(box);
  FXList* list = p.list;
  if (!list || item < 0 || item >= list->getNumItems()) return *why = "no such item", false;
  // Into the popup first: the box lets the list have the pointer then.
  GuiTest::movePointer(list, 4, 4);
  const int rowHeight = list->getItemHeight(item);
  auto top = [&] { return list->getYPosition() + rowHeight * item; };
  auto inView = [&] { return top() >= 0 && top() + rowHeight <= list->getViewportHeight(); };
  for (int turns = 0; !inView() && turns <= list->getNumItems(); ++turns) {
    const int wheel = top() > 0 ? 5 : 4;  // 5 turns it down
    const int before = list->getYPosition();
    // A spin of as many notches as it takes at a row a notch at least.
    const int notches = FXMAX(1, FXABS(top() - list->getViewportHeight() / 2) / rowHeight);
    for (int n = 0; n < notches; ++n) {
      GuiTest::pressPointer(list, 4, 4, wheel);
      GuiTest::releasePointer(list, 4, 4, wheel);
    }
    // The list glides to its new place: the next spin comes once it has
    // moved and then stood still for a moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    int still = 0, last = before;
    while (std::chrono::steady_clock::now() < until) {
      GuiTest::runEventsFor(GLIDE_STEP_MS);
      still = list->getYPosition() == last ? still + 1 : 0;
      last = list->getYPosition();
      if (still >= (last != before ? STILL_TURNS : 3 * STILL_TURNS)) break;  // stopped, or never started
    }
  }
  if (!inView()) return *why = "the wheel does not bring the item into view", false;
  const int y = top() + rowHeight / 2;
  GuiTest::movePointer(list, 4, y);
  GuiTest::runEventsFor(10);
  GuiTest::clickPointer(list, 4, y);
  if (p.popup->shown()) return *why = "the popup stays open", false;
  const FXString shown = box->isMemberOf(FXMETACLASS(FXComboBox)) ? static_cast<FXComboBox*>(box)->getText()
                                                                    : static_cast<FXListBox*>(box)->getItemText(
                                                                          static_cast<FXListBox*>(box)->getCurrentItem());
  if (shown != list->getItemText(item))
    return *why = std::string("the box shows \"") + shown.text() + "\", not \"" + list->getItemText(item).text() + "\"",
           false;
  return true;
}

}  // namespace DropDownActions
