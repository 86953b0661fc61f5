// Where the property selection opens, run as the data sheet runs it: on a
// 1024 x 768 screen (the ctest part export_gui_smallscreen) it fits the
// screen, its buttons clicked where the user sees them; on the usual
// 1600 x 1000 screen it keeps its size and its place over the owner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "export/ExportDatabaseLauncher.h"
#include "export/MultiplePropOutput.h"
#include "export/WriteXMLDatabases.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/export/ExportFixtures.h"
#include "widgets/FittedLabel.h"

using namespace ExportFixtures;

namespace {

const UIColorsStruct COLORS = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                               FXRGB(250, 250, 250), FXRGB(255, 210, 80)};

template <class T> T* findBelow(FXWindow* parent, const std::function<bool(T*)>& wanted) {
  for (FXWindow* c = parent->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(FXMETACLASS(T)) && wanted(static_cast<T*>(c))) return static_cast<T*>(c);
    if (T* found = findBelow<T>(c, wanted)) return found;
  }
  return nullptr;
}

FXButton* button(FXWindow* dialog, const char* text) {
  return findBelow<FXButton>(dialog, [&](FXButton* b) { return b->getText() == text; });
}

// A window's place on the screen.
struct Rect {
  int x, y, w, h;
};
Rect onScreen(FXWindow* w) {
  FXint x = 0, y = 0;
  w->translateCoordinatesTo(x, y, GuiTest::app()->getRootWindow(), 0, 0);
  return {x, y, w->getWidth(), w->getHeight()};
}
bool inside(const Rect& r, const Rect& outer) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// Runs the selection for steel over an owner at `ownerPlace`, as the data
// sheet does, and hands the shown dialog to `whileShown`.
void runSelection(const Rect& ownerPlace, MultiplePropOutputOptions* options,
                  const std::function<void(MultiplePropOutput*)>& whileShown) {
  ModalDriver::reset();
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  std::unique_ptr<FXMainWindow> owner(
      GuiTest::openOwnerWindow(ownerPlace.x, ownerPlace.y, ownerPlace.w, ownerPlace.h));
  ExportDatabaseLauncher launcher;
  launcher.setup.options = options;
  ModalDriver::expect("MultiplePropOutput", [&](FXTopWindow* d) {
    MultiplePropOutput* dialog = static_cast<MultiplePropOutput*>(d);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    whileShown(dialog);
    if (dialog->shown()) ModalDriver::accept(dialog);
  });
  int step = 0;
  launcher.addMaterial(owner.get(), steel(), UO::SOLIDWORKS_XML_FORMAT, W::SOLIDWORKS_DB, COLORS, &step);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  owner.reset();
  GuiTest::runEventsFor(30);
}

}  // namespace

// Opened over a data sheet at the left of a 1024 x 768 screen the dialog
// stood 1200 pixels wide at x = -186, Write data and Close partly off the
// screen; over one at the bottom right it ran off that side.  It fits the
// screen, the property groups scroll to every control, and a click where
// the user sees Select all, Write data and Close does what they say.
TEST(SmallScreen, ThePropertySelectionFitsTheScreenAndItsButtonsAreClickedWhereTheyShow) {
  ASSERT_TRUE(GuiTest::screenIs(1024, 768)) << "run with VORU_TEST_SCREEN=1024x768x24 (see tests/CMakeLists.txt)";
  const Rect screen = {0, 0, 1024, 768};
  const struct {
    Rect owner;
    const char* picture;
  } cases[] = {{{0, 0, 828, 700}, "export_selection_small_screen_left.png"},
               {{500, 380, 524, 388}, "export_selection_small_screen_bottom_right.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    MultiplePropOutputOptions options;  // 1200 x 520, as a first opening
    bool closed = false;
    std::string written;
    runSelection(c.owner, &options, [&](MultiplePropOutput* dialog) {
      GuiTest::screenshotWhenAsked(c.picture);
      EXPECT_TRUE(inside(onScreen(dialog), screen))
          << dialog->getX() << "," << dialog->getY() << " " << dialog->getWidth() << "x" << dialog->getHeight();
      FXButton* selectAll = button(dialog, "Select all");
      FXButton* write = dialog->getWriteButton();
      FXButton* close = button(dialog, "Close");
      ASSERT_TRUE(selectAll && write && close);
      for (FXButton* b : {selectAll, write, close}) {
        EXPECT_TRUE(inside(onScreen(b), screen)) << b->getText().text();
        EXPECT_TRUE(inside(onScreen(b), onScreen(dialog))) << b->getText().text();
      }
      // The groups that do not fit scroll into view.
      FXScrollWindow* groups = findBelow<FXScrollWindow>(dialog, [](FXScrollWindow*) { return true; });
      ASSERT_NE(groups, nullptr);
      if (groups->getContentWidth() > groups->getViewportWidth()) {
        EXPECT_TRUE(groups->horizontalScrollBar()->shown());
      }
      if (groups->getContentHeight() > groups->getViewportHeight()) {
        EXPECT_TRUE(groups->verticalScrollBar()->shown());
      }
      EXPECT_TRUE(inside(onScreen(groups), screen));

      GuiTest::clickPointer(selectAll, selectAll->getWidth() / 2, selectAll->getHeight() / 2);
      ASSERT_TRUE(write->isEnabled());
      GuiTest::clickPointer(write, write->getWidth() / 2, write->getHeight() / 2);
      written = dialog->getWrittenLabel()->getFullText().text();
      GuiTest::clickPointer(close, close->getWidth() / 2, close->getHeight() / 2);
      closed = !dialog->shown();
    });
    EXPECT_EQ(written.find("Written for the database material \"Steel 4340\": "), 0u) << written;
    EXPECT_TRUE(__global_solidWorksZadarXML_PropArray[DENSITY].getProp());
    EXPECT_TRUE(closed) << "Close did not close the dialog";
    // The size kept for the next opening is the one it had on this screen.
    EXPECT_LE(options.multiplePropOutput_w, screen.w);
    EXPECT_LE(options.multiplePropOutput_h, screen.h);
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  }
}

// On the 1600 x 1000 screen nothing changes: 1200 x 520, centred over the
// owner as the toolkit places it.
TEST(PropertySelectionPlacement, OnTheUsualScreenTheDialogKeepsItsSizeAndPlace) {
  ASSERT_TRUE(GuiTest::screenIs(1600, 1000)) << "run with VORU_TEST_SCREEN=1600x1000x24";
  const Rect owner = {200, 100, 900, 700};
  MultiplePropOutputOptions options;
  Rect shown = {0, 0, 0, 0};
  runSelection(owner, &options, [&](MultiplePropOutput* dialog) { shown = onScreen(dialog); });
  EXPECT_EQ(shown.w, 1200);
  EXPECT_EQ(shown.h, 520);
  EXPECT_NEAR(shown.x, owner.x + (owner.w - 1200) / 2, 1);
  EXPECT_NEAR(shown.y, owner.y + (owner.h - 520) / 2, 1);
  EXPECT_EQ(options.multiplePropOutput_w, 1200);
  EXPECT_EQ(options.multiplePropOutput_h, 520);
}
