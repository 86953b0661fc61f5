/*
 * Measures shown windows in root coordinates and tells, as googletest results, whether their
 * controls can be reached. Walk goes down the window tree with a growing list of frames that a
 * control must lie in; a scroll window starts that list afresh with its content, whose parts are
 * then measured against the viewport. everyControlReachable repeats the walk for pages of tab
 * books and gathers the faults as text. expectFitsAndCloses queues these checks with ModalDriver
 * before the dialog opens, so they run inside its modal loop. Measurements need a finished layout,
 * hence the waits through GuiTest.
 */
#include "support/ScreenReachSupport.h"

#include <sstream>
#include <vector>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ServerWheel.h"

namespace ScreenReach {

const char* const CLOSING_BUTTONS[] = {"Close", "OK", "Cancel", "Yes", "No", nullptr};

namespace {

struct Rect {
  int x, y, w, h;
  // Touching edges count as inside: 0,0 100x50 holds 90,10 10x10, as 100 <= 100, but not 91,10
  // 10x10.
  bool holds(const Rect& r) const { return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h; }
};

std::string str(const Rect& r) {
  std::ostringstream out;
  out << r.x << "," << r.y << " " << r.w << "x" << r.h;
  return out.str();
}

Rect onRoot(FXWindow* w) {
  FXint x = 0, y = 0;
  w->translateCoordinatesTo(x, y, w->getApp()->getRootWindow(), 0, 0);
  return {x, y, w->getWidth(), w->getHeight()};
}

// What of a scroll area shows: its viewport, less its scroll bars.
Rect viewportOnRoot(FXScrollArea* area) {
  Rect r = onRoot(area);
  r.w = FoxCompat::shownWidth(area);
  r.h = FoxCompat::shownHeight(area);
  return r;
}

Rect screenRect(FXApp* app) {
  FXWindow* root = app->getRootWindow();
  return {0, 0, root->getWidth(), root->getHeight()};
}

// A label's text as the user reads it: no "&", no blanks around it.
std::string captionOf(FXWindow* w) {
  FXString text;
  if (w->isMemberOf(FXMETACLASS(FXLabel)))
    text = static_cast<FXLabel*>(w)->getText();
  else if (w->isMemberOf(FXMETACLASS(FXGroupBox)))
    text = static_cast<FXGroupBox*>(w)->getText();
  else
    return "";
  text.substitute("&", "");
  text.trim();
  return text.text();
}

// Joins the class name, the first line of the caption and the nearest group box, for instance
// FXButton "Add" in "Files". The search stops at the shell, so no box outside the window is taken.
std::string nameOf(FXWindow* w) {
  std::string name = w->getClassName();
  const std::string caption = captionOf(w);
  if (!caption.empty()) name += " \"" + caption.substr(0, caption.find('\n')) + "\"";
  if (w->isMemberOf(FXMETACLASS(FXGroupBox)) || w->getParent() == nullptr) return name;
  // The group box it stands in names it further.
  for (FXWindow* p = w->getParent(); p && !p->isMemberOf(FXMETACLASS(FXShell)); p = p->getParent())
    if (p->isMemberOf(FXMETACLASS(FXGroupBox))) return name + " in \"" + captionOf(p) + "\"";
  return name;
}

bool isClosingButton(FXWindow* w) {
  if (!w->isMemberOf(FXMETACLASS(FXButton))) return false;
  const std::string caption = captionOf(w);
  for (const char* const* c = CLOSING_BUTTONS; *c; ++c)
    if (caption == *c) return true;
  return false;
}

bool isScrollingContainer(FXWindow* w) { return w->isMemberOf(FXMETACLASS(FXScrollWindow)); }

// A control: what a user clicks, types into or reads; a scroll area other
// than a scroll window (a list, a table, a text) counts as one.
bool isControl(FXWindow* w) {
  // Tested first, because a scroll window is itself an FXScrollArea and would pass the test below.
  if (isScrollingContainer(w)) return false;
  return !w->isMemberOf(FXMETACLASS(FXComposite)) || w->isMemberOf(FXMETACLASS(FXScrollArea));
}

// Hidden children are left out with all below them. A control counts once and is not entered,
// while other containers count only by what they hold: a frame with a label and two text fields
// gives 3.
int controlsBelow(FXWindow* w) {
  int n = 0;
  for (FXWindow* c = w->getFirst(); c; c = c->getNext())
    if (c->shown()) n += isControl(c) ? 1 : controlsBelow(c);
  return n;
}

// A group of a few controls under one caption (a property's checks and
// limits), which mean nothing without it: it must show its whole height.
bool isSmallGroup(FXWindow* w) {
  const int FEW_CONTROLS = 6;
  return w->isMemberOf(FXMETACLASS(FXGroupBox)) && controlsBelow(w) <= FEW_CONTROLS;
}

struct Frame {
  std::string name;
  Rect rect;
};

class Walk {
public:
  Walk(FXWindow* window, const std::vector<std::string>& shownWhole, bool groupsWhole)
      : top(window), mustShowWhole(shownWhole), groupsShowWhole(groupsWhole) {
    const FXFont* font = window->getApp()->getNormalFont();
    // Two lines of text, the least a list must show each way: a font height of 15 gives 30 pixels,
    // and without a font 2 * 13 gives 26.
    leastRoom = 2 * (font ? font->getFontHeight() : 13);
  }

  // Frames go from the outermost inwards, so inside names the outermost one that a control leaves.
  // The window must be an FXComposite, as the cast does not check it.
  void run() {
    std::vector<Frame> frames = {{"screen", screenRect(top->getApp())}, {"window", onRoot(top)}};
    below(static_cast<FXComposite*>(top), frames);
  }
  std::vector<std::string> faults;

private:
  void fault(FXWindow* w, const std::string& why) { faults.push_back(nameOf(w) + ": " + why); }

  void inside(FXWindow* w, const Rect& r, const std::vector<Frame>& frames) {
    for (const Frame& f : frames)
      if (!f.rect.holds(r)) {
        fault(w, "at " + str(r) + " leaves the " + f.name + " (" + str(f.rect) + ")");
        return;
      }
  }

  void below(FXComposite* parent, std::vector<Frame> frames) {
    for (FXWindow* c = parent->getFirst(); c; c = c->getNext()) {
      if (!c->shown()) continue;
      if (c->isMemberOf(FXMETACLASS(FXShell))) continue;  // a window of its own
      const Rect r = onRoot(c);
      if (isControl(c)) {
        control(c, r, frames);
      } else if (isScrollingContainer(c)) {
        scrollWindow(static_cast<FXScrollWindow*>(c), frames);
      } else {
        // (A group stretched wider than the scroll window still shows its
        // caption beside its first controls.)
        if (groupsShowWhole && isSmallGroup(c)) scrollsIntoView(c, {r.x, r.y, 0, r.h});
        // A copy, so that this container bounds only what is below it and not the siblings that
        // follow.
        std::vector<Frame> inner = frames;
        inner.push_back({nameOf(c), r});
        below(static_cast<FXComposite*>(c), inner);
      }
    }
  }

  void control(FXWindow* c, const Rect& r, const std::vector<Frame>& frames) {
    // No size is a fault only when the control asks for some; one whose default size is 0 passes.
    // Returning here keeps the later tests from reporting the same control again.
    if ((r.w <= 0 && c->getDefaultWidth() > 0) || (r.h <= 0 && c->getDefaultHeight() > 0)) {
      fault(c, "has no room (" + str(r) + ")");
      return;
    }
    inside(c, r, frames);
    // A list or tree laid out at its full length in a scroll window shows
    // its rows as the window scrolls.
    if (!c->isMemberOf(FXMETACLASS(FXScrollArea))) scrollsIntoView(c, r);
    if (c->isMemberOf(FXMETACLASS(FXScrollArea))) {
      FXScrollArea* area = static_cast<FXScrollArea*>(c);
      const int w = FoxCompat::shownWidth(area), h = FoxCompat::shownHeight(area);
      if (w < leastRoom || h < leastRoom)
        fault(c, "shows " + std::to_string(w) + "x" + std::to_string(h) + " of itself, less than " +
                     std::to_string(leastRoom) + " pixels a side");
    }
    bool whole = isClosingButton(c);
    // Closing buttons are held to this without being named, and mustShowWhole adds further
    // captions. They must pass showsWhole at the present scroll position; being reachable by
    // scrolling is not enough.
    for (const std::string& t : mustShowWhole) whole = whole || (captionOf(c) == t);
    if (whole) {
      ::testing::AssertionResult shows = showsWhole(c);
      if (!shows) fault(c, std::string("must show without scrolling: ") + shows.message());
    }
  }

  // What lies in a scroll window's content must fit its viewport, or no
  // scrolling shows it whole (a group, a field, a button).
  void scrollsIntoView(FXWindow* c, const Rect& r) {
    if (scrollers.empty()) return;
    FXScrollWindow* s = scrollers.back();
    const int w = FoxCompat::shownWidth(s), h = FoxCompat::shownHeight(s);
    // Only the innermost scroll window counts. A small group is passed with width 0, so just its
    // height matters: in a viewport of 300x200 a group of 500x120 passes and one 220 high fails.
    if (r.w > w || r.h > h)
      fault(c, "is " + std::to_string(r.w) + "x" + std::to_string(r.h) + ", more than its scroll window shows (" +
                   std::to_string(w) + "x" + std::to_string(h) + ")");
  }

  // The scroll window's viewport must be reached as a control is; its
  // content, larger, is reached by its scroll bars.
  void scrollWindow(FXScrollWindow* s, const std::vector<Frame>& frames) {
    const Rect view = viewportOnRoot(s);
    inside(s, view, frames);
    if (s->getContentWidth() > FoxCompat::shownWidth(s) && !s->horizontalScrollBar()->shown())
      fault(s, "is wider than it shows and has no scroll bar for it");
    if (s->getContentHeight() > FoxCompat::shownHeight(s) && !s->verticalScrollBar()->shown())
      fault(s, "is taller than it shows and has no scroll bar for it");
    FXWindow* content = s->contentWindow();
    if (!content || !content->shown()) return;
    const Rect all = onRoot(content);
    // The content becomes the only frame, as it may reach beyond the viewport and even the screen.
    // Push and pop must pair around its walk, since scrollsIntoView measures against the last
    // entry.
    scrollers.push_back(s);
    if (isControl(content)) {
      control(content, all, {{"scrolled content", all}});
    } else if (content->isMemberOf(FXMETACLASS(FXComposite))) {
      below(static_cast<FXComposite*>(content), {{"scrolled content of " + nameOf(s), all}});
    }
    scrollers.pop_back();
  }

  FXWindow* top;
  std::vector<FXScrollWindow*> scrollers;  ///< the scroll windows around the walk, innermost last
  std::vector<std::string> mustShowWhole;
  bool groupsShowWhole;
  int leastRoom;
};

void tabBooksBelow(FXWindow* w, std::vector<FXTabBook*>* out) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (!c->shown() || c->isMemberOf(FXMETACLASS(FXShell))) continue;
    if (c->isMemberOf(FXMETACLASS(FXTabBook))) out->push_back(static_cast<FXTabBook*>(c));
    tabBooksBelow(c, out);
  }
}

std::vector<std::string> faultsOf(FXWindow* window, const std::vector<std::string>& shownWhole, bool groupsWhole) {
  Walk walk(window, shownWhole, groupsWhole);
  walk.run();
  return walk.faults;
}

}  // namespace

::testing::AssertionResult onTheScreen(FXWindow* window) {
  const Rect screen = screenRect(window->getApp());
  const Rect r = onRoot(window);
  if (screen.holds(r)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window->getClassName() << " at " << str(r) << " leaves the screen ("
                                       << str(screen) << ")";
}

::testing::AssertionResult showsWhole(FXWindow* control) {
  if (!control->shown()) return ::testing::AssertionFailure() << nameOf(control) << " is hidden";
  const Rect r = onRoot(control);
  // Every ancestor up to the shell must hold the control, as each of them may clip it. A scroll
  // area counts with its viewport, so a control scrolled away or under a scroll bar fails.
  for (FXWindow* p = control->getParent(); p && p != p->getApp()->getRootWindow(); p = p->getParent()) {
    if (!p->shown()) return ::testing::AssertionFailure() << nameOf(p) << " around it is hidden";
    const Rect outer =
        p->isMemberOf(FXMETACLASS(FXScrollArea)) ? viewportOnRoot(static_cast<FXScrollArea*>(p)) : onRoot(p);
    if (!outer.holds(r))
      return ::testing::AssertionFailure()
             << nameOf(control) << " at " << str(r) << " leaves " << nameOf(p) << " (" << str(outer) << ")";
    if (p->isMemberOf(FXMETACLASS(FXShell))) break;
  }
  const Rect screen = screenRect(control->getApp());
  if (!screen.holds(r))
    return ::testing::AssertionFailure() << nameOf(control) << " at " << str(r) << " leaves the screen";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult everyControlReachable(FXWindow* window, std::initializer_list<const char*> alsoShownWhole,
                                                 bool groupsShowWhole) {
  const std::vector<std::string> shownWhole(alsoShownWhole.begin(), alsoShownWhole.end());
  std::vector<std::string> faults = faultsOf(window, shownWhole, groupsShowWhole);
  std::vector<FXTabBook*> books;
  tabBooksBelow(window, &books);
  for (FXTabBook* book : books) {
    const int opened = book->getCurrent();
    // The children of an FXTabBook alternate between tab and page, so 6 children make 3 pages,
    // numbered from 0 as setCurrent takes them.
    const int pages = book->numChildren() / 2;
    for (int page = 0; page < pages; ++page) {
      if (page == opened) continue;
      book->setCurrent(page);
      GuiTest::runUntilMappedAndIdle(window);
      for (const std::string& f : faultsOf(window, shownWhole, groupsShowWhole))
        faults.push_back("page " + std::to_string(page) + ": " + f);
    }
    // Brings back the page open at first, since a later book in the list may lie on it and must be
    // shown to be walked.
    book->setCurrent(opened);
    GuiTest::runUntilMappedAndIdle(window);
  }
  if (faults.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  result << window->getClassName() << " " << str(onRoot(window)) << ", " << faults.size() << " controls out of reach:";
  // With 55 faults the message counts 55, lists the first 40 and ends in "...".
  const size_t shown = faults.size() < 40 ? faults.size() : 40;
  for (size_t i = 0; i < shown; ++i) result << "\n  " << faults[i];
  if (shown < faults.size()) result << "\n  ...";
  return result;
}

::testing::AssertionResult fitsTheScreen(FXWindow* window, std::initializer_list<const char*> alsoShownWhole,
                                         bool groupsShowWhole) {
  ::testing::AssertionResult placed = onTheScreen(window);
  if (!placed) return placed;
  return everyControlReachable(window, alsoShownWhole, groupsShowWhole);
}

namespace {

void cutCaptionsBelow(FXWindow* w, std::vector<std::string>* out) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (!c->shown() || c->isMemberOf(FXMETACLASS(FXShell))) continue;
    const FXMetaClass* kind = c->getMetaClass();
    // The exact class is compared instead of using isMemberOf: FXButton derives from FXLabel and
    // would otherwise count as a caption. Other derived classes are left out in the same way.
    const bool caption = kind == FXMETACLASS(FXLabel) || kind == FXMETACLASS(FXCheckButton) ||
                         kind == FXMETACLASS(FXRadioButton);
    if (caption && (c->getWidth() < c->getDefaultWidth() || c->getHeight() < c->getDefaultHeight()))
      out->push_back(nameOf(c) + ": " + std::to_string(c->getWidth()) + "x" + std::to_string(c->getHeight()) +
                     " of the " + std::to_string(c->getDefaultWidth()) + "x" + std::to_string(c->getDefaultHeight()) +
                     " its text asks");
    cutCaptionsBelow(c, out);
  }
}

}  // namespace

::testing::AssertionResult captionsWhole(FXWindow* window) {
  std::vector<std::string> cut;
  cutCaptionsBelow(window, &cut);
  if (cut.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  result << window->getClassName() << ", " << cut.size() << " captions cut:";
  for (const std::string& c : cut) result << "\n  " << c;
  return result;
}

// Searches depth first and skips hidden containers with their contents, so a button on a tab page
// that is not open is not found.
FXButton* buttonOf(FXWindow* tree, const char* text) {
  for (FXWindow* c = tree->getFirst(); c; c = c->getNext()) {
    if (!c->shown()) continue;
    if (c->isMemberOf(FXMETACLASS(FXButton)) && captionOf(c) == text) return static_cast<FXButton*>(c);
    if (FXButton* found = buttonOf(c, text)) return found;
  }
  return nullptr;
}

bool wheelIntoView(FXScrollWindow* scroll, FXWindow* control) {
  const int MOST_NOTCHES = 50, NOTCH_WAIT_MS = 2000;
  // Makes at most 50 turns. A notch that changes neither position within 2 seconds, as at the end
  // of the content, ends the loop early, and the final showsWhole decides the result.
  for (int notch = 0; notch < MOST_NOTCHES && !showsWhole(control); ++notch) {
    const FXint x = scroll->getXPosition(), y = scroll->getYPosition();
    if (!ServerWheel::turnOver(scroll, true)) break;
    const bool moved = GuiTest::runUntilMappedAndIdle(
        scroll->getShell(), [&] { return scroll->getXPosition() != x || scroll->getYPosition() != y; }, NOTCH_WAIT_MS);
    if (!moved) break;
  }
  return showsWhole(control);
}

std::string placeOf(FXWindow* window) { return str(onRoot(window)); }

ProgramFont::ProgramFont(int points) {
  FXApp* app = GuiTest::app();
  // Remembered for the destructor, so nested ProgramFont objects must end in the reverse order of
  // their making.
  before = app->getNormalFont();
  font = new FXFont(app, "DejaVu Sans", (FXuint)points);
  font->create();
  app->setNormalFont(font);
}

ProgramFont::~ProgramFont() {
  // The application must let go of the font before it is deleted.
  GuiTest::app()->setNormalFont(before);
  delete font;
}

void OnALaptopScreen::SetUp() {
  // A failed ASSERT leaves SetUp with owner still null; googletest then skips the test body but
  // still runs TearDown, where deleting null does nothing.
  ASSERT_TRUE(GuiTest::screenIs(1366, 768)) << "run with VORU_TEST_SCREEN=1366x768x24 (see tests/CMakeLists.txt)";
  ModalDriver::reset();
  owner = GuiTest::openOwnerWindow(0, 0, 1266, 668);  // the main window's size on this screen
}

void OnAPortraitScreen::SetUp() {
  ASSERT_TRUE(GuiTest::screenIs(1024, 1280)) << "run with VORU_TEST_SCREEN=1024x1280x24 (see tests/CMakeLists.txt)";
  ModalDriver::reset();
  // As on the laptop screen, the owner is 100 pixels smaller each way: 1024 - 100 = 924 and 1280 -
  // 100 = 1180. TearDown is inherited.
  owner = GuiTest::openOwnerWindow(0, 0, 924, 1180);
}

void OnALaptopScreen::TearDown() {
  // An action still queued means that an expected dialog did not come up; an unexpected one means
  // that a dialog came up with no action for it.
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete owner;
  GuiTest::runEventsFor(30);
}

void expectFitsAndCloses(const std::string& className, const char* closeText, const char* picture, Seen* seen,
                         std::function<void(FXTopWindow*)> whileShown) {
  const std::string close = closeText ? closeText : "";
  // The action runs later, so the strings and whileShown are copied into it, but seen and picture
  // go in as plain pointers and must stay valid until it has run.
  ModalDriver::expect(className, [=](FXTopWindow* window) {
    seen->came = GuiTest::runUntilMappedAndIdle(window);
    seen->width = window->getWidth();
    seen->height = window->getHeight();
    GuiTest::screenshotWhenAsked(picture);
    // EXPECT is used and not ASSERT, because after a failure the steps below still have to close
    // the window and end its modal loop.
    EXPECT_TRUE(fitsTheScreen(window, {close.c_str()})) << picture;
    if (whileShown) whileShown(window);
    if (close.empty()) {
      GuiTest::clickCloseBox(window);
      // The window need not be gone when the click returns, so events are run in steps of 20 ms,
      // at most 150 of them (3 seconds), until it hides.
      for (int waited = 0; waited < 3000 && window->shown(); waited += 20) GuiTest::runEventsFor(20);
    } else {
      FXButton* button = buttonOf(window, close.c_str());
      EXPECT_NE(button, nullptr) << className << " has no button \"" << close << "\"";
      if (button && showsWhole(button)) GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2);
    }
    // Recorded before the cancel below, so a window that had to be cancelled does not count as
    // closed by the click.
    seen->closed = !window->shown();
    // Nothing is left waiting on a window the user could not close.
    if (window->shown()) ModalDriver::cancel(window);
  });
}

void opensFitsAndCloses(const std::string& className, const char* closeText, const char* picture,
                        const std::function<void()>& open, std::function<void(FXTopWindow*)> whileShown) {
  Seen seen;
  expectFitsAndCloses(className, closeText, picture, &seen, std::move(whileShown));
  // open must run the dialog's modal loop to its end before it returns, as seen is read right
  // after and lives only in this call.
  open();
  EXPECT_TRUE(seen.came) << className << " did not come up (" << picture << ")";
  EXPECT_TRUE(seen.closed) << className << " was not closed (" << picture << ")";
}

}  // namespace ScreenReach
