// Menu entries chosen with the pointer through the display server.
#include "support/MenuChoiceSupport.h"

#include <chrono>

#include "support/GuiTestSupport.h"

namespace MenuChoice {

namespace {

constexpr int OPEN_LIMIT_MS = 5000;

FXMenuTitle* titleBelow(FXWindow* window, FXPopup* pane) {
  for (FXWindow* c = window->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(FXMETACLASS(FXMenuTitle)) && static_cast<FXMenuTitle*>(c)->getMenu() == pane)
      return static_cast<FXMenuTitle*>(c);
    if (FXMenuTitle* found = titleBelow(c, pane)) return found;
  }
  return nullptr;
}

FXPopup* paneOf(FXWindow* entry) {
  FXWindow* parent = entry ? entry->getParent() : nullptr;
  return parent && parent->isMemberOf(FXMETACLASS(FXPopup)) ? static_cast<FXPopup*>(parent) : nullptr;
}

void clickMiddle(FXWindow* w) { GuiTest::clickPointer(w, w->getWidth() / 2, w->getHeight() / 2); }

// Whether the whole of `w` lies on the screen, where the user can reach it.
bool onScreen(FXWindow* w) {
  FXWindow* root = GuiTest::app()->getRootWindow();
  FXint x = 0, y = 0;
  w->translateCoordinatesTo(x, y, root, 0, 0);
  return x >= 0 && y >= 0 && x + w->getWidth() <= root->getWidth() && y + w->getHeight() <= root->getHeight();
}

// A choice that went wrong leaves no menu open, where the program would
// wait for the user: the test goes on to say what went wrong.
void takeDownPopups() {
  FXApp* app = GuiTest::app();
  for (int left = 16; left > 0 && app->getPopupWindow(); --left) app->getPopupWindow()->popdown();
  GuiTest::runEventsFor(1);
}

std::string waitUntilDrawn(FXPopup* pane) {
  if (!GuiTest::runUntilMappedAndIdle(pane, {}, OPEN_LIMIT_MS)) return "the menu did not open";
  return "";
}

// Stands between an entry and its target while it is clicked, to see the
// command go by: it steps aside as the command comes, so that the command
// finds the entry as it was (and may delete it).
class CommandWitness : public FXObject {
public:
  explicit CommandWitness(FXWindow* entry) : entry(entry), target(entry->getTarget()) { entry->setTarget(this); }
  ~CommandWitness() override { stepAside(); }
  long handle(FXObject* sender, FXSelector sel, void* ptr) override {
    if (sender == entry && FXSELTYPE(sel) == SEL_COMMAND) {
      ran = true;
      stepAside();
    }
    return target ? target->handle(sender, sel, ptr) : 0;
  }
  bool ran = false;

private:
  void stepAside() {
    if (entry && entry->getTarget() == this) entry->setTarget(target);
    entry = nullptr;
  }
  FXWindow* entry;
  FXObject* target;
};

// The mark of a check or radio entry; 0 for other entries.
FXuchar markOf(FXWindow* entry) {
  if (entry->isMemberOf(FXMETACLASS(FXCheckButton))) return static_cast<FXCheckButton*>(entry)->getCheck();
  if (entry->isMemberOf(FXMETACLASS(FXRadioButton))) return static_cast<FXRadioButton*>(entry)->getCheck();
  return 0;
}

std::string clickEntry(FXWindow* entry, FXPopup* pane) {
  if (!entry->shown()) return "the entry is hidden";
  if (!entry->isEnabled()) return "the entry is disabled";
  if (!onScreen(entry)) return "the entry is off the screen";
  const bool isCheck = entry->isMemberOf(FXMETACLASS(FXCheckButton)) || entry->isMemberOf(FXMETACLASS(FXRadioButton));
  const FXuchar markBefore = markOf(entry);
  // The pointer comes in over the pane's edge above the entry, as a hand
  // brings it; an entry takes a click only once the pointer has entered it.
  GuiTest::movePointerInto(pane, entry->getX() + entry->getWidth() / 2, 1);
  GuiTest::movePointerInto(entry, entry->getWidth() / 2, entry->getHeight() / 2);
  bool ran = false;
  {
    CommandWitness witness(entry);
    clickMiddle(entry);  // the command, and every dialog it opens, has run when this returns
    ran = witness.ran;
  }
  if (isCheck) {
    // Checks and radios of a menu may have no target: their mark shows the
    // click (a radio already marked stays so).
    const bool marked = entry->isMemberOf(FXMETACLASS(FXRadioButton)) && markOf(entry) == TRUE;
    return ran || marked || markOf(entry) != markBefore ? "" : "the click did not change the entry";
  }
  if (!ran) return "the click ran no command";
  if (pane->shown()) return "the menu stayed open after the command";
  return "";
}

}  // namespace

FXMenuTitle* titleOf(FXPopup* pane) {
  if (!pane) return nullptr;
  for (FXWindow* shell = GuiTest::app()->getRootWindow()->getFirst(); shell; shell = shell->getNext())
    if (FXMenuTitle* title = titleBelow(shell, pane)) return title;
  return nullptr;
}

std::string openMenu(FXPopup* pane) {
  if (!pane) return "no menu";
  if (pane->shown()) return waitUntilDrawn(pane);
  FXMenuTitle* title = titleOf(pane);
  if (!title) return "no menu title opens the menu";
  if (!GuiTest::isViewable(title)) return "the menu title is not on the screen";
  clickMiddle(title);
  return waitUntilDrawn(pane);
}

std::string closeMenu(FXPopup* pane) {
  if (!pane || !pane->shown()) return "";
  FXMenuTitle* title = titleOf(pane);
  if (!title) return "no menu title closes the menu";
  clickMiddle(title);
  GuiTest::runEventsFor(10);
  return pane->shown() ? "the menu stays open" : "";
}

std::string choose(FXWindow* entry) {
  FXPopup* pane = paneOf(entry);
  if (!pane) return "the entry is in no menu pane";
  // The server's pointer, which the choice brings over the menu, goes back
  // where it was.
  int x = 0, y = 0;
  GuiTest::serverPointer(&x, &y);
  std::string result = openMenu(pane);
  if (result.empty()) result = clickEntry(entry, pane);
  if (!result.empty()) takeDownPopups();
  GuiTest::putServerPointer(x, y);
  return result;
}

std::string chooseInPopup(const std::function<void()>& open, const std::function<FXWindow*()>& entryOf) {
  int x = 0, y = 0;
  GuiTest::serverPointer(&x, &y);
  std::string result = "the popup did not open";
  bool done = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(OPEN_LIMIT_MS);
  // From the event loop: the entry is looked for every millisecond or so,
  // and clicked once its popup is shown, from the popup's own loop (where
  // the program waits for the choice).
  std::function<void()> look = [&] {
    FXWindow* entry = entryOf();
    FXPopup* pane = paneOf(entry);
    if (!pane || !pane->shown()) {
      if (std::chrono::steady_clock::now() < until) {
        GuiTest::runLater(1, look);
        return;
      }
      takeDownPopups();
      done = true;
      return;
    }
    result = waitUntilDrawn(pane);
    if (result.empty()) result = clickEntry(entry, pane);
    if (!result.empty()) takeDownPopups();
    done = true;
  };
  GuiTest::runLater(1, look);
  open();
  // A popup that is no loop of its own leaves the looking to this loop.
  while (!done) GuiTest::runEventsFor(1);
  GuiTest::putServerPointer(x, y);
  return result;
}

}  // namespace MenuChoice
