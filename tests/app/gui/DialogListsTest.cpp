// Every dialog of the program opened as the user opens it, on the built-in
// database, with each of its combo boxes and list boxes clicked open and
// closed with the pointer: each popup is drawn on the screen, the program
// lives, and no widget of the dialog sends its messages to a window under
// no id of their own (such a list took the dialog's focus handling for its
// own and ended the program at the first click into it).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Voru.h"
#include "catalog/GlobalUnits.h"
#include "data/DataClassRegistry.h"
#include "datasheet/MaterialDataForm.h"
#include "export/DatabaseWindow.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "plot/PlotWindow.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationTypes.h"
#include "support/DataTestSupport.h"
#include "support/DialogTestActions.h"
#include "support/DropDownActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"

namespace {

namespace MD = ModalDriver;
namespace DD = DropDownActions;
using Walk = MD::Action;

// The widgets of a window's tree that send their messages to a window
// with the id 0: that window's own handlers take them (focus, keys) and
// hand them back to the widget.  Their class names, joined.
std::string talkingToWindowsWithoutId(FXWindow* w) {
  std::string found;
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    FXObject* target = c->getTarget();
    if (target && c->getSelector() == 0 && target->isMemberOf(FXMETACLASS(FXWindow)))
      found += std::string(c->getClassName()) + " in " + w->getClassName() + "; ";
    found += talkingToWindowsWithoutId(c);
  }
  return found;
}

namespace FindCheck {
// The n-th check button of the window's tree whose text is `text`.
inline FXCheckButton* nth(FXWindow* w, const char* text, int n) {
  std::function<FXCheckButton*(FXWindow*)> visit = [&](FXWindow* at) -> FXCheckButton* {
    for (FXWindow* c = at->getFirst(); c; c = c->getNext()) {
      if (c->isMemberOf(FXMETACLASS(FXCheckButton)) && static_cast<FXCheckButton*>(c)->getText() == text && n-- == 0)
        return static_cast<FXCheckButton*>(c);
      if (FXCheckButton* found = visit(c)) return found;
    }
    return nullptr;
  };
  return visit(w);
}
}  // namespace FindCheck

class DialogLists : public SearchTest::MainWindowOnTheDatabase {
protected:
  DialogLists() : MainWindowOnTheDatabase("zDefineControlledExpansionAlloysP00") {}  // Invar

public:  // for the table of dialogs
  // Clicks every shown and enabled list of the window open and closed.
  void clickEveryList(FXTopWindow* dialog, int listsAtLeast) {
    SCOPED_TRACE(dialog->getClassName());
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    EXPECT_EQ(talkingToWindowsWithoutId(dialog), "");
    int clicked = 0;
    for (FXWindow* box : DD::dropDownsOf(dialog)) {
      if (!box->isEnabled() || !DD::shownToTheUser(box)) continue;
      std::string why;
      EXPECT_TRUE(DD::open(box, &why)) << box->getClassName() << " " << clicked << ": " << why;
      if (clicked == 0) GuiTest::screenshotWhenAsked((std::string("lists_") + dialog->getClassName() + ".png").c_str());
      EXPECT_TRUE(DD::close(box)) << box->getClassName() << " " << clicked;
      ++clicked;
    }
    EXPECT_GE(clicked, listsAtLeast);
    ++walked;
  }
  Walk walker(int listsAtLeast, bool thenCancel = true) {
    return [this, listsAtLeast, thenCancel](FXTopWindow* d) {
      clickEveryList(d, listsAtLeast);
      if (thenCancel) MD::cancel(d);
    };
  }
  void choose(FXMenuPane* pane, const char* text) { SearchTest::choose(SmallDatabase::findCommand(pane, text)); }
  // A double-click on the material's row in its list.
  void openSheetOf(const char* name) { SearchTest::openSheetOf(window, name); }
  // Inside the data sheet's loop: once it has placed itself, `then`.
  static void whenPlaced(FXTopWindow* sheet, const std::function<void()>& then) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet, [sheet] {
      return !GuiTest::app()->hasTimeout(sheet, MaterialDataForm::ID_POSITION_TIMER);
    }));
    then();
  }

  int walked = 0;
};

struct DialogCase {
  const char* name;
  // Opens the dialog as the user does, with `walk` for its modal loop.
  std::function<void(DialogLists&, const Walk& walk)> open;
  int listsAtLeast;
};

}  // namespace

TEST_F(DialogLists, EveryListOfEveryDialogOpensAndCloses) {
  using F = DialogLists;
  const DialogCase cases[] = {
      {"UnitsWindow", [](F& f, const Walk& w) { MD::expect("UnitsWindow", w); f.choose(f.window->getOptionsMenu(), "Units..."); }, 0},
      {"OptionsWindow", [](F& f, const Walk& w) { MD::expect("OptionsWindow", w); f.choose(f.window->getOptionsMenu(), "Output options..."); }, 0},
      {"ColorWindow", [](F& f, const Walk& w) { MD::expect("ColorWindow", w); f.choose(f.window->getOptionsMenu(), "Colors..."); }, 0},
      {"RadeVovurezod", [](F& f, const Walk& w) { MD::expect("RadeVovurezod", w); f.choose(f.window->getOptionsMenu(), "Show the temperature converter..."); }, 0},
      {"FontDialog_zrk1", [](F& f, const Walk& w) { MD::expect("FontDialog_zrk1", w); f.choose(f.window->getOptionsMenu(), "Font..."); }, 3},
      {"SearchByTextComposition", [](F& f, const Walk& w) { MD::expect("SearchByTextComposition", w); f.choose(f.window->getSearchMenu(), "Find by composition..."); }, 0},
      // The name search's material list takes a choice once the search is limited to it.
      {"SearchByTextComposition by name", [](F& f, const Walk& w) {
         MD::expect("SearchByTextComposition", [w](FXTopWindow* d) {
           EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(d));
           GuiTest::clickPointer(SmallDatabase::findCheck(d, "Limit search to material list"), 4, 4);
           w(d);
         });
         f.choose(f.window->getSearchMenu(), "Find by name...");
       }, 1},
      {"SearchReport", [](F& f, const Walk& w) { MD::expect("SearchReport", w); f.choose(f.window->getSearchMenu(), "Report values..."); }, 1},
      {"PopUpMatLists", [](F& f, const Walk& w) { MD::expect("PopUpMatLists", w); SearchTest::quickSearch(f.window, "invar"); }, 0},
      // The editor's units lists show with the table of x-y pairs of a property.
      {"AddMaterial", [](F& f, const Walk& w) {
         MD::expect("AddMaterial", [w](FXTopWindow* d) {
           auto* editor = static_cast<AddMaterial*>(d);
           EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(d));
           GuiTest::clickPointer(editor->getPropertyRadio(DefinePropNames::THERMAL_CONDUCTIVITY), 4, 4);
           const int pairs = UserMatEquationTypes::radioOfType(EquationTypeEnums::X_Y_PAIR_USER_DATA);
           GuiTest::clickPointer(editor->getEqnTypeRadio(pairs), 4, 4);
           w(d);
         });
         f.choose(f.window->getUserMaterialsMenu(), "Add new material...");
       }, 2},
      {"MaterialDataForm", [](F& f, const Walk& w) { MD::expect("MaterialDataForm", w); f.openSheetOf("Invar"); }, 0},
      // The plot of the sheet's curve, and its axis options.
      {"PlotWindow, PlotAxisOptions", [](F& f, const Walk& w) {
         MD::expect("MaterialDataForm", [&f, w](FXTopWindow* sheet) {
           F::whenPlaced(sheet, [&] {
             MD::expect("PlotWindow", [&f, w](FXTopWindow* plot) {
               EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(plot));
               // Its lists take choices once the program's defaults are off.
               MD::expect("PlotAxisOptions", [w](FXTopWindow* d) {
                 EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(d));
                 for (int axis = 0; axis < 2; ++axis)
                   GuiTest::clickPointer(FindCheck::nth(d, "Program defaults", axis), 4, 4);
                 w(d);
               });
               plot->handle(plot, FXSEL(SEL_COMMAND, PlotWindow::ID_AXIS_OPTIONS), nullptr);
               f.walker(0)(plot);
             });
             GuiTest::clickPointer(static_cast<MaterialDataForm*>(sheet)->getPlotButton(), 10, 5);
             MD::cancel(sheet);
           });
         });
         f.openSheetOf("Invar");
       }, 4},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = walked;
    c.open(*this, walker(c.listsAtLeast));
    GuiTest::runEventsFor(20);
    EXPECT_GT(walked, before) << "the dialog did not open";
    ASSERT_EQ(MD::pending(), 0);
    if (HasFatalFailure()) return;
  }
  // The CAD/FEA database window, which stays open beside the main window.
  choose(window->getSolidWorksZadarMenu(), "Create/Edit a SOLIDWORKS XML database...");
  DatabaseWindow* databaseWindow = window->getDatabaseWindow();
  ASSERT_NE(databaseWindow, nullptr);
  clickEveryList(databaseWindow, 2);
  // Its "Start DB", then "Start Mat" (the colour box), and the data
  // sheet's "Add to database": the property selection of Invar.
  DialogTestActions::send(databaseWindow, DatabaseWindow::ID_START);
  MD::expect("SolidWorksColorWindow", walker(0));
  DialogTestActions::send(databaseWindow, DatabaseWindow::ID_START);
  ASSERT_TRUE(window->isDatabaseMaterialStarted());
  MD::expect("MaterialDataForm", [this](FXTopWindow* sheet) {
    whenPlaced(sheet, [&] {
      auto* form = static_cast<MaterialDataForm*>(sheet);
      GuiTest::clickPointer(form->getFormatButton(UserOptionsEnums::SOLIDWORKS_XML_FORMAT), 4, 4);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));  // widened to its new captions
      MD::expect("MultiplePropOutput", walker(8));
      GuiTest::clickPointer(form->getDisplayButton(), 10, 5);
      MD::cancel(sheet);
    });
  });
  const int before = walked;
  openSheetOf("Invar");
  EXPECT_EQ(walked, before + 1) << "no property selection";
  EXPECT_TRUE(window->shown());  // the program lives
}
