/*
 * Builds small widget trees, runs a helper of the program on them and compares the widgets with
 * fixed values or with what they had before. The helpers set theme and hover colours, highlight
 * checked buttons, set the program font and work out a position inside the top window; one test
 * selects a combo box item by text. Widgets that must stay as they are sit in the same trees as
 * those that change, so both sides of a rule are checked by one call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/GuiTestSupport.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/MenuButtonWin10Style.h"
#include "widgets/MenuTitleWin10Style.h"
#include "base/Utilities_zrk1.h"
#include "widgets/Win10StyleColors.h"

namespace {

// A dialog of the program: it registers a class name of its own.
class ProgramDialog : public FXDialogBox {
  // Together with FXIMPLEMENT this gives the class a run-time type of its own, so getClassName()
  // returns "ProgramDialog" and not the name of the base.
  FXDECLARE(ProgramDialog)
 protected:
  // The factory made by the toolkit's macros calls the default constructor, so one has to exist.
  ProgramDialog() {}

 public:
  explicit ProgramDialog(FXApp* a) : FXDialogBox(a, "theme test") {}
};
FXIMPLEMENT(ProgramDialog, FXDialogBox, nullptr, 0)

const UIColorsStruct THEME = {FoxCompat::fromARGB(0xFF203040), FoxCompat::fromARGB(0xFFF0E0D0),
                              FoxCompat::fromARGB(0xFF101010), FoxCompat::fromARGB(0xFFA0A0A0),
                              FoxCompat::fromARGB(0xFFFFFF00)};
const FXColor TEXT_ON_W = FXRGB(255, 255, 255);  // THEME's window background is dark
const FXColor TEXT_ON_G = FXRGB(0, 0, 0);        // its widget background is light

}  // namespace

TEST(Theme, ProgramDialogKeepsItsColourButItsChildrenTakeTheTheme) {
  auto dlg = std::make_unique<ProgramDialog>(GuiTest::app());
  const FXColor dialogBack = dlg->getBackColor();
  FXLabel* label = new FXLabel(dlg.get(), "label");
  FXHorizontalFrame* frame = new FXHorizontalFrame(dlg.get());
  FXButton* button = new FXButton(frame, "button");
  FXTextField* field = new FXTextField(frame, 10);
  ComboBox_zrk1* combo = new ComboBox_zrk1(frame, 5, nullptr, 0, COMBOBOX_STATIC);
  FXTable* table = new FXTable(dlg.get());
  // Gives this table cells to check. The second table stays without any: its background takes the
  // theme while its cell colour must remain as read below.
  table->setTableSize(3, 3);
  FXTable* emptyTable = new FXTable(dlg.get());
  const FXColor emptyCell = emptyTable->getCellColor(0, 0);
  MenuButtonWin10Style* flat = new MenuButtonWin10Style(frame, "flat");
  FXPacker* packer = new FXPacker(dlg.get());  // not themed, its children are
  FXLabel* inner = new FXLabel(packer, "inner");
  const FXColor packerBack = packer->getBackColor();
  dlg->create();

  ChangeWidgetColors::changeWidgetColors(dlg.get(), THEME);

  EXPECT_EQ(dlg->getBackColor(), dialogBack);
  EXPECT_EQ(packer->getBackColor(), packerBack);
  EXPECT_EQ(label->getBackColor(), THEME.windowBackgroundColor);
  EXPECT_EQ(label->getTextColor(), TEXT_ON_W);
  EXPECT_EQ(label->getShadowColor(), THEME.widgetShadowColor);
  EXPECT_EQ(label->getHiliteColor(), THEME.widgetHiliteColor);
  EXPECT_EQ(inner->getBackColor(), THEME.windowBackgroundColor);
  EXPECT_EQ(frame->getBackColor(), THEME.windowBackgroundColor);
  EXPECT_EQ(button->getTextColor(), TEXT_ON_W);
  EXPECT_EQ(field->getBackColor(), THEME.widgetBackgroundColor);
  EXPECT_EQ(field->getTextColor(), TEXT_ON_G);
  EXPECT_EQ(field->getCursorColor(), TEXT_ON_G);
  // This subclass reports the toolkit's class name and takes the theme, whereas ProgramDialog
  // reports its own and keeps its colour.
  EXPECT_STREQ(combo->getClassName(), "FXComboBox");
  EXPECT_EQ(combo->getBackColor(), THEME.widgetBackgroundColor);
  EXPECT_EQ(combo->getTextColor(), TEXT_ON_G);
  EXPECT_EQ(table->getBackColor(), THEME.widgetBackgroundColor);
  // One even and one odd row, since the toolkit keeps separate cell colours for even and odd rows
  // and columns.
  EXPECT_EQ(table->getCellColor(2, 2), THEME.widgetBackgroundColor);
  EXPECT_EQ(table->getCellColor(1, 0), THEME.widgetBackgroundColor);
  EXPECT_EQ(emptyTable->getBackColor(), THEME.widgetBackgroundColor);
  EXPECT_EQ(emptyTable->getCellColor(0, 0), emptyCell);
  EXPECT_EQ(flat->getBackColor(), THEME.windowBackgroundColor);
}

TEST(Theme, FlatMenuTitleFollowsThePointer) {
  FXMainWindow* win = new FXMainWindow(GuiTest::app(), "menu test");
  FXMenuBar* bar = new FXMenuBar(win, LAYOUT_FILL_X);
  // A menu pane is a popup that the window owns but does not have as a child, so deleting the
  // window does not delete it; hence the separate delete at the end.
  FXMenuPane* pane = new FXMenuPane(win);
  MenuTitleWin10Style* title = new MenuTitleWin10Style(bar, "File", nullptr, pane);
  win->create();
  ChangeWidgetColors::changeWidgetColors(win, THEME);
  EXPECT_EQ(title->getBackColor(), THEME.windowBackgroundColor);
  EXPECT_EQ(title->getTextColor(), TEXT_ON_W);
  // Worked out from the theme with the program's own function, so the test fixes the relation
  // between the two colours and not a particular shade.
  const FXColor hover = Win10StyleColors::getEnterColor(THEME.windowBackgroundColor);
  EXPECT_EQ(title->getEnterBackColor(), hover);
  FXEvent ev{};
  title->handle(title, FXSEL(SEL_ENTER, 0), &ev);
  EXPECT_EQ(title->getBackColor(), hover);
  title->handle(title, FXSEL(SEL_LEAVE, 0), &ev);
  EXPECT_EQ(title->getBackColor(), THEME.windowBackgroundColor);
  const FXColor yellow = FoxCompat::fromARGB(0xFFFFFF00);
  // From here on yellow is the colour to return to. The enter and leave pair shows that the title
  // does not fall back to the theme colour it had before.
  title->setBackColorForHighlighting(yellow);
  title->handle(title, FXSEL(SEL_ENTER, 0), &ev);
  title->handle(title, FXSEL(SEL_LEAVE, 0), &ev);
  EXPECT_EQ(title->getBackColor(), yellow);
  delete pane;
  delete win;
}

TEST(Theme, ComboFindsItsItemByText) {
  FXMainWindow* win = new FXMainWindow(GuiTest::app(), "combo test");
  ComboBox_zrk1* combo = new ComboBox_zrk1(win, 5, nullptr, 0, COMBOBOX_NORMAL);
  combo->appendItem("a");
  combo->appendItem("b");
  combo->appendItem("b");
  win->create();
  // "b" stands at 1 and at 2, and the first match is expected.
  combo->setText("b");
  EXPECT_EQ(combo->getCurrentItem(), 1);
  EXPECT_STREQ(combo->getCurrentItemText().text(), "b");
  // A text that no item has clears the selection: index -1 and an empty item text, not the earlier
  // "b".
  combo->setText("zz");
  EXPECT_EQ(combo->getCurrentItem(), -1);
  EXPECT_STREQ(combo->getCurrentItemText().text(), "");
  delete win;
}

TEST(Highlighting, OnlyDirectChildrenOfTheNamedContainers) {
  FXMainWindow* win = new FXMainWindow(GuiTest::app(), "highlight test");
  FXMatrix* matrix = new FXMatrix(win, 2);
  FXRadioButton* inMatrix = new FXRadioButton(matrix, "in matrix");
  FXRadioButton* uncheckedInMatrix = new FXRadioButton(matrix, "unchecked");
  FXGroupBox* group = new FXGroupBox(win, "group");
  FXCheckButton* inGroup = new FXCheckButton(group, "in group");
  FXRadioButton* disabledRadio = new FXRadioButton(group, "disabled radio");
  FXCheckButton* disabledCheck = new FXCheckButton(group, "disabled check");
  FXPacker* packer = new FXPacker(group);  // not a container the rule names
  FXRadioButton* inPacker = new FXRadioButton(packer, "in packer");
  FXRadioButton* topLevel = new FXRadioButton(win, "child of the main window");
  for (FXRadioButton* r : {inMatrix, disabledRadio, inPacker, topLevel}) r->setCheck(TRUE);
  inGroup->setCheck(MAYBE);
  disabledCheck->setCheck(TRUE);
  disabledRadio->disable();
  disabledCheck->disable();
  FXFont* bold = new FXFont(GuiTest::app(), "helvetica", 10, FXFont::Bold);
  FXFont* normal = GuiTest::app()->getNormalFont();
  win->create();
  bold->create();
  // Read before any highlighting; it also stands for the default background of the other radio
  // buttons in the checks below.
  const FXColor untouched = inPacker->getBackColor();
  const FXColor normalBack = FoxCompat::fromARGB(0xFF202020);
  const FXColor highlight = FoxCompat::fromARGB(0xFFFFFF00);

  HighLightWidgets h(false, false, normalBack, highlight, normal, bold);
  h.highLightWidgets(win);  // both options off: nothing changes
  EXPECT_EQ(inMatrix->getBackColor(), untouched);

  h.updateHighlightingOptions(true, true);
  h.highLightWidgets(win);
  EXPECT_EQ(inMatrix->getBackColor(), highlight);
  // The text colour goes with the background: black on the yellow highlight, white on the dark
  // normal colour.
  EXPECT_EQ(inMatrix->getTextColor(), FXRGB(0, 0, 0));
  EXPECT_EQ(inMatrix->getFont(), bold);
  EXPECT_EQ(uncheckedInMatrix->getBackColor(), normalBack);
  EXPECT_EQ(uncheckedInMatrix->getTextColor(), FXRGB(255, 255, 255));
  EXPECT_EQ(uncheckedInMatrix->getFont(), normal);
  EXPECT_EQ(inGroup->getBackColor(), highlight);  // undecided counts as checked
  // A disabled radio button that is checked keeps the normal background and shows its state by the
  // bold font alone, while a disabled check button is highlighted like an enabled one.
  EXPECT_EQ(disabledRadio->getBackColor(), normalBack);
  EXPECT_EQ(disabledRadio->getFont(), bold);
  EXPECT_EQ(disabledCheck->getBackColor(), highlight);
  // Both are checked, but their parents are a packer and the main window, so neither is styled,
  // although the packer itself sits in a group box.
  EXPECT_EQ(inPacker->getBackColor(), untouched);
  EXPECT_EQ(topLevel->getBackColor(), untouched);

  h.updateHighlightingOptions(false, false);
  inMatrix->setCheck(FALSE);
  h.highLightWidgets(win);  // off again: the last styling stays
  EXPECT_EQ(inMatrix->getBackColor(), highlight);
  delete win;
  // Widgets hold only a pointer to their font, so the font goes after them.
  delete bold;
}

TEST(WidgetPosition, RelativeToTheInsideOfTheTopWindow) {
  FXMainWindow* win = new FXMainWindow(GuiTest::app(), "position test", nullptr, nullptr,
                                       DECOR_ALL, 100, 100, 300, 200);
  // Fixed places and zero padding make the sums exact: the label lies at 20 + 5 = 25 across and 30
  // + 7 = 37 down.
  FXVerticalFrame* frame = new FXVerticalFrame(win, LAYOUT_FIX_X | LAYOUT_FIX_Y, 20, 30, 200, 100,
                                               0, 0, 0, 0);
  FXLabel* label = new FXLabel(frame, "x", nullptr, LAYOUT_FIX_X | LAYOUT_FIX_Y, 5, 7);
  win->create();
  win->show();
  // Places the children at once instead of waiting for the toolkit's next layout pass.
  win->layout();
  frame->layout();
  EXPECT_EQ(Utilities_zrk1::getWidget_X_InRoot(label), 25);
  EXPECT_EQ(Utilities_zrk1::getWidget_Y_InRoot(label), 37);
  // The top window is the origin, so its own place at 100 on the screen does not count.
  EXPECT_EQ(Utilities_zrk1::getWidget_X_InRoot(win), 0);
  EXPECT_EQ(Utilities_zrk1::getWidget_X_InRoot(nullptr), 0);
  delete win;
}

TEST(ProgramFont, SetOnTheTextWidgetsOfTheTree) {
  FXMainWindow* win = new FXMainWindow(GuiTest::app(), "font test");
  FXMenuBar* bar = new FXMenuBar(win, LAYOUT_FILL_X);
  FXMenuPane* pane = new FXMenuPane(win);
  MenuTitleWin10Style* title = new MenuTitleWin10Style(bar, "File", nullptr, pane);
  FXLabel* label = new FXLabel(win, "label");
  FXButton* button = new FXButton(win, "button");
  FXTextField* field = new FXTextField(win, 5);
  FXText* text = new FXText(win);  // not in the list: keeps its font
  MenuButtonWin10Style* flat = new MenuButtonWin10Style(win, "flat");  // its own class name
  FXFont* font = new FXFont(GuiTest::app(), "helvetica", 14);
  win->create();
  font->create();
  FXFont* textFont = text->getFont();
  Utilities_zrk1::updateUIFont(win, font);
  EXPECT_EQ(title->getFont(), font);
  EXPECT_EQ(label->getFont(), font);
  EXPECT_EQ(button->getFont(), font);
  EXPECT_EQ(field->getFont(), font);
  EXPECT_EQ(text->getFont(), textFont);
  EXPECT_NE(flat->getFont(), font);
  // A null tree has to be accepted too.
  Utilities_zrk1::updateUIFont(nullptr, font);
  delete pane;
  delete win;
  delete font;
}
