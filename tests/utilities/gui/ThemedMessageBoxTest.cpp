// The themed message box, the bold font and the start of the converter.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fxkeys.h>

#include "utilities/MessageBoxIcons.h"
#include "utilities/Utilities_voru.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/ChangeWidgetColors.h"

namespace {

UIColorsStruct theme() {
  UIColorsStruct c;
  c.windowBackgroundColor = FXRGB(40, 60, 90);  // dark: white text
  c.widgetBackgroundColor = FXRGB(250, 250, 240);
  c.widgetShadowColor = FXRGB(10, 10, 30);
  c.widgetHiliteColor = FXRGB(160, 180, 220);
  c.highlight_color = FXRGB(255, 200, 0);
  return c;
}

void findAll(FXWindow* w, const FXMetaClass* kind, std::vector<FXWindow*>& out) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(kind)) out.push_back(c);
    findAll(c, kind, out);
  }
}

std::vector<std::string> buttonCaptions(FXTopWindow* box) {
  std::vector<FXWindow*> buttons;
  findAll(box, FXMETACLASS(FXButton), buttons);
  std::vector<std::string> out;
  for (FXWindow* b : buttons) out.push_back(static_cast<FXButton*>(b)->getText().text());
  return out;
}

void pressEscape(FXTopWindow* modal) {
  FXEvent event{};
  event.type = SEL_KEYPRESS;
  event.code = KEY_Escape;
  event.state = 0;
  modal->handle(modal, FXSEL(SEL_KEYPRESS, 0), &event);
}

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
    found.clear();
    findAll(box, FXMETACLASS(FXLabel), found);
    for (FXWindow* w : found) {
      FXLabel* l = static_cast<FXLabel*>(w);
      if (l->getIcon() && !l->isMemberOf(FXMETACLASS(FXButton)))
        iconPixels.assign(l->getIcon()->getData(),
                          l->getIcon()->getData() + MessageBoxIcons::NUM_PIXELS);
    }
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("messagebox.png");
    ok->getTarget()->handle(ok, FXSEL(SEL_COMMAND, ok->getSelector()), nullptr);
  });
  const int answer = Utilities_voru::ThemedMessageBox(owner, theme(), "User file error",
                                                      "The file could not be read.");
  EXPECT_EQ(answer, MBOX_CLICKED_OK);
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
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), "Note", "Closed by the frame"), 4);
  std::vector<std::string> buttons;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    buttons = buttonCaptions(box);
    ModalDriver::cancel(box);
  });
  EXPECT_EQ(Utilities_voru::ThemedMessageBox(owner, theme(), MBOX_OK_CANCEL, "Save", "Save?"), 4);
  EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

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
  EXPECT_EQ(a.size, 140);
  EXPECT_EQ(a.weight, FXFont::Bold);
  before->getFontDesc(b);
  EXPECT_STREQ(b.face, n.face);  // the earlier bold font keeps its face

  app->setNormalFont(oldNormal);
  for (FXFont* f : {before, after, replacement}) {
    f->destroy();
    delete f;
  }
}

class ConverterLaunch : public ThemedMessageBox {};

TEST_F(ConverterLaunch, MissingConverterIsReportedWithItsDirectory) {
  const std::string dir = ProgramRun::makeTempDir() + "/";
  std::string title, text;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    title = box->getTitle().text();
    text = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  EXPECT_FALSE(Utilities_voru::launchRadeVovurezod(owner, dir.c_str()));
  EXPECT_EQ(title, "RadeVovurezod Error");
  EXPECT_NE(text.find("Cannot execute RadeVovurezod\n\nIt should be in the " + dir + " directory"),
            std::string::npos);
}

TEST_F(ConverterLaunch, StartsTheProgramAtThatPathWithoutAShell) {
  // A directory name that a shell would take apart.
  const std::string base = ProgramRun::makeTempDir();
  const std::string dir = base + "/data dir; touch injected $(touch injected2) '\"/";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  const std::string program = dir + "RadeVovurezod";
  const std::string marker = base + "/started";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\necho started > '" << marker << "'\nsleep 1\n";
  }
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_TRUE(Utilities_voru::launchRadeVovurezod(owner, dir.c_str()));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(900));
  bool started = false;
  for (int i = 0; i < 200 && !started; ++i) {
    started = access(marker.c_str(), F_OK) == 0;
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(started);
  EXPECT_NE(access((base + "/injected").c_str(), F_OK), 0);
  EXPECT_NE(access("injected2", F_OK), 0);

  // present but not executable: false, and no message
  ASSERT_EQ(chmod(program.c_str(), 0600), 0);
  EXPECT_FALSE(Utilities_voru::launchRadeVovurezod(owner, dir.c_str()));
}

}  // namespace
