// The name "Save FLOW-3D file" offers follows the tick of "Use database
// material name" however the user set it: in the CAD/FEA menu, in the
// database window, before or after choosing a FLOW-3D format.  Every click
// goes through the display server; the offered name is read from the save
// dialog the user sees.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "datasheet/MaterialDataForm.h"
#include "export/DatabaseWindow.h"
#include "export/MultiplePropOutput.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;
using DW = DatabaseWindow;

class Flow3DSuggestedName : public SearchTest::MainWindowOnSmallDatabase {
protected:
  void SetUp() override {
    SearchTest::MainWindowOnSmallDatabase::SetUp();
    const std::string folder = window->getFlow3DMaterialsDirectory().text();
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
      mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
  }
  FXMenuPane* menu() const { return window->getSolidWorksZadarMenu(); }
  FXCheckButton* menuTick() const { return findCheck(menu(), "Use database material name"); }
  FXRadioButton* radio(const char* text) const {
    for (FXWindow* w = menu()->getFirst(); w; w = w->getNext())
      if (w->isMemberOf(FXMETACLASS(FXRadioButton)) && static_cast<FXRadioButton*>(w)->getText().find(text) == 0)
        return static_cast<FXRadioButton*>(w);
    return nullptr;
  }
  // A check or radio of the menu clicked, and the menu closed again.
  void clickInTheMenu(FXWindow* item) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MenuChoice::choose(item), "");
    EXPECT_EQ(MenuChoice::closeMenu(menu()), "");
  }
  void chooseInTheMenu(const char* text) {
    FXMenuCommand* item = findCommand(menu(), text);
    ASSERT_NE(item, nullptr) << text;
    EXPECT_EQ(MenuChoice::choose(item), "") << text;
  }
  // The database window opened from the menu, its own tick clicked, and
  // the window closed by its button.
  void clickTheTickInTheDatabaseWindow() {
    chooseInTheMenu("Create/Edit a SOLIDWORKS XML database...");
    DatabaseWindow* dw = window->getDatabaseWindow();
    ASSERT_TRUE(dw && GuiTest::runUntilMappedAndIdle(dw));
    FXCheckButton* tick = dw->getNameCheck();
    const FXuint before = tick->getCheck();
    GuiTest::clickPointer(tick, 8, tick->getHeight() / 2);
    EXPECT_NE(tick->getCheck(), before);
    FXButton* close = dw->getButton(DW::ID_CLOSE);
    GuiTest::clickPointer(close, close->getWidth() / 2, close->getHeight() / 2);
    EXPECT_FALSE(dw->shown());
  }
  // A FLOW-3D database of Steel A's conductivity, written from its data
  // sheet; then "Close database": the name its save dialog offers.
  std::string offeredName(const std::string& picture) {
    MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
    chooseInTheMenu("Create a new ZADAR/FLOW-3D database...");
    EXPECT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
    MD::expect("MaterialDataForm", [](FXTopWindow* sheet) {
      GuiTest::runLater(20, [sheet] {
        auto* form = static_cast<MaterialDataForm*>(sheet);
        form->handle(form->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
        MD::cancel(sheet);
      });
    });
    MD::expect("MultiplePropOutput", [](FXTopWindow* d) {
      auto* dialog = static_cast<MultiplePropOutput*>(d);
      DialogTestActions::click(dialog->getInclude(DefinePropNames::THERMAL_CONDUCTIVITY));
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
    });
    window->onCmdMatTabButton(window->getTabButton(TAB_IRON), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    SearchTest::doubleClickRow(window, IRON, 0);
    std::string offered = "(no save dialog)";
    MD::expect("FXFileDialog", [&](FXTopWindow* m) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(m));
      GuiTest::screenshotWhenAsked(picture.c_str());
      offered = FXPath::name(static_cast<FXFileDialog*>(m)->getFilename()).text();
      MD::cancel(m);
    });
    chooseInTheMenu("Close database");
    return offered;
  }
};

struct TickHistory {
  const char* name;
  const char* steps;
  bool ticked;  ///< what the menu shows at the end
};

}  // namespace

// The tick as the menu shows it before the database is closed decides: a
// ticked box offers the material's name ("Steel_A.f3d_dbs"), a cleared one
// none.  (Cleared in the window and ticked again in the menu offered none:
// closing the database took back the window's old choice.)
TEST_F(Flow3DSuggestedName, TheOfferedNameFollowsTheTickHoweverItWasSet) {
  // The steps, in order: 'f' the FLOW-3D solids format chosen in the menu,
  // 'w' the tick clicked in the database window, 'm' the tick clicked in the menu.
  const TickHistory histories[] = {
      {"as-it-starts", "f", true},
      {"cleared-in-the-window-ticked-in-the-menu", "wmf", true},
      {"flow3d-first-cleared-in-the-window-ticked-in-the-menu", "fwm", true},
      {"cleared-in-the-menu-ticked-in-the-window", "fmw", true},
      {"cleared-in-the-window", "fw", false},
      {"cleared-in-the-menu", "fm", false},
  };
  for (const TickHistory& h : histories) {
    SCOPED_TRACE(h.name);
    TearDown();
    SetUp();
    for (const char* step = h.steps; *step; ++step) {
      if (*step == 'f') clickInTheMenu(radio("FLOW-3D solids"));
      if (*step == 'w') clickTheTickInTheDatabaseWindow();
      if (*step == 'm') clickInTheMenu(menuTick());
    }
    EXPECT_EQ(menuTick()->getCheck() == TRUE, h.ticked);
    EXPECT_EQ(window->getSettings().useSolidWorksZadarMatNameFromVORU, h.ticked);
    EXPECT_EQ(offeredName(std::string("flow3d-offered-") + h.name + ".png"), h.ticked ? "Steel_A.f3d_dbs" : "");
    EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  }
}
