// The internal-error dialog as the user sees it.
#include <gtest/gtest.h>

#include <fxkeys.h>

#include "utilities/MessageBoxIcons.h"
#include "utilities/MyError.h"
#include "model/Material.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "widgets/ChangeWidgetColors.h"

namespace {

// Searches depth first, testing each child before going down into it, and never tests w itself.
// The result is nullptr when nothing matches, and the tests cast and use it directly, so the box
// must hold a widget of that kind.
FXWindow* findFirst(FXWindow* w, const FXMetaClass* kind) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(kind)) return c;
    if (FXWindow* found = findFirst(c, kind)) return found;
  }
  return nullptr;
}

// Gives each test an owner window with an icon and a material with one phase. TearDown checks that
// each expected box was opened and that no other one was.
class ErrorDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    icon = MessageBoxIcons::makeProgramIcon(GuiTest::app());
    owner = new FXMainWindow(GuiTest::app(), "owner", icon, nullptr, DECOR_ALL, 100, 100, 900, 700);
    owner->create();
    owner->show();
    material.setUniqueID(12);
    material.setFullName("Pure iron");
    material.setMatArrayIndex(25);
    const double x[] = {300.0, 800.0};
    const FXString eq[] = {"1.0 2.0e-3"};
    material.setData(1, 0, "solid", "", "", 0.0, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "948");
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    // The window was built with a pointer to the icon, so it goes first.
    delete owner;
    delete icon;
  }
  FXIcon* icon = nullptr;
  FXMainWindow* owner = nullptr;
  Material material;
};

TEST_F(ErrorDialog, ShowsTheNumberedReportAndClosesWithClose) {
  MyError dialog(owner, "Raw data error", 3, &material, 1, 0, -1, UserOptionsEnums::RAW_DATA_FORMAT,
                 "", 21947, "support@example.invalid");
  UIColorsStruct colors = {FXRGB(220, 230, 240), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                           FXRGB(250, 250, 250), FXRGB(255, 200, 0)};
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  std::string title, report, closeCaption;
  bool editable = true, sameIcon = false;
  int width = 0, height = 0;
  // Has to be registered before execute(), which does not return until the dialog is closed. The
  // lambda therefore only records what it sees, and the checks follow once the box is gone.
  ModalDriver::expect("MyError", [&](FXTopWindow* box) {
    title = box->getTitle().text();
    sameIcon = box->getIcon() == icon;
    width = box->getWidth();
    height = box->getHeight();
    FXText* text = static_cast<FXText*>(findFirst(box, FXMETACLASS(FXText)));
    report = text->getText().text();
    editable = text->isEditable();
    FXButton* close = static_cast<FXButton*>(findFirst(box, FXMETACLASS(FXButton)));
    closeCaption = close->getText().text();
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("error-dialog.png");
    // Sends the command the button would send when pressed, which ends the modal loop with result
    // 1.
    close->getTarget()->handle(close, FXSEL(SEL_COMMAND, close->getSelector()), nullptr);
  });
  EXPECT_EQ(dialog.execute(PLACEMENT_OWNER), 1u);
  EXPECT_EQ(title, "Error 3");
  EXPECT_TRUE(sameIcon);
  EXPECT_EQ(width, 700);
  EXPECT_EQ(height, 500);
  EXPECT_EQ(closeCaption, "Close");
  EXPECT_FALSE(editable);
  // A position of 0 means that the report begins with this text; the later parts may stand
  // anywhere.
  EXPECT_EQ(report.find("Linux: VORU\n\nRaw data error (E3)\n\nMaterial: \"Pure iron\" \n"), 0u);
  // The figures are the material's unique ID, 12, followed by the 1, 0 and -1 given to the
  // constructor. The array index 25 is not among them.
  EXPECT_NE(report.find("Phase: \"solid\"\nOrientation: \"null\"\n[format=6]\n\n   12|1|0|-1\n"),
            std::string::npos);
  EXPECT_NE(report.find("e-mail it to: support@example.invalid with the subject \"VORU error\""),
            std::string::npos);
}

// Escape ends the dialog with 0, where the Close button gives 1. This dialog has no material, so
// the constructor must accept a null one.
TEST_F(ErrorDialog, EscapeClosesItToo) {
  MyError dialog(owner, "Plot error", 12, nullptr, 5, 0, 0, UserOptionsEnums::EXCEL_FORMAT, "",
                 21947, "support");
  ModalDriver::expect("MyError", [](FXTopWindow* box) {
    FXEvent event{};
    event.type = SEL_KEYPRESS;
    event.code = KEY_Escape;
    event.state = 0;
    box->handle(box, FXSEL(SEL_KEYPRESS, 0), &event);
  });
  EXPECT_EQ(dialog.execute(PLACEMENT_OWNER), 0u);
  EXPECT_FALSE(dialog.shown());
}

}  // namespace
