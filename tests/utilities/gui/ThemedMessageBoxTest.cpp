// The themed message box and the bold font.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fxkeys.h>

#include "utilities/MessageBoxIcons.h"
#include "utilities/Utilities_voru.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/PlainMessageBox.h"

namespace {

// The five colours all differ, so a widget that takes the wrong one fails the comparison.
UIColorsStruct theme() {
  UIColorsStruct c;
  c.windowBackgroundColor = FXRGB(40, 60, 90);  // dark: white text
  c.widgetBackgroundColor = FXRGB(250, 250, 240);
  c.widgetShadowColor = FXRGB(10, 10, 30);
  c.widgetHiliteColor = FXRGB(160, 180, 220);
  c.highlight_color = FXRGB(255, 200, 0);
  return c;
}

// Appends matches in tree order, a parent before its children, and goes on below a match. The
// vector is not emptied first, so a caller that reuses one must clear it.
void findAll(FXWindow* w, const FXMetaClass* kind, std::vector<FXWindow*>& out) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(kind)) out.push_back(c);
    findAll(c, kind, out);
  }
}

// Captions come in the order of the widget tree, so comparing the whole vector checks the order of
// the buttons as well as their number.
std::vector<std::string> buttonCaptions(FXTopWindow* box) {
  std::vector<FXWindow*> buttons;
  findAll(box, FXMETACLASS(FXButton), buttons);
  std::vector<std::string> out;
  for (FXWindow* b : buttons) out.push_back(static_cast<FXButton*>(b)->getText().text());
  return out;
}

// Has the signature ModalDriver::expect takes, so it can be passed directly as the action for a
// box.
void pressEscape(FXTopWindow* modal) {
  FXEvent event{};
  event.type = SEL_KEYPRESS;
  event.code = KEY_Escape;
  event.state = 0;
  modal->handle(modal, FXSEL(SEL_KEYPRESS, 0), &event);
}

// Each test registers its action with ModalDriver before it opens a box, because the call blocks
// until the box is answered. TearDown fails a test that leaves an action unused or opens a box
// nobody expected.
class ThemedMessageBox : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(300, 200, 600, 400);
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete owner;
  }
  FXMainWindow* owner = nullptr;
};

TEST_F(ThemedMessageBox, NoticeShowsOneOkButtonInTheThemeAndAnswersOk) {
  std::string text, title;
  std::vector<std::string> buttons;
  bool miniIcon = false, themed = false;
  std::vector<FXColor> iconPixels;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    title = box->getTitle().text();
    text = ModalDriver::textOf(box);
    buttons = buttonCaptions(box);
    miniIcon = box->getMiniIcon() != nullptr;
    std::vector<FXWindow*> found;
    findAll(box, FXMETACLASS(FXButton), found);
    FXButton* ok = static_cast<FXButton*>(found.at(0));
    std::vector<FXWindow*> frames;
    findAll(box, FXMETACLASS(FXHorizontalFrame), frames);
    themed = !frames.empty() && frames[0]->getBackColor() == theme().windowBackgroundColor &&
             ok->getBackColor() == theme().windowBackgroundColor &&
             ok->getShadowColor() == theme().widgetShadowColor &&
             ok->getHiliteColor() == theme().widgetHiliteColor &&
             ok->getTextColor() == ChangeWidgetColors::getFontColor(theme().windowBackgroundColor);
    // The vector still holds the buttons, and findAll only appends.
    found.clear();
    findAll(box, FXMETACLASS(FXLabel), found);
    for (FXWindow* w : found) {
      FXLabel* l = static_cast<FXLabel*>(w);
      // FXButton derives from FXLabel, so the search for labels returns buttons too. Leaving them
      // out makes sure the pixels come from the message's icon; they are copied because the
      // comparison runs after the box has closed.
      if (l->getIcon() && !l->isMemberOf(FXMETACLASS(FXButton)))
        iconPixels.assign(l->getIcon()->getData(),
                          l->getIcon()->getData() + MessageBoxIcons::NUM_PIXELS);
    }
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("messagebox.png");
    ok->getTarget()->handle(ok, FXSEL(SEL_COMMAND, ok->getSelector()), nullptr);
  });
  // The short form, without icon kind or buttons, must give a single OK button and the information
  // icon.
  const int answer = Utilities_voru::ThemedMessageBox(owner, theme(), "User file error",
                                                      "The file could not be read.");
  EXPECT_EQ(answer, MBOX_CLICKED_OK);
  // Pins the number behind the constant too, as the next test compares answers with plain numbers.
  EXPECT_EQ(answer, 3);
  EXPECT_EQ(title, "User file error");
  EXPECT_NE(text.find("The file could not be read."), std::string::npos);
  EXPECT_EQ(buttons, (std::vector<std::string>{"OK"}));
  EXPECT_TRUE(miniIcon);
  EXPECT_TRUE(themed);
  std::vector<FXColor> information(MessageBoxIcons::NUM_PIXELS);
  MessageBoxIcons::drawKind(Utilities_voru::INFORMATION_ICON, information.data());
  EXPECT_EQ(iconPixels, information);
}

// The answers are FOX's own codes: 1 for Yes, 2 for No and 4 for Cancel. Escape gives 4 even in a
// Yes/No box, which has no Cancel button, so a caller must compare with the answer it wants and
// not take everything but No as consent.
TEST_F(ThemedMessageBox, QuestionsAnswerYesNoAndCancelOnEscapeOrClose) {
  ModalDriver::expect("FXMessageBox", ModalDriver::clickYes);
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), Utilities_voru::QUESTION_ICON,
                                             MBOX_YES_NO, "Delete", "Delete the material?"),
            1);
  ModalDriver::expect("FXMessageBox", ModalDriver::clickNo);
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), MBOX_YES_NO, "Delete", "Sure?"), 2);
  ModalDriver::expect("FXMessageBox", pressEscape);
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), Utilities_voru::QUESTION_ICON,
                                             MBOX_YES_NO, "Delete", "Sure?"),
            4);
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) {
    box->handle(box, FXSEL(SEL_CLOSE, 0), nullptr);  // as the window manager asks
  });
  // A notice closed by its frame answers 4 and not 3, although OK is its only button.
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), "Note", "Closed by the frame"), 4);
  std::vector<std::string> buttons;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    buttons = buttonCaptions(box);
    ModalDriver::cancel(box);
  });
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), MBOX_OK_CANCEL, "Save", "Save?"), 4);
  EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

// The kind 5 is cast past the enum's named values. The box must fall back to the picture that
// drawKind(1) draws, and still open and close normally.
TEST_F(ThemedMessageBox, OutOfRangeIconKindShowsTheInformationIcon) {
  std::vector<FXColor> shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    std::vector<FXWindow*> labels;
    findAll(box, FXMETACLASS(FXLabel), labels);
    for (FXWindow* w : labels) {
      FXLabel* l = static_cast<FXLabel*>(w);
      if (l->getIcon() && !l->isMemberOf(FXMETACLASS(FXButton)))
        shown.assign(l->getIcon()->getData(), l->getIcon()->getData() + MessageBoxIcons::NUM_PIXELS);
    }
    ModalDriver::accept(box);
  });
  Utilities_voru::ThemedMessageBox(owner, theme(), (Utilities_voru::MessageBoxIconTypes)5, MBOX_OK,
                                   "Kind", "five");
  std::vector<FXColor> information(MessageBoxIcons::NUM_PIXELS);
  MessageBoxIcons::drawKind(1, information.data());
  EXPECT_EQ(shown, information);
}

TEST_F(ThemedMessageBox, NamesAndPathsAreShownWhole) {
  // A folder and a material named by the user: no "&" read as a shortcut
  // mark, no tab read as the start of a tip.
  const std::string message = "The file (/home/r&d/VORU_WEXO/user_mats.txt) is read only.\n"
                              "Material \"Tom & Jerry\tgrade & &amp;lt;\" is kept.";
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    shown = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  Utilities_voru::ThemedMessageBox(owner, theme(), "User mat write error", message.c_str());
  EXPECT_NE(shown.find("The file (/home/r&d/VORU_WEXO/user_mats.txt) is read only."), std::string::npos) << shown;
  // The tab comes out as one blank, while the ampersands and the text that looks like an entity
  // stay as typed.
  EXPECT_NE(shown.find("Material \"Tom & Jerry grade & &amp;lt;\" is kept."), std::string::npos) << shown;
}

// Two bold fonts are made, one before and one after the normal font changes. Each must copy the
// face and size in force at its own call, and the first must not change afterwards.
TEST(BoldFont, FollowsTheNormalFontOfTheMomentOfTheCall) {
  FXApp* app = GuiTest::app();
  FXFont* oldNormal = app->getNormalFont();
  FXFont* before = Utilities_voru::getBoldFont(app);
  FXFontDesc b;
  before->getFontDesc(b);
  FXFontDesc n;
  oldNormal->getFontDesc(n);
  EXPECT_EQ(b.weight, FXFont::Bold);
  EXPECT_STREQ(b.face, n.face);
  EXPECT_EQ(b.size, n.size);

  FXFont* replacement = new FXFont(app, "courier", 14);
  replacement->create();
  app->setNormalFont(replacement);
  FXFont* after = Utilities_voru::getBoldFont(app);
  FXFontDesc a;
  after->getFontDesc(a);
  EXPECT_STREQ(a.face, "courier");
  // FXFont's constructor takes whole points while its description holds tenths of a point, so 14
  // reads back as 140.
  EXPECT_EQ(a.size, 140);
  EXPECT_EQ(a.weight, FXFont::Bold);
  before->getFontDesc(b);
  EXPECT_STREQ(b.face, n.face);  // the earlier bold font keeps its face

  // The old font goes back first, since the application must not be left pointing at the
  // replacement deleted below.
  app->setNormalFont(oldNormal);
  // Each call to getBoldFont hands over a font of its own, which the caller destroys and deletes.
  for (FXFont* f : {before, after, replacement}) {
    f->destroy();
    delete f;
  }
}

}  // namespace

// A message that quotes a 10,000-character name stays on the screen, its
// OK button too, whichever box shows it: the user clicks OK where it is
// (the box was 14,088 pixels wide and began at x = -12,498).
TEST_F(ThemedMessageBox, AMessageQuotingAHugeNameFitsTheScreen) {
  const FXString name(std::string(10000, 'W').c_str());
  const FXString message = "The name you entered \"" + name + "\" is invalid. (2)";
  const std::vector<std::function<void()>> boxes = {
      [&] { Utilities_voru::ThemedMessageBox(owner, theme(), "File name error", message); },
      [&] { PlainMessageBox::information(owner, "Filename error", message, theme()); },
  };
  FXWindow* root = GuiTest::app()->getRootWindow();
  // At a large font the name is more than 32,767 pixels wide, which the
  // toolkit measures as narrow: the box took it whole.
  FXApp* app = GuiTest::app();
  FXFont* normal = app->getNormalFont();
  std::unique_ptr<FXFont> large(new FXFont(app, "Sans", 20));
  large->create();
  // Four rounds cover both boxes at both fonts: k % 2 picks the box, and k from 2 up picks the
  // large font. For example, k = 3 is the plain box at the large font, and the screenshot names
  // follow the same order.
  for (size_t k = 0; k < 2 * boxes.size(); ++k) {
    SCOPED_TRACE(k);
    app->setNormalFont(k < boxes.size() ? normal : large.get());
    // These starting values make the checks fail if the lambda stops early: an ASSERT inside it
    // leaves only the lambda, and left, okLeft or lineBreaks would then still be -1.
    int left = -1, right = -1, okLeft = -1, okRight = -1, lineBreaks = -1, textWidth = -1, startWidth = 0;
    bool clicked = false;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      const char* shots[] = {"messagebox-huge-name.png", "messagebox-huge-name-plain.png",
                             "messagebox-huge-name-large.png", "messagebox-huge-name-plain-large.png"};
      GuiTest::screenshotWhenAsked(shots[k]);
      left = box->getX();
      right = box->getX() + box->getWidth();
      std::vector<FXWindow*> found;
      findAll(box, FXMETACLASS(FXButton), found);
      ASSERT_EQ(found.size(), 1u);
      FXint x = 0, y = 0;
      // A button's own position is relative to its parent, so its corner is translated to root
      // coordinates before it is compared with the screen.
      found[0]->translateCoordinatesTo(x, y, root, 0, 0);
      okLeft = x;
      okRight = x + found[0]->getWidth();
      // The message as the box shows it: broken into lines, and as wide as
      // its first words at least (not a sliver).
      std::vector<FXWindow*> labels;
      findAll(box, FXMETACLASS(FXLabel), labels);
      for (FXWindow* l : labels) {
        FXLabel* label = static_cast<FXLabel*>(l);
        // Only the message label starts with these words, which passes over the icon's label and
        // the OK button.
        if (label->getText().find("The name you entered") != 0) continue;
        lineBreaks = label->getText().contains('\n');
        textWidth = label->getWidth();
        startWidth = label->getFont()->getTextWidth("The name you entered");
      }
      // Clicks with the pointer at the button's middle instead of sending its command, so a button
      // out of reach is noticed. If the box is still open, accept() closes it, and the test can
      // report a failure instead of waiting in the modal loop.
      GuiTest::clickPointer(found[0], found[0]->getWidth() / 2, found[0]->getHeight() / 2);
      clicked = !box->shown();
      if (!clicked) ModalDriver::accept(box);
    });
    boxes[k % boxes.size()]();
    // Restored before the checks and before the large font is freed at the end of the test.
    app->setNormalFont(normal);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, root->getWidth());
    EXPECT_GE(okLeft, 0);
    EXPECT_LE(okRight, root->getWidth());
    EXPECT_TRUE(clicked);
    EXPECT_GT(lineBreaks, 0);
    EXPECT_GE(textWidth, startWidth);
    EXPECT_LE(textWidth, root->getWidth());
  }
}
