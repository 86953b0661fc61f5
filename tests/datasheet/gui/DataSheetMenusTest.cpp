// The data sheet's Options menu: its check and radio items stand in one
// column, boxes at the left, as the main window's do.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/DefinePropNames.h"
#include "datasheet/MaterialDataForm.h"
#include "support/GuiTestSupport.h"
#include "tests/datasheet/gui/OwnerWindowFixture.h"

namespace {

// The sheet is handed the addresses of these records, so they live in the fixture and the test
// deletes the sheet before they go.
class DataSheetMenus : public OwnerWindowFixture {
protected:
  MaterialDataFormOptions options;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;
};

// One equation needs two limits: conductivity 0.02x + 10 holds from 300 to 700, so x = 300 gives
// 16.
Material plainMaterial() {
  Material m;
  m.setFullName("Test alloy");
  m.setFullNamePlainText("Test alloy");
  const double x[2] = {300.0, 700.0};
  const FXString eq[1] = {"2.0E-02x + 1.0E+01"};
  m.setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "annealed", "Handbook 2001", 293.15, 1,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  return m;
}

// Searches depth first: each child is tested, then its own subtree, before the next sibling. The
// first match wins, and null means no title has that text.
FXMenuTitle* titleNamed(FXWindow* window, const std::string& text) {
  for (FXWindow* c = window->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(FXMETACLASS(FXMenuTitle)) && text == static_cast<FXMenuTitle*>(c)->getText().text())
      return static_cast<FXMenuTitle*>(c);
    if (FXMenuTitle* found = titleNamed(c, text)) return found;
  }
  return nullptr;
}

}  // namespace

TEST_F(DataSheetMenus, OptionsChecksAndRadiosStandInOneColumn) {
  MaterialDataForm* sheet =
      new MaterialDataForm(owner, DataSheetSelection::NO_DATABASE, colors, &options, 1);
  sheet->setData(plainMaterial(), false, true, false, 0, false, false, 3, 5.0, 0, false, 1000, nullptr, 500,
                 "/tmp", false, "", false, "", true, &output, &iteration, &units);
  sheet->create();
  sheet->show(PLACEMENT_OWNER);
  GuiTest::runEventsFor(150);
  FXMenuTitle* title = titleNamed(sheet, "Options");
  ASSERT_NE(title, nullptr);
  FXPopup* pane = title->getMenu();
  int items = 0;
  for (FXWindow* c = pane->getFirst(); c; c = c->getNext()) {
    // Other entries of the pane are skipped. Both accepted classes derive from FXLabel, which
    // makes the cast below valid.
    if (!c->isMemberOf(FXMETACLASS(FXCheckButton)) && !c->isMemberOf(FXMETACLASS(FXRadioButton))) continue;
    ++items;
    FXLabel* item = static_cast<FXLabel*>(c);
    // The mask drops the vertical bits. A centred item gives 0 and one with both flags gives both,
    // so either fails.
    EXPECT_EQ(item->getJustify() & (JUSTIFY_LEFT | JUSTIFY_RIGHT), JUSTIFY_LEFT) << item->getText().text();
    EXPECT_TRUE(item->getLayoutHints() & LAYOUT_FILL_X) << item->getText().text();
    EXPECT_TRUE(item->getIconPosition() & ICON_BEFORE_TEXT) << item->getText().text();
  }
  // Without this floor, a pane with no such items would pass the loop unchecked.
  EXPECT_GE(items, 9);
  // The checks above read stored flags only; the menu is posted just to be drawn for the picture.
  title->handle(title, FXSEL(SEL_COMMAND, FXWindow::ID_POST), nullptr);
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("datasheet_options_menu.png");
  title->handle(title, FXSEL(SEL_COMMAND, FXWindow::ID_UNPOST), nullptr);
  delete sheet;
}
