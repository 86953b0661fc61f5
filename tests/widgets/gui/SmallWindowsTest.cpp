/*
 * Puts a help window, a warning dialog and a list on a real toolkit application and reads back
 * size, colours, text and state. One test runs the help window modally and lets the modal driver
 * press its button. The last sends the same wheel event to a toolkit list and to the program's own
 * list, so the first is the control for the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "widgets/HelpWindow.h"
#include "widgets/LowTemperatureWarning.h"
#include "widgets/TreeList_zrk1.h"

namespace MD = ModalDriver;

namespace {

const UIColorsStruct THEME = {FoxCompat::fromARGB(0xFF303030), FoxCompat::fromARGB(0xFFFFFFE0),
                              FoxCompat::fromARGB(0xFF101010), FoxCompat::fromARGB(0xFF909090), 0};

}  // namespace

TEST(HelpWindow, ReadOnlyWrappedTextInTheTheme) {
  std::unique_ptr<FXMainWindow> owner(new FXMainWindow(GuiTest::app(), "owner"));
  owner->create();
  std::string longLine;
  for (int i = 0; i < 60; ++i) longLine += "word ";
  // Declared after its owner, so it is destroyed first, while the window it was built on still
  // exists.
  HelpWindow help(owner.get(), "About LMP", longLine.c_str(), THEME);
  help.create();
  help.show(PLACEMENT_OWNER);
  GuiTest::runEventsFor(200);
  FXText* text = help.getTextWidget();
  EXPECT_STREQ(help.getTitle().text(), "About LMP");
  EXPECT_EQ(help.getWidth(), 500);
  EXPECT_EQ(help.getHeight(), 600);
  EXPECT_FALSE(text->isEditable());
  EXPECT_GT(text->getNumRows(), 1);  // the one long line wraps
  EXPECT_EQ(text->getBackColor(), THEME.widgetBackgroundColor);
  EXPECT_EQ(text->getTextColor(), FXRGB(0, 0, 0));
  EXPECT_NE(help.getIcon(), nullptr);
  help.hide();
}

TEST(HelpWindow, CloseEndsTheModalRun) {
  MD::reset();
  std::unique_ptr<FXMainWindow> owner(new FXMainWindow(GuiTest::app(), "owner"));
  owner->create();
  HelpWindow help(owner.get(), "About Search/Report", "text", THEME);
  // Registered before execute(), which does not return until the window closes. The handler sends
  // the button's own command message to the button's target, as a click would, without needing the
  // pointer.
  MD::expect("HelpWindow", [](FXTopWindow* w) {
    for (FXWindow* c = w->getFirst()->getFirst(); c; c = c->getNext())
      if (c->isMemberOf(FXMETACLASS(FXButton)) && static_cast<FXButton*>(c)->getText() == "Close")
        c->getTarget()->handle(c, FXSEL(SEL_COMMAND, c->getSelector()), nullptr);
  });
  EXPECT_TRUE(help.execute(PLACEMENT_OWNER));
  EXPECT_EQ(MD::unexpected(), 0);
}

TEST(LowTemperatureWarning, CheckBoxTurnsTheWarningOff) {
  std::unique_ptr<FXMainWindow> owner(new FXMainWindow(GuiTest::app(), "owner"));
  owner->create();
  LowTemperatureWarning warning(owner.get(), THEME.windowBackgroundColor, THEME.widgetBackgroundColor);
  warning.create();
  // Starts as the opposite of the expected answer, so the check passes only if getData() wrote to
  // it; the second call likewise has to turn true into false.
  bool showAgain = false;
  warning.getData(&showAgain);
  EXPECT_TRUE(showAgain);
  warning.getCheckButton()->setCheck(TRUE);
  warning.getData(&showAgain);
  EXPECT_FALSE(showAgain);
  EXPECT_EQ(warning.getCheckButton()->getBackColor(), THEME.windowBackgroundColor);
  EXPECT_STREQ(warning.getTitle().text(), "Low temperature warning");
}

TEST(TreeList, MouseWheelDoesNotScrollIt) {
  std::unique_ptr<FXMainWindow> win(new FXMainWindow(GuiTest::app(), "tree", nullptr, nullptr, DECOR_ALL,
                                                     0, 0, 200, 150));
  FXTreeList* plain = new FXTreeList(win.get(), nullptr, 0, TREELIST_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT);
  TreeList_zrk1* tree = new TreeList_zrk1(win.get(), nullptr, 0, TREELIST_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT);
  // With 200 items in 100 pixels of height both lists have room to scroll, so a position that
  // stays put is not for want of range.
  for (FXTreeList* t : {plain, static_cast<FXTreeList*>(tree)}) {
    t->setWidth(150);
    t->setHeight(100);
    for (int i = 0; i < 200; ++i) t->appendItem(nullptr, FXStringFormat("item %d", i));
  }
  win->create();
  win->show();
  GuiTest::runEventsFor(100);
  EXPECT_STREQ(tree->getClassName(), "TreeList_zrk1");
  FXEvent ev{};     // value-initialised: no modifier keys, no stale fields
  ev.code = -120;   // one notch towards the end
  const FXint plainBefore = plain->getYPosition(), treeBefore = tree->getYPosition();
  plain->handle(plain, FXSEL(SEL_MOUSEWHEEL, 0), &ev);
  // A result of 0 tells the toolkit that the message was not handled.
  EXPECT_EQ(tree->handle(tree, FXSEL(SEL_MOUSEWHEEL, 0), &ev), 0);
  GuiTest::runEventsFor(200);
  EXPECT_NE(plain->getYPosition(), plainBefore);  // the toolkit's own list scrolls
  EXPECT_EQ(tree->getYPosition(), treeBefore);
}
